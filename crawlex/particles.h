// Particle bursts where something is hit, and score pop-ups.
#pragma once
#include <string>

namespace crawlex {

class particle_tag {
public:
    float x = 0;
    float y = 0;
    float xstp = 0;
    float ystp = 0;
    float sc = 0;
    int clrid = 0;

    // Appends count particles at (x, y) to particle_list.
    static int explode(float x, float y, float sc, int clrid, int count);
    int update();
    static int update_all();
    static int destroy_all();
};

class points_tag {
public:
    int x = 0;
    int y = 0;
    std::string pnt;
    int tmr = 0;

    // Appends a pop-up showing "1up" for points 1, else the points.
    static int init(int x, int y, int points);
    int update();
    static int update_all();
    static int destroy_all();
};

}  // namespace crawlex
