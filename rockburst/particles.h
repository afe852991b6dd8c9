// Spinning rock fragments thrown out by every explosion: growing, steady or
// shrinking, drawn as drifting eye pairs in 3D.
#pragma once

namespace rockburst {

class particle_tag {
public:
    float x = 0;
    float y = 0;
    float angle = 0;
    float scale = 0;
    float sc_stp = 0;
    float speed = 0;
    int rotation = 0;
    float offs = 0;
    float ostp = 0;

    // Appends count fragments at (x, y) to particle_list.
    static int create_new(int count, float x, float y);
    static int erase_all();
    // Moves and draws the fragment; it leaves the list once off the screen
    // or past its size limits, after being drawn.
    int update();
};

}  // namespace rockburst
