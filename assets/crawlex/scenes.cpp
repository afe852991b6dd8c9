// Crawlex's larger picture: the backdrop of play.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "art.h"
#include "noise.h"

namespace assets::crawlex {

namespace {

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
    const ValueNoise seas(5);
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
    const ValueNoise hills(51);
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
    const ValueNoise soil(11), moss(23), panel(37);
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

}  // namespace assets::crawlex
