// Crawlex's larger pictures: the backdrop and the screenshot the arcade shows in its carousel.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "art.h"
#include "png_write.h"

namespace assets::crawlex {

namespace {

// Smooth value noise in 0..1 on a lattice of `cell` pixels.
class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}
    float at(float x, float y, float cell) const {
        x /= cell;
        y /= cell;
        int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
        float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        float a = lattice(ix, iy), b = lattice(ix + 1, iy), c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
        return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
    }
    float fbm(float x, float y, float cell, int octaves) const {
        float sum = 0, amp = 0.5f, norm = 0;
        for (int o = 0; o < octaves; ++o) {
            sum += amp * at(x, y, cell);
            norm += amp;
            cell /= 2;
            amp /= 2;
        }
        return sum / norm;
    }
private:
    float lattice(int x, int y) const {
        uint32_t h = seed_ ^ (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u);
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<float>(h & 0xffff) / 65535.0f;
    }
    uint32_t seed_;
};

// Area-averaging resample to any smaller size.
Canvas downsample(const Canvas& src, int w, int h) {
    Canvas out(w, h);
    const float sx = static_cast<float>(src.width()) / static_cast<float>(w);
    const float sy = static_cast<float>(src.height()) / static_cast<float>(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float x0 = static_cast<float>(x) * sx, x1 = x0 + sx, y0 = static_cast<float>(y) * sy, y1 = y0 + sy;
            float r = 0, g = 0, b = 0, wsum = 0;
            for (int j = static_cast<int>(y0); j < static_cast<int>(std::ceil(y1)); ++j)
                for (int i = static_cast<int>(x0); i < static_cast<int>(std::ceil(x1)); ++i) {
                    float wx = std::min(x1, static_cast<float>(i + 1)) - std::max(x0, static_cast<float>(i));
                    float wy = std::min(y1, static_cast<float>(j + 1)) - std::max(y0, static_cast<float>(j));
                    float wgt = wx * wy;
                    Rgba c = src.get(i, j);
                    r += c.r * wgt; g += c.g * wgt; b += c.b * wgt; wsum += wgt;
                }
            out.set(x, y, rgb(static_cast<int>(r / wsum + 0.5f), static_cast<int>(g / wsum + 0.5f), static_cast<int>(b / wsum + 0.5f)));
        }
    return out;
}


bool in_side(int x) { return x < 160 || x >= 480; }

// The landscape beside the playfield: stars, a moon, hills and giant
// mushrooms in silhouette with a cold rim of moonlight.
void side_scenery(Canvas& c, Rng& rng) {
    for (int i = 0; i < 140; ++i) {
        int x = rng.below(640), y = rng.below(300);
        if (!in_side(x)) continue;
        int v = 40 + rng.below(110);
        c.set(x, y, rgb(v, v, v + 20));
        if (v > 130) c.glow(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 3.0f, rgb(60, 60, 90), 0.5f);
    }
    // The moon, upper left, with a halo and a few darker seas.
    const float mx = 70, my = 78, mr = 24;
    Noise seas(5);
    c.glow(mx, my, 70, rgb(40, 44, 70), 0.6f);
    for (int y = static_cast<int>(my - mr); y <= static_cast<int>(my + mr); ++y)
        for (int x = static_cast<int>(mx - mr); x <= static_cast<int>(mx + mr); ++x) {
            float dx = static_cast<float>(x) + 0.5f - mx, dy = static_cast<float>(y) + 0.5f - my;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > mr) continue;
            float lit = 0.75f + 0.25f * (-(dx + dy) / (mr * 1.4f));
            Rgba col = scale(rgb(150, 152, 165), lit);
            float sea = seas.fbm(static_cast<float>(x), static_cast<float>(y), 14.0f, 3);
            if (sea > 0.56f) col = scale(col, 0.8f);
            else if (sea < 0.3f) col = scale(col, 1.08f);
            c.set(x, y, col);
        }
    // Hills: a wavy horizon on each side, dark below.
    Noise hills(51);
    for (int x = 0; x < 640; ++x) {
        if (!in_side(x)) continue;
        float fx = static_cast<float>(x);
        int top = static_cast<int>(330.0f + 40.0f * hills.fbm(fx, 0, 90.0f, 3) + (x < 160 ? 10.0f : -5.0f));
        for (int y = top; y < 480; ++y) {
            float depth = static_cast<float>(y - top) / 150.0f;
            Rgba col = rgb(8, static_cast<int>(14 - 5 * depth), static_cast<int>(14 - 4 * depth));
            if (y == top) col = rgb(30, 38, 52);  // moonlit ridge
            c.set(x, y, col);
        }
    }
    // Giant mushrooms: a stalk and a domed cap, rim-lit from the moon.
    struct Shroom { float x, base, h, cap; };
    const Shroom shrooms[] = {{38, 440, 110, 34}, {118, 410, 60, 20}, {92, 470, 40, 14},
                              {530, 430, 120, 38}, {608, 400, 70, 24}, {585, 470, 36, 13}};
    for (const Shroom& m : shrooms) {
        const float top = m.base - m.h, sw = m.cap * 0.28f;
        for (int y = static_cast<int>(top); y < static_cast<int>(m.base); ++y) {
            float bend = 3.0f * std::sin((static_cast<float>(y) - top) / m.h * 3.0f);
            for (int x = static_cast<int>(m.x - sw + bend); x <= static_cast<int>(m.x + sw + bend); ++x) {
                if (!in_side(x)) continue;
                bool rim = x <= static_cast<int>(m.x - sw + bend) + 1;
                c.set(x, y, rim ? rgb(34, 42, 58) : rgb(14, 18, 24));
            }
        }
        for (int y = static_cast<int>(top - m.cap * 0.75f); y <= static_cast<int>(top + m.cap * 0.15f); ++y)
            for (int x = static_cast<int>(m.x - m.cap); x <= static_cast<int>(m.x + m.cap); ++x) {
                if (!in_side(x)) continue;
                float dx = (static_cast<float>(x) + 0.5f - m.x) / m.cap;
                float dy = (static_cast<float>(y) + 0.5f - top) / (m.cap * 0.75f);
                if (dy > 0.2f || dx * dx + dy * dy > 1.0f) continue;
                float rim = dx * dx + dy * dy;
                bool lit = rim > 0.8f && dx < 0.1f && dy < 0.0f;
                Rgba col = lit ? rgb(52, 48, 70) : rgb(20, 18, 28);
                // Pale spots on the caps.
                float sx = dx * 5.0f, sy = dy * 4.0f;
                if (std::sin(sx * 2.1f + 0.5f) * std::sin(sy * 2.7f + 1.3f) > 0.8f && rim < 0.7f) col = rgb(40, 38, 52);
                c.set(x, y, col);
            }
    }
    // Grass along the bottom of the panels.
    for (int i = 0; i < 500; ++i) {
        int x = rng.below(640);
        if (!in_side(x)) continue;
        int y = 470 + rng.below(10), len = 4 + rng.below(12), lean = rng.below(5) - 2;
        for (int k = 0; k < len; ++k) c.set(x + (k * lean) / 6, y - k, rgb(10, 22 + k, 16));
    }
}

}  // namespace

