// The mushroom field: 90 mushrooms on the field's grid.
#pragma once

namespace crawlex {

class mushroom_tag {
public:
    int x = 0;
    int y = 0;
    int img = 0;
    int hit = 0;

    // Creates the 90 objects into mushrooms.
    static int init();
    // Lays a new random field into the 90 objects.
    static int new_patch();
    // Draws one mushroom and applies the players' shots to it.
    int update();
    static int update_all();
};

}  // namespace crawlex
