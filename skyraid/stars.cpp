/*
 * Fills the fixed stars array with randomly placed stars, then draws each one every frame in light
 * blend, set off in depth by its distance.
 */
#include "skyraid/stars.h"

#include "platform/platform.h"
#include "skyraid/globals.h"
#include "skyraid/sheet.h"

namespace skyraid {

using namespace platform;

int star_tag::create_all() {
    for (auto& s : stars) {
        s = CreateObject<star_tag>();
        s->x = TruncateToInt(RandomBetween(14, 626));
        s->y = TruncateToInt(RandomBetween(30, 400));
        // Truncation toward zero turns a draw between -1 and -5 into -1 to -4.
        s->distance = TruncateToInt(RandomBetween(-1, -5));
    }
    return 0;
}

int star_tag::update_all() {
    for (auto& s : stars) s->update();
    return 0;
}

int star_tag::update() {
    draw->sip(kLightBlend, 1.0f, 0, 1.0f, 1.0f);
    draw->i3d(img_small, static_cast<float>(x), static_cast<float>(y), sheet::kStar, static_cast<float>(distance), 0, 2);
    return 0;
}

}  // namespace skyraid
