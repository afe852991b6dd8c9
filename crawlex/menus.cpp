#include "crawlex/menus.h"

#include "crawlex/globals.h"
#include "platform/draw.h"

namespace crawlex {

int title_menu() {
    // TODO(crawlex-ui): the real menu. Until then a plain placeholder text.
    platform::SetBlendMode(platform::kSolidBlend);
    platform::SetDrawColour(40, 120, 40);
    platform::FillRectangle(170, 200, 300, 60);
    platform::SetDrawColour(255, 255, 255);
    platform::DrawTextAt("CRAWLEX - press Escape", 200, 222);
    platform::SetBlendMode(platform::kMaskBlend);
    return 0;
}

int game_over() {
    // TODO(crawlex-ui)
    return 0;
}

}  // namespace crawlex
