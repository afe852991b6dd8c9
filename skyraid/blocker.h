// The shield strip: three shields kept as one grabbed band of the screen,
// holed in the shape of the shots that hit it.
#pragma once

namespace skyraid {

// Where the strip stands: its centre, and the band of the screen it covers.
inline constexpr int kStripX = 320;
inline constexpr int kStripY = 360;
inline constexpr int kStripTop = 325;

class blocker_tag {
public:
    float bhit_x = 0;  // where the pending hole is punched
    float bhit_y = 0;
    int hit = 0;       // 1 while a hole is pending
    int bh_frame = 0;  // frame of img_shots punched out
    int enable = 0;    // 1 while the strip stands

    // A fresh, undamaged strip.
    static int reset();
    // Draws the strip when `enable` is non-zero.
    int update(int enable);
    // Punches the pending hole: the shot's shape becomes see-through.
    int update_hit();
};

}  // namespace skyraid
