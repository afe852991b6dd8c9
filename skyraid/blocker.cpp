#include "skyraid/blocker.h"

#include "platform/platform.h"
#include "skyraid/globals.h"

namespace skyraid {

using namespace platform;

int blocker_tag::reset() {
    ClearBackBuffer();
    SetBlendMode(kMaskBlend);
    SetDrawColour(255, 255, 255);
    for (int x : {120, 320, 520}) DrawImageFrame(img_shield, static_cast<float>(x), kStripY, 0);
    GrabImageFromScreen(img_strip, 0, kStripTop, 0);
    return 0;
}

int blocker_tag::update(int on) {
    if (on != 0) {
        draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
        DrawImageFrame(img_strip, kStripX, kStripY, 0);
    }
    return 0;
}

int blocker_tag::update_hit() {
    if (hit == 0) return 0;
    hit = 0;
    // On the freshly cleared back buffer: the strip, the shot's shape in
    // black over it, and the band grabbed back with the black see-through.
    SetBlendMode(kMaskBlend);
    SetDrawColour(255, 255, 255);
    DrawImageFrame(img_strip, kStripX, kStripY, 0);
    SetDrawColour(0, 0, 0);
    DrawImageFrame(img_shots, bhit_x, bhit_y, bh_frame);
    GrabImageFromScreen(img_strip, 0, kStripTop, 0);
    SetDrawColour(150, 150, 200);
    return 0;
}

}  // namespace skyraid
