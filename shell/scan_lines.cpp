// Dark lines over every second pixel row, for an old-monitor look.
#include "platform/platform.h"
#include "shell/shell.h"

namespace shell {

using namespace platform;

namespace {

// Drawn while the game's "Retro line FX" option is on, over the whole display.
int retro_lines(int level) {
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
// Drawn while 3D is off; the colour stays and scale and rotation are the
// caller's.
int lines_without_3d(int level) {
    if (mode_3d != 0) return 0;
    SetDrawColour(level, level, level);
    SetBlendMode(kSolidBlend);
    for (int y = 1; y <= 479; y += 2) DrawLineSegment(0, static_cast<float>(y), 639, static_cast<float>(y), 1);
    SetBlendMode(kMaskBlend);
    return 0;
}
}  // namespace

int draw_scan_lines(int level) {
    return config().scan_lines == ScanLines::RetroOption ? retro_lines(level) : lines_without_3d(level);
}

}  // namespace shell
