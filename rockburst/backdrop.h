// The layered space scene behind every frame: the background picture, three
// layers of stars, the moon's horizon and the planet, each layer at its own
// depth in 3D; and the title picture of the menu with 3D off.
#pragma once

namespace rockburst {

class star_tag {
public:
    float x = 0;
    float y = 0;
    int size = 0;  // depth layer: 2, 4 or 6

    // The 75 stars, 25 per layer, smallest first.
    static int create_all();
    int update();

    static constexpr int kStarsPerLayer = 25;
};

// Clears the screen and draws the scene; overlay not 0 darkens it.
int draw_backdrop(int overlay);
int draw_moon();
int draw_planet();
// The title picture, only in the menu and only with 3D off.
int draw_title_image();

}  // namespace rockburst
