// The static star field: sixty stars at four depths, the same at every run.
#pragma once

namespace skyraid {

class star_tag {
public:
    int x = 0;
    int y = 0;
    int distance = 0;  // eye offset in 3D, -1 to -4

    // Places the stars; runs before the random numbers are seeded.
    static int create_all();
    static int update_all();
    int update();
};

}  // namespace skyraid
