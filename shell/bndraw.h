// Anaglyph drawing: pictures and texts as a left-eye and right-eye pair for
// coloured 3D glasses, or plainly when the game's 3D mode is off.
#pragma once
#include <string>

#include "platform/image.h"

namespace shell {

class bndraw_tag {
public:
    int leye_r = 0;
    int leye_g = 0;
    int leye_b = 0;
    int reye_r = 0;
    int reye_g = 0;
    int reye_b = 0;
    float txt_xs = 0;
    float txt_ys = 0;

    // Stores the two eye colours.
    int slc(int lr, int lg, int lb, int rr, int rg, int rb);
    // Blend mode, alpha and transform for the following draws.
    int sip(int blend, float alpha, float rot, float xs, float ys);
    // One frame of an image as `count` eye pairs in 3D, or once plainly.
    int i3d(const platform::TImage& img, float x, float y, int frame, float eye, float rot_offset, int count);
    // A text as `count` eye pairs in 3D (Crawlex passes a count; the other
    // games draw one pair), or once plainly.
    int t3d(const std::string& text, float x, float y, float eye, int centre, int count = 1);
};

// 1 reads the 3D-mode file, 2 writes it (with `holo` first where the
// configuration says so); then, whatever the action, applies the eye colours
// of mode_3d.
int load_save_3d_mode(int action);

}  // namespace shell
