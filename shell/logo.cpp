// The maker-logo splash at the end of a game's start-up: in 2D the logo
// stands still and then fades; in 3D an eye pair zooms in while its depth
// sweeps from in front of the screen to behind it, then fades. A key, a click
// or a pad button ends it early; a close request ends it and quits the game.
#include "platform/platform.h"
#include "shell/shell.h"

namespace shell {

using namespace platform;

int show_logo(int vertical_offset) {
    float alpha = 1.0f;
    float scale = 0.1f;  // in 2D only a frame counter
    float depth = -4.0f;
    TImage logo = LoadImageResource(kLogoFile, kDefaultImageFlags);
    CentreImageHandle(logo);
    const float cx = static_cast<float>(GetGraphicsWidth() / 2);
    const float cy = static_cast<float>(GetGraphicsHeight() / 2 + vertical_offset);
    const Config& c = config();
    if (c.logo_start) c.logo_start();
    do {
        if (c.logo_backdrop) {
            c.logo_backdrop();
        } else {
            ClearBackBuffer();
        }
        SetDrawColour(255, 255, 255);
        if (mode_3d != 0) {
            draw->sip(kLightBlend, alpha, 0, scale, scale);
            draw->i3d(logo, cx, cy, 0, depth, 0, 2);
            scale = scale + 0.004f;
            depth = depth + 0.05f;
            if (scale > 1.1f) alpha = alpha - 0.01f;
        } else {
            draw->sip(kAlphaBlend, alpha, 0, 1, 1);
            draw->i3d(logo, cx, cy, 0, 0, 0, 1);
            if (scale > 1.0f) {
                alpha = alpha - 0.01f;
            } else {
                scale = scale + 0.004f;
            }
        }
        if (alpha < 0) alpha = 0;
        present_frame();
        // A close request while the window is inactive ends the wait; it is
        // taken just below.
        while (IsAppSuspended() == 1 && IsClosePending() == 0) {
        }
        if (CloseRequested() == 1) {
            quit_flag = 1;
            break;
        }
        // Asked in this order; the first non-zero count ends the asking.
        if (KeyPressCount(kKeyEscape) != 0 || KeyPressCount(kKeySpace) != 0 || MouseClickCount(kMouseLeft) != 0 ||
            PadButtonPressCount(kPadSouth, 0) != 0) {
            break;
        }
    } while (alpha > 0);
    SetDrawColour(255, 255, 255);
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    // No key or click of the splash reaches the title menu.
    ClearKeyStates();
    ClearMouseStates();
    return 0;
}

}  // namespace shell
