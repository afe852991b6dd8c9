// The player ships: one on mouse, keys and pad, or two on two pads in versus.
#pragma once

namespace crawlex {

class player_tag {
public:
    int score = 0;
    int lives = 0;
    int state = 0;
    float x = 0;
    float y = 0;
    int shoot = 0;
    int shotx = 0;
    int shoty = 0;

    // full 1: a new game; 0: the next life. Acts on p1, p2 and the game.
    static int reset(int full);
    // Moves and draws both players' shots and draws both ships.
    int update();
    // Reads the inputs of both players.
    int get_inputs();
    // Returns once the mouse and pad buttons are released, or after
    // kMaxFlushMillis on the millisecond clock when a button never lets go
    // (a stuck or broken pad).
    int flush_inputs();

    // Longest wait of flush_inputs.
    static constexpr int kMaxFlushMillis = 250;
};

}  // namespace crawlex
