// The formation: fifty invaders in ten columns and five rows that march,
// drop and turn at the edges, speed up as they fall, fire at random and
// take the player's shots.
#pragma once
#include "skyraid/sheet.h"

namespace skyraid {

// Base frames of the three kinds in img_sprites (each with a second
// animation frame after it).
inline constexpr int kTopInvaderFrame = sheet::kTopInvader;
inline constexpr int kMidInvaderFrame = sheet::kMidInvader;
inline constexpr int kLowInvaderFrame = sheet::kLowInvader;

// The band of the screen the warp-in picture is grabbed from: it holds a
// fresh formation whole, the top row's crowns included, and is drawn back
// centred on the same place.
inline constexpr int kFormationTop = 77;
inline constexpr float kFormationCentreY = kFormationTop + 75.0f;

class invader_tag {
public:
    float x = 0;
    float y = 0;
    int alive = 0;
    int shot_tmr = 0;  // frames until it fires
    int frame = 0;     // base frame: 5 top row, 3 rows 1-2, 1 rows 3-4
    float fr_tmr = 0;  // frames until the next animation step
    int fr_ctr = 0;    // 0 or 1, added to frame for drawing

    static int create_all();
    // A fresh formation; with grab non-zero also the warp-in picture.
    static int reset_all(int grab);
    // One frame of the formation; sets inv_alive.
    static int update_all();
    // The formation 5 px down, with the low-formation rules.
    static int drop_all();
    int update();
};

// Points for shooting an invader of a base frame.
int invader_points(int frame);

}  // namespace skyraid
