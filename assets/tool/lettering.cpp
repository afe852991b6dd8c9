// Lettering from the 5x7 block alphabet, shared by every program's art.
#include "lettering.h"

#include <algorithm>
#include <cmath>

namespace assets {

SpriteSet load_letters(const std::string& src_dir) { return load_grid_file(src_dir + "/../common/font.grid"); }

Canvas block_text(const SpriteSet& font, const std::string& text, int cw, int ch, Rgba top, Rgba bottom, int shadow) {
    const int cols = static_cast<int>(text.size()) * 6 - 1;
    // The letters' cells, as a mask of font pixels.
    Canvas mask(cols, 7);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        const Canvas& g = font.at(std::string(1, text[i]));
        mask.paste(g, static_cast<int>(i) * 6, 0);
    }
    const int w = cols * cw + 2 + shadow, h = 7 * ch + 2 + shadow;
    Canvas out(w, h);
    auto on = [&](int cx, int cy) { return mask.get(cx, cy).a != 0; };
    auto filled = [&](int x, int y) {  // pixel (x, y) of the face, before outline and shadow
        if (x < 0 || y < 0) return false;
        return on(x / cw, y / ch);
    };
    // Shadow first, then the outline, then the face over both.
    for (int y = -1; y <= 7 * ch; ++y)
        for (int x = -1; x <= cols * cw; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = filled(x + dx, y + dy);
            if (!near) continue;
            for (int s = 1; s <= shadow; ++s) out.set(x + 1 + s, y + 1 + s, grey(45));
        }
    for (int y = -1; y <= 7 * ch; ++y)
        for (int x = -1; x <= cols * cw; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = filled(x + dx, y + dy);
            if (near) out.set(x + 1, y + 1, Rgba{1, 1, 1, 255});
        }
    for (int y = 0; y < 7 * ch; ++y)
        for (int x = 0; x < cols * cw; ++x) {
            if (!filled(x, y)) continue;
            // Shading runs over the whole height of the word, bright at the top.
            float t = static_cast<float>(y) / static_cast<float>(7 * ch - 1);
            Rgba c = mix(top, bottom, t);
            // Bevel: lit where the face has an edge above or to the left,
            // shaded where it has one below or to the right.
            bool edge_tl = !filled(x - 1, y) || !filled(x, y - 1);
            bool edge_br = !filled(x + 1, y) || !filled(x, y + 1);
            // Cell seams inside a letter show the blocks it is built of.
            bool seam = (x % cw == cw - 1 && filled(x + 1, y)) || (y % ch == ch - 1 && filled(x, y + 1));
            if (edge_tl) c = mix(c, grey(255), 0.6f);
            else if (edge_br) c = scale(c, 0.6f);
            else if (seam) c = scale(c, 0.82f);
            out.set(x + 1, y + 1, c);
        }
    return out;
}

Canvas chrome_text(const SpriteSet& font, const std::string& text, int cw, int ch, int bold, float slant,
                   int shadow) {
    const int cols = static_cast<int>(text.size()) * 6 - 1;
    Canvas cells(cols, 7);
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != ' ') cells.paste(font.at(std::string(1, text[i])), static_cast<int>(i) * 6, 0);
    const int w0 = cols * cw + bold, h0 = 7 * ch;
    auto base = [&](int x, int y) {
        if (x < 0 || y < 0 || y >= h0) return false;
        for (int b = 0; b <= bold; b += std::max(1, bold)) {
            int xx = x - b;
            if (xx >= 0 && xx < cols * cw && cells.get(xx / cw, y / ch).a) return true;
        }
        return false;
    };
    auto shift = [&](int y) { return static_cast<int>(std::lround(static_cast<float>(h0 - 1 - y) * slant)); };
    const int w1 = w0 + shift(0);
    auto face = [&](int x, int y) { return y >= 0 && y < h0 && base(x - shift(y), y); };
    Canvas out(w1 + 2 + shadow, h0 + 2 + shadow);
    auto near_face = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (face(x + dx, y + dy)) return true;
        return false;
    };
    for (int y = -1; y <= h0; ++y)
        for (int x = -1; x <= w1; ++x)
            if (near_face(x, y))
                for (int s = 1; s <= shadow; ++s) out.set(x + 1 + s, y + 1 + s, grey(40));
    for (int y = -1; y <= h0; ++y)
        for (int x = -1; x <= w1; ++x)
            if (near_face(x, y)) out.set(x + 1, y + 1, Rgba{1, 1, 1, 255});
    for (int y = 0; y < h0; ++y)
        for (int x = 0; x < w1; ++x) {
            if (!face(x, y)) continue;
            // Chrome: bright sky above a dark horizon line, light ground below.
            float t = static_cast<float>(y) / static_cast<float>(h0 - 1);
            int v;
            if (t < 0.47f) v = 255 - static_cast<int>(95.0f * t / 0.47f);
            else if (t < 0.53f) v = 105;
            else v = 135 + static_cast<int>(100.0f * (t - 0.53f) / 0.47f);
            Rgba c = grey(v);
            if (!face(x - 1, y) || !face(x, y - 1)) c = mix(c, grey(255), 0.7f);
            else if (!face(x + 1, y) || !face(x, y + 1)) c = scale(c, 0.55f);
            out.set(x + 1, y + 1, c);
        }
    return out;
}

void plain_text(Canvas& c, const SpriteSet& font, const std::string& text, int x, int y, int sc, Rgba colour) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        const Canvas& g = font.at(std::string(1, text[i]));
        for (int gy = 0; gy < g.height(); ++gy)
            for (int gx = 0; gx < g.width(); ++gx)
                if (g.get(gx, gy).a) c.fill_rect(x + (static_cast<int>(i) * 6 + gx) * sc, y + gy * sc, sc, sc, colour);
    }
}

}  // namespace assets
