// The ship: turning, thrust and braking, drift and screen wrap, fire with
// its cooldown, the cloak and the pause; with the game's score, best score,
// lives and level.
#pragma once

namespace rockburst {

class player_tag {
public:
    int score = 0;
    int best_sc = 0;
    int new_bs = 0;
    int lives = 0;
    int level = 0;
    int cloak_ctr = 0;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float speed = 0;
    float direction = 0;
    int thrust_on = 0;
    int shot_tmr = 0;

    // new_game not 0: a new game (waves, score, lives, UFO, objects); always:
    // the ship still in the middle, pointing up.
    static int reset(int new_game);
    // Drift, flame, ship and wrap.
    int update();
    // Turning, thrust, fire, cloak and pause.
    int get_inputs();

    // Frames a cloak lasts, and the cooldown set after a shot.
    static constexpr int kCloakFrames = 200;
    static constexpr int kShotCooldown = 10;
};

}  // namespace rockburst
