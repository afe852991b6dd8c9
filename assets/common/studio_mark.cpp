// The studio mark every game shows in its logo splash.
#include "studio_mark.h"

#include <algorithm>
#include <cmath>
#include "lettering.h"

namespace assets {

Canvas make_studio_logo(const SpriteSet& font) {
    // The emblem: a round badge with the tawny stripes of a brindle coat.
    const int ew = 100;
    Canvas text = block_text(font, "BRINDLE", 6, 9, rgb(255, 214, 120), rgb(196, 96, 24), 4);
    const int w = ew + 14 + text.width() + 4, h = std::max(ew, text.height()) + 28;
    Canvas c(w, h);
    const float cx = 50.0f, cy = static_cast<float>(h - 24) / 2.0f, r = 46.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < ew; ++x) {
            float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > r) continue;
            if (d > r - 3) {
                c.set(x, y, d > r - 1 ? Rgba{1, 1, 1, 255} : rgb(250, 210, 140));
                continue;
            }
            // Wavy diagonal stripes over a warm gradient; lit from the top left.
            float stripe = std::sin((dx + dy * 0.7f) * 0.32f + 2.2f * std::sin(dy * 0.09f + dx * 0.05f));
            float shade = 1.05f - (dx + dy) / (4 * r);
            Rgba base = mix(rgb(236, 150, 52), rgb(150, 72, 22), (dy + r) / (2 * r));
            Rgba col = stripe > 0.35f ? rgb(56, 28, 14) : base;
            c.set(x, y, scale(col, shade));
        }
    // A highlight across the badge's top.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < ew; ++x) {
            float dx = static_cast<float>(x) + 0.5f - (cx - 12), dy = static_cast<float>(y) + 0.5f - (cy - 22);
            if (dx * dx / 900.0f + dy * dy / 160.0f < 1.0f && c.get(x, y).a)
                c.set(x, y, mix(c.get(x, y), grey(255), 0.35f));
        }
    c.paste(text, ew + 14, (h - 24 - text.height()) / 2);
    // A thin rule and the tag line under the name.
    const int ry = (h - 24 - text.height()) / 2 + text.height() + 4;
    c.fill_rect(ew + 15, ry, text.width() - 6, 2, rgb(230, 160, 70));
    plain_text(c, font, "ARCADE", ew + 15 + (text.width() - 6 - 35 * 2) / 2, ry + 6, 2, rgb(250, 220, 170));
    return c;
}

}  // namespace assets
