// Dark lines over every second pixel row, for an old-monitor look.
#include "platform/platform.h"
#include "shell/shell.h"

namespace SHELL_NAMESPACE {

using namespace platform;

#if SHELL_SCAN_LINES_RETRO
// Drawn while the game's "Retro line FX" option is on, over the whole display.
int draw_scan_lines(int level) {
    if (retro_fx == 0) return 0;
    SetDrawColour(level, level, level);
    SetDrawScale(1, 1);
    SetBlendMode(kSolidBlend);
    const int height = GetGraphicsHeight();
    for (int y = 1; y <= height; y += 2) {
        DrawLineSegment(0, static_cast<float>(y), static_cast<float>(GetGraphicsWidth()), static_cast<float>(y), 1);
    }
    SetBlendMode(kMaskBlend);
    SetDrawColour(255, 255, 255);
    return 0;
}
#else
// Drawn while 3D is off; the colour stays and scale and rotation are the
// caller's.
int draw_scan_lines(int level) {
    if (mode_3d != 0) return 0;
    SetDrawColour(level, level, level);
    SetBlendMode(kSolidBlend);
    for (int y = 1; y <= 479; y += 2) DrawLineSegment(0, static_cast<float>(y), 639, static_cast<float>(y), 1);
    SetBlendMode(kMaskBlend);
    return 0;
}
#endif

}  // namespace SHELL_NAMESPACE
