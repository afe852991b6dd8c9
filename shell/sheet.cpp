/*
 * Resets the draw state and draws a picture sheet at the top-left corner of the back buffer.
 */
#include "shell/sheet.h"

#include "platform/platform.h"

namespace shell {

using namespace platform;

void lay_out_sheet(const TImage& sheet) {
    ClearBackBuffer();
    SetDrawColour(255, 255, 255);
    SetDrawAlpha(1.0f);
    SetBlendMode(kMaskBlend);
    SetDrawTransform(0, 1, 1);
    DrawImageFrame(sheet, 0, 0, 0);
}

}  // namespace shell