Canvas make_backdrop() {
    const int W = 640, H = 480;
    Canvas c(W, H);
    Noise soil(11), moss(23), panel(37);
    // Playfield inside the border: a moonlit forest floor, kept dark so the
    // tinted sprites stand out; outside it, a night landscape.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float fx = static_cast<float>(x), fy = static_cast<float>(y);
            bool field = x >= 170 && x < 470 && y >= 25 && y < 455;
            Rgba col;
            if (field) {
                float n = soil.fbm(fx, fy, 48.0f, 4);
                float m = moss.fbm(fx + 100, fy, 90.0f, 3);
                float base = 14.0f + 30.0f * n;
                col = rgb(static_cast<int>(base * 0.55f + 10 * m), static_cast<int>(base * 0.9f + 22 * m),
                          static_cast<int>(base * 0.75f + 6));
                // Moonlight from the top, fading down the field.
                float light = 1.0f - (fy - 25.0f) / 430.0f * 0.45f;
                col = scale(col, light);
            } else {
                // Night sky over the side panels, a little lighter towards
                // the horizon, with a faint haze.
                float t = fy / 480.0f;
                float haze = panel.fbm(fx, fy, 80.0f, 3);
                col = rgb(static_cast<int>(5 + 10 * t + 6 * haze), static_cast<int>(7 + 12 * t + 6 * haze),
                          static_cast<int>(20 + 16 * t + 8 * haze));
            }
            c.set(x, y, col);
        }
    Rng rng(2024);
    // Grass blades and clover in the field, a little brighter than the soil.
    for (int i = 0; i < 900; ++i) {
        int x = 172 + rng.below(296), y = 30 + rng.below(423);
        int len = 2 + rng.below(6);
        int lean = rng.below(3) - 1;
        Rgba g = rgb(20 + rng.below(18), 46 + rng.below(30), 24 + rng.below(14));
        for (int k = 0; k < len; ++k) c.set(x + (k * lean) / 3, y - k, mix(g, c.get(x, y - k), static_cast<float>(k) / static_cast<float>(len) * 0.5f));
    }
    for (int i = 0; i < 45; ++i) {  // fallen leaves
        float x = rng.range(175, 465), y = rng.range(30, 450), r = rng.range(2.0f, 3.5f);
        Rgba leaf = rgb(44 + rng.below(20), 30 + rng.below(14), 14);
        c.fill_circle(x, y, r, leaf);
        c.fill_circle(x + r * 0.6f, y - r * 0.5f, r * 0.7f, scale(leaf, 1.15f));
    }
    for (int i = 0; i < 30; ++i)  // fireflies and spores
        c.glow(rng.range(175, 465), rng.range(30, 450), rng.range(3.0f, 7.0f), rgb(120, 150, 60), 0.35f);
    // A faint glow around the inner edge of the border.
    for (int y = 25; y < 455; ++y)
        for (int x = 170; x < 470; ++x) {
            int d = std::min({x - 170, 469 - x, y - 25, 454 - y});
            if (d < 14) c.set(x, y, scale(c.get(x, y), 0.55f + 0.45f * static_cast<float>(d) / 14.0f));
        }
    side_scenery(c, rng);
    return c;
}

