// The bonus UFO that crosses the top of the screen with its loop sound.
#pragma once
#include "skyraid/sheet.h"

namespace skyraid {

inline constexpr int kUfoFrame = sheet::kUfo;  // first of its four frames
inline constexpr float kUfoY = 50.0f;

class ufo_tag {
public:
    float x = 0;
    int limbo = 0;    // 1 while absent
    int fr_tmr = 0;
    int fr_ctr = 0;   // animation step 0 to 3
    int rel_ctr = 0;  // frames until the next UFO may start

    // One play frame: launch or count down, fly, draw, take a hit, leave.
    int update();
};

// Starts the UFO's loop afresh, stopping any loop still sounding first, so
// a loop is never left playing on a released channel.
void restart_ufo_loop();

}  // namespace skyraid
