// The UFO: it crosses the screen with its loop sound, fires one shot at a
// time, rams the ship and is shot for 200 points times the level.
#pragma once

namespace rockburst {

class ufo_tag {
public:
    float x = 0;
    float y = 0;
    float scale = 0;
    float angle = 0;
    int shot_on = 0;
    float shot_x = 0;
    float shot_y = 0;
    int shot_ang = 0;

    // Enters at the left or right edge at a random height and starts the loop.
    int warp_in();
    // Moves and draws the UFO, lets it leave, tests the shots and the ship,
    // and fires.
    int update();
    // Moves and draws the UFO's shot, which does not wrap, and tests the ship.
    int shot_update();

    // Half the box a shot must be strictly inside to hit the UFO at this scale.
    static int half_width(float scale);
    static int half_height(float scale);

private:
    // The UFO is gone: no longer active, its loop stopped.
    void leave();
};

}  // namespace rockburst