Canvas make_screenshot(const Sprites& s, const Canvas& backdrop, const SpriteSet& font) {
    // A moment of play drawn the way the game draws it: the backdrop at 60%
    // over black, the border in white, each sprite layer in its colour.
    Canvas scene(640, 480, grey(0));
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) scene.set(x, y, scale(backdrop.get(x, y), 0.6f));
    auto tile = [&](int frame, int x, int y, Rgba col) { scene.paste_tinted(s.tiles[static_cast<size_t>(frame)], x - 5, y - 5, col); };
    auto insect = [&](int frame, int x, int y, Rgba col) { scene.paste_tinted(s.insects[static_cast<size_t>(frame)], x - 10, y - 10, col); };
    const Rgba white = grey(255);
    for (int y = 30; y <= 450; y += 10) { tile(0, 165, y, white); tile(4, 475, y, white); }
    for (int x = 175; x <= 465; x += 10) { tile(2, x, 20, white); tile(6, x, 460, white); }
    tile(1, 165, 20, white); tile(3, 475, 20, white); tile(5, 165, 460, white); tile(7, 475, 460, white);

    Rng rng(7);
    const Rgba mush_a = tint(4), mush_b = tint(2), crawl_a = tint(2), crawl_b = tint(1);
    const Rgba p1 = tint(5), p2 = tint(1), ins_a = tint(1), ins_b = tint(5);
    for (int i = 0; i < 70; ++i) {
        int x = 175 + 10 * (1 + rng.below(28)), y = 50 + 10 * rng.below(36);
        if (y >= 170 && y <= 190) continue;  // where the crawler runs
        int dmg = rng.below(10) < 7 ? 0 : rng.below(7);
        tile(11 + dmg, x, y, mush_a);
        tile(18 + dmg, x, y, mush_b);
    }
    // The crawler: a head running right along row 180, its body behind it
    // and the tail end still coming down from the row above.
    for (int i = 0; i < 14; ++i) {
        int x = 385 - 10 * i, y = 180, rot = 90;
        if (x < 275) { x = 275 - (x - 275) - 10; y = 170; rot = 270; }
        Canvas a = s.tiles[i == 0 ? kHeadA : kBody], b = s.tiles[i == 0 ? kHeadB : (i % 2 ? kLegs1 : kLegs2)];
        if (rot == 90) { a = rotated_cw(a); b = rotated_cw(b); }
        else { a = flipped_h(rotated_cw(a)); b = flipped_h(rotated_cw(b)); }
        scene.paste_tinted(a, x - 5, y - 5, crawl_a);
        scene.paste_tinted(b, x - 5, y - 5, crawl_b);
    }
    insect(0, 262, 395, ins_a);
    insect(1, 262, 395, ins_b);
    insect(6, 400, 35, ins_a);
    insect(7, 400, 35, ins_b);
    insect(3, 218, 300, ins_a);
    insect(4, 218, 300, ins_b);
    // The mosquito diving: its picture faces up, so turn it round.
    scene.paste_tinted(flipped_h(flipped_v(s.insects[9])), 420 - 10, 250 - 10, ins_a);
    scene.paste_tinted(flipped_h(flipped_v(s.insects[11])), 420 - 10, 250 - 10, ins_b);
    // The ship firing, a shot on its way, and a burst where a segment went.
    tile(kShip, 318, 440, p1);
    tile(kShipTrim, 318, 440, p2);
    tile(kShot, 318, 300, p1);
    for (int i = 0; i < 14; ++i) {
        float a = rng.range(0, 6.283f), d = rng.range(3, 16);
        int px = 300 + static_cast<int>(d * std::cos(a)), py = 205 + static_cast<int>(d * std::sin(a) * 0.7f);
        Canvas dot = s.tiles[kBody].resized(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                if (dot.get(x, y).a) scene.add(px + x, py + y, crawl_a, 0.8f);
    }
    // Spare ships and the score line.
    for (int i = 0; i < 2; ++i) { tile(kShip, 175 + 12 * i, 472, p1); tile(kShipTrim, 175 + 12 * i, 472, p2); }
    const Rgba hud = rgb(200, 200, 10);
    plain_text(scene, font, "1UP 2450", 172, 2, 2, hud);
    plain_text(scene, font, "12600", 320 - 29, 2, 2, hud);
    plain_text(scene, font, "2UP 00", 468 - 70, 2, 2, hud);
    if (const char* p = std::getenv("ASSET_PREVIEW")) write_png(p, scene);
    return downsample(scene, 200, 150);
}

}  // namespace assets::crawlex
