// The cannon with the game's counters, the player's shots and the invaders'
// shots.
#pragma once
#include "skyraid/sheet.h"

namespace skyraid {

// Frames of the sprite strips that more than one object names.
inline constexpr int kCannonFrame = sheet::kCannon;
inline constexpr int kInvaderShotFrame = sheet::kInvaderShot;

// Where the cannon rides; it fires from here.
inline constexpr float kCannonY = 440.0f;

class player_tag {
public:
    int score = 0;
    int best_sc = 0;
    int new_bs = 0;  // 1 once this game beat the best score
    int lives = 0;
    int level = 0;  // the stage
    float x = 0;
    float y = 0;
    int shot_tmr = 0;  // fire cooldown in frames

    // full non-zero: a new game (score, stage, lives, a fresh shield strip);
    // always the cannon back at (320,440), the UFO gone, shots and particles
    // erased.
    static int reset(int full);
    // Draws the cannon.
    int update();
    // Steers with pointer, arrow keys and pad; fires on a press.
    int get_inputs();
};

class pshot_tag {
public:
    int x = 0;
    int y = 0;
    int fr_tmr = 0;
    int fr_ctr = 0;  // animation frame 0 to 3

    // A new shot at the cannon, first moved by the next frame's update_all.
    static int create_it();
    static int update_all();
    static int erase_all();
    int update();
};

class ishot_tag {
public:
    float x = 0;
    float y = 0;
    int fr_tmr = 0;
    int fr_ctr = 0;  // 0 or 1

    static int create_it(float x, float y);
    static int update_all();
    static int erase_all();
    int update();
};

}  // namespace skyraid
