// Rockburst's larger pictures: the deep-space backdrop, the ringed planet,
// the moon's horizon, the title plate of the menu and the carousel
// screenshot.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "art.h"
#include "lettering.h"
#include "noise.h"
#include "png_write.h"

namespace assets::rockburst {

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

// Area-averaging shrink to any smaller size (opaque pictures).
Canvas downsample(const Canvas& src, int w, int h) {
    Canvas out(w, h);
    const float sx = static_cast<float>(src.width()) / static_cast<float>(w);
    const float sy = static_cast<float>(src.height()) / static_cast<float>(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float x0 = static_cast<float>(x) * sx, x1 = x0 + sx, y0 = static_cast<float>(y) * sy, y1 = y0 + sy;
            float r = 0, g = 0, b = 0, wsum = 0;
            for (int j = static_cast<int>(y0); j < static_cast<int>(std::ceil(y1)); ++j)
                for (int i = static_cast<int>(x0); i < static_cast<int>(std::ceil(x1)); ++i) {
                    const float wx = std::min(x1, static_cast<float>(i + 1)) - std::max(x0, static_cast<float>(i));
                    const float wy = std::min(y1, static_cast<float>(j + 1)) - std::max(y0, static_cast<float>(j));
                    const Rgba c = src.get(i, j);
                    r += c.r * wx * wy;
                    g += c.g * wx * wy;
                    b += c.b * wx * wy;
                    wsum += wx * wy;
                }
            out.set(x, y, rgb(static_cast<int>(r / wsum + 0.5f), static_cast<int>(g / wsum + 0.5f), static_cast<int>(b / wsum + 0.5f)));
        }
    return out;
}

// How the game draws a picture onto the screen, for the screenshot.
enum class Blend { Mask, Light };

// Draws src with its centre (or top-left corner) at (x, y), turned and
// scaled, times the colour tint, as the game's mask or light blend does.
void draw_sprite(Canvas& dst, const Canvas& src, float x, float y, float degrees, float sx, float sy, Rgba tint,
                 Blend blend, bool centred = true, float alpha = 1.0f) {
    const float hx = centred ? static_cast<float>(src.width() / 2) : 0.0f;
    const float hy = centred ? static_cast<float>(src.height() / 2) : 0.0f;
    const float c = std::cos(degrees * kDeg), s = std::sin(degrees * kDeg);
    const float reach = (static_cast<float>(src.width() + src.height())) * std::max(sx, sy) + 2;
    for (int py = static_cast<int>(y - reach); py <= static_cast<int>(y + reach); ++py)
        for (int px = static_cast<int>(x - reach); px <= static_cast<int>(x + reach); ++px) {
            if (!dst.inside(px, py)) continue;
            const float dx = static_cast<float>(px) + 0.5f - x, dy = static_cast<float>(py) + 0.5f - y;
            const float u = (c * dx + s * dy) / sx + hx, v = (-s * dx + c * dy) / sy + hy;
            if (u < 0 || v < 0) continue;
            const Rgba p = src.get(static_cast<int>(u), static_cast<int>(v));
            if (p.a < 128 || (p.r == 0 && p.g == 0 && p.b == 0)) continue;
            const Rgba t{static_cast<uint8_t>(p.r * tint.r / 255), static_cast<uint8_t>(p.g * tint.g / 255),
                         static_cast<uint8_t>(p.b * tint.b / 255), 255};
            if (blend == Blend::Mask) {
                dst.set(px, py, t);
            } else {
                dst.add(px, py, t, alpha);
            }
        }
}

}  // namespace

Canvas make_backdrop() {
    // Deep space: a dark blue field with a violet and teal nebula drifting
    // across it from the lower right, dust lanes, and a dusting of faint
    // stars. The game adds it at 80 % over black, so it is kept dim enough
    // for the rocks and the ship to stand out.
    const ValueNoise cloud(3), wisp(8), dust(13), tint(21);
    Canvas c(kBkgrW, kBkgrH);
    for (int y = 0; y < kBkgrH; ++y)
        for (int x = 0; x < kBkgrW; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // The nebula lies along a band from the lower left to the upper right.
            const float band = std::exp(-std::pow((fx * 0.55f + fy - 420.0f) / 210.0f, 2.0f));
            const float n = cloud.fbm(fx, fy, 160.0f, 5);
            const float w = wisp.fbm(fx + 300, fy, 70.0f, 4);
            const float lane = dust.fbm(fx, fy + 200, 90.0f, 4);
            float glow = std::max(0.0f, n - 0.35f) * 2.2f * (0.35f + band);
            glow *= 1.0f - 0.8f * std::max(0.0f, lane - 0.5f) * 2.0f;
            const float strands = std::pow(std::max(0.0f, w - 0.45f) * 2.6f, 2.0f) * band;
            const float hue = tint.fbm(fx, fy, 220.0f, 2);
            const Rgba violet = rgb(120, 50, 150), teal = rgb(30, 110, 140), rose = rgb(160, 60, 90);
            Rgba neb = mix(mix(violet, teal, std::clamp(hue * 1.8f - 0.4f, 0.0f, 1.0f)), rose, strands * 0.6f);
            const float k = std::min(1.0f, glow * 0.55f + strands * 0.45f);
            const Rgba sky = rgb(4, 5, static_cast<int>(14 + 10 * fy / kBkgrH));
            c.set(x, y, mix(sky, neb, k));
        }
    // Faint stars, a few of them with a small glow; the game's own stars
    // lie on top of these.
    Rng rng(1979);
    for (int i = 0; i < 900; ++i) {
        const int x = rng.below(kBkgrW), y = rng.below(kBkgrH);
        const int v = 40 + rng.below(120);
        const Rgba s = rng.below(4) == 0 ? rgb(v, v * 8 / 10, v * 6 / 10) : rgb(v * 8 / 10, v * 9 / 10, v);
        c.add(x, y, s, 1.0f);
        if (v > 140) c.glow(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 2.5f, scale(s, 0.6f), 0.6f);
    }
    // A far spiral galaxy, a small tilted smudge to the right.
    for (int y = -18; y <= 18; ++y)
        for (int x = -40; x <= 40; ++x) {
            const float u = (static_cast<float>(x) * 0.94f + static_cast<float>(y) * 0.34f);
            const float v = (-static_cast<float>(x) * 0.34f + static_cast<float>(y) * 0.94f) * 3.2f;
            const float r = std::sqrt(u * u + v * v);
            const float arm = 0.5f + 0.5f * std::cos(std::atan2(v, u) * 2.0f - r * 0.25f);
            const float k = std::exp(-r / 9.0f) * (0.55f + 0.45f * arm) + 0.8f * std::exp(-r * r / 6.0f);
            c.add(520 + x, 300 + y, rgb(150, 140, 190), std::min(1.0f, k) * 0.7f);
        }
    return c;
}

Canvas make_planet() {
    // A banded gas giant, lit from the upper left, in a tilted ring system
    // with a gap; the ring passes behind the planet above and in front of it
    // below, and the planet's shadow falls on the ring. Greys only: the game
    // tints it blue and adds it to the sky.
    const float cx = kPlanetW / 2.0f, cy = kPlanetH / 2.0f, pr = 60.0f;
    const float tilt = -15.0f * kDeg, ct = std::cos(tilt), st = std::sin(tilt);
    const ValueNoise swirl(44);
    auto ring_at = [&](float x, float y, float& value) {
        // Ring coordinates: untilt, then stretch the flattened ellipse to a circle.
        const float dx = x - cx, dy = y - cy;
        const float u = ct * dx + st * dy, v = (-st * dx + ct * dy) / 0.24f;
        const float r = std::sqrt(u * u + v * v);
        if (r < 82.0f || r > 147.0f) return false;
        if (r > 116.0f && r < 121.0f) return false;  // the gap
        const float bands = 0.6f + 0.4f * std::sin(r * 0.9f) * std::sin(r * 0.23f);
        const float fade = std::min({1.0f, (r - 82.0f) / 8.0f, (147.0f - r) / 6.0f});
        value = (r < 116.0f ? 0.75f : 0.55f) * bands * fade;
        // The planet's shadow on the far half, cast away from the light.
        const float shx = dx - 16.0f, shy = dy - 7.0f;
        if (v < 0 && shx * shx + shy * shy < pr * pr) value *= 0.25f;
        return true;
    };
    return render(kPlanetW, kPlanetH, 3, Edge::Dark, [&](float x, float y) -> Rgba {
        const float dx = x - cx, dy = y - cy;
        const float u = ct * dx + st * dy, v = -st * dx + ct * dy;
        float ring = 0;
        const bool on_ring = ring_at(x, y, ring);
        const bool front = v > 0;  // the near half of the ring, below the planet's middle
        const float d2 = dx * dx + dy * dy;
        if (d2 <= pr * pr && !(on_ring && front)) {
            const float nz = std::sqrt(1.0f - d2 / (pr * pr));
            const float nx = dx / pr, ny = dy / pr;
            const float lit = std::max(0.0f, -0.62f * nx - 0.42f * ny + 0.66f * nz);
            // Bands by latitude in the ring's plane, stirred by noise.
            const float lat = v / pr;
            const float turb = swirl.fbm(u * 1.2f, v * 3.0f, 40.0f, 4);
            const float band = 0.72f + 0.18f * std::sin(lat * 13.0f + turb * 4.0f) + 0.1f * std::sin(lat * 31.0f);
            float k = band * (0.06f + 1.0f * std::pow(lit, 0.9f));
            // A thin bright limb on the lit edge.
            if (nz < 0.25f && lit > 0.1f) k += 0.25f * (0.25f - nz) * 4.0f;
            // The ring's shadow across the planet, just above the ring's near edge.
            if (v < -2.0f && v > -9.0f && std::fabs(u) < pr) k *= 0.45f;
            const int g = static_cast<int>(std::min(1.0f, k) * 235.0f);
            if (g < 3) return Rgba{0, 0, 0, 0};
            return rgb(g, g, g);
        }
        if (on_ring) {
            // The far half is lit a little less.
            const float k = ring * (front ? 1.0f : 0.8f);
            const int g = static_cast<int>(k * 200.0f);
            return g < 3 ? Rgba{0, 0, 0, 0} : rgb(g, g, g);
        }
        return Rgba{0, 0, 0, 0};
    });
}

Canvas make_moon() {
    // The top of a large grey moon along the screen's bottom edge: a curved
    // horizon with a lit rim, flattened craters and maria, darker towards
    // the bottom. Opaque inside, never pure black.
    const float cx = kMoonW / 2.0f, r = 880.0f, top = 3.0f;
    const ValueNoise maria(71), grain(72);
    struct Crater {
        float x, y, r;
    };
    Rng rng(451);
    std::vector<Crater> craters;
    for (int i = 0; i < 46; ++i) craters.push_back({rng.range(10, kMoonW - 10), rng.range(10, 50), rng.range(3.0f, 14.0f)});
    Canvas c = render(kMoonW, kMoonH, 3, Edge::Crisp, [&](float x, float y) -> Rgba {
        const float dx = x - cx, dy = y - (top + r);
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > r) return Rgba{0, 0, 0, 0};
        const float below = r - d;  // depth under the horizon
        float k = 0.95f - 0.011f * below;
        k *= 0.78f + 0.3f * grain.fbm(x, y * 3.0f, 9.0f, 3);
        if (maria.fbm(x, y * 3.0f, 70.0f, 3) > 0.55f) k *= 0.72f;
        for (const Crater& cr : craters) {
            // Seen at a glancing angle: craters are flat ellipses.
            const float ex = (x - cr.x) / cr.r, ey = (y - cr.y) / (cr.r * 0.32f);
            const float q = ex * ex + ey * ey;
            if (q < 1.0f) k *= ey < 0 ? 0.55f : 1.25f;           // the far wall in shadow, the near wall lit
            else if (q < 1.5f && ey < 0) k *= 1.12f;            // a lit rim beyond it
        }
        if (below < 1.6f) k = 1.05f;  // the bright limb
        return grey(std::clamp(static_cast<int>(k * 210.0f), 12, 255));
    });
    return c;
}

Canvas make_title(const SpriteSet& font) {
    // The plate under the title in the 2D menu: "CLASSIC" in slanted chrome
    // between two tapering steel bars.
    Canvas c(kTitleW, kTitleH);
    const Canvas word = chrome_text(font, "CLASSIC", 4, 3, 1, 0.2f, 2);
    const int wx = (kTitleW - word.width()) / 2, wy = (kTitleH - word.height()) / 2;
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < wx - 10; ++i) {
            const int x = side < 0 ? wx - 8 - i : wx + word.width() + 6 + i;
            const float t = static_cast<float>(i) / static_cast<float>(wx - 10);
            const int half = std::max(1, static_cast<int>(4.0f * (1.0f - t) + 0.5f));
            for (int dy = -half; dy <= half; ++dy) {
                const float shade = 1.0f - 0.5f * static_cast<float>(dy + half) / static_cast<float>(2 * half);
                c.set(x, kTitleH / 2 + dy, mix(rgb(60, 70, 110), rgb(230, 236, 255), shade * (1.0f - 0.6f * t)));
            }
        }
    }
    c.paste(word, wx, wy);
    return c;
}

Canvas make_screenshot(const SpriteSet& font) {
    // A moment of play at level 4, drawn the way the game draws it, then
    // shrunk to the carousel's 200x150.
    Canvas scene(640, 480, grey(0));
    const Canvas bkgr = make_backdrop();
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) scene.set(x, y, scale(bkgr.get(x, y), 0.8f));
    Rng rng(1138);
    const Canvas star = make_star();
    for (int i = 0; i < 75; ++i) {
        const float s = 0.3f + 0.1f * static_cast<float>(i / 25);
        draw_sprite(scene, star, rng.range(0, 638), rng.range(10, 420), 0, s, s, rgb(180, 180, 230), Blend::Light,
                    false);
    }
    draw_sprite(scene, make_moon(), 320, 456, 0, 1, 1, grey(230), Blend::Mask);
    draw_sprite(scene, make_planet(), 200, 120, 0, 1, 1, rgb(180, 180, 230), Blend::Light);

    const Canvas rock = make_rock();
    struct R {
        float x, y, rot, s;
    };
    const R rocks[] = {{470, 130, 20, 1.0f}, {110, 330, 140, 1.0f}, {560, 360, 75, 0.7f}, {300, 90, 210, 0.7f},
                       {390, 310, 300, 0.4f}, {420, 345, 10, 0.4f}, {230, 250, 95, 0.4f}};
    for (const R& r : rocks) draw_sprite(scene, rock, r.x, r.y, r.rot, r.s, r.s, grey(255), Blend::Mask);
    const Canvas frag = make_frag();
    for (int i = 0; i < 9; ++i) {
        const float a = rng.range(0, 6.283f), d = rng.range(8, 40), s = rng.range(0.4f, 1.1f);
        draw_sprite(scene, frag, 405 + d * std::cos(a), 330 + d * std::sin(a), rng.range(0, 360), s, s, grey(250),
                    Blend::Mask);
    }
    // The ship turned towards the rocks, thrusting, and its shots.
    const float heading = 62;
    const float sx = 290, sy = 250;
    draw_sprite(scene, make_fire(), sx - std::sin(heading * kDeg) * 15, sy + std::cos(heading * kDeg) * 15, heading,
                1, 1.2f, grey(255), Blend::Mask);
    draw_sprite(scene, make_ship(), sx, sy, heading, 0.9f, 0.7f, grey(255), Blend::Mask);
    for (int i = 1; i <= 3; ++i) {
        const float d = 40.0f * static_cast<float>(i);
        scene.fill_circle(sx + std::sin(heading * kDeg) * d, sy - std::cos(heading * kDeg) * d, 1.6f, grey(255));
    }
    draw_sprite(scene, make_ufo(), 150, 160, 0, 0.8f, 0.9f, grey(255), Blend::Mask);
    // The score line.
    const Rgba shadow = rgb(100, 100, 200), text = rgb(230, 230, 250);
    auto hud = [&](const char* s, int x) {
        plain_text(scene, font, s, x + 2, 4, 3, shadow);
        plain_text(scene, font, s, x, 4, 3, text);
    };
    hud("SCORE 7350", 6);
    hud("BEST 24800", 320 - 87);
    hud("LEVEL 4", 634 - 120);
    for (int k = 0; k < 2; ++k) {
        draw_sprite(scene, make_ship(), static_cast<float>(10 + 20 * k), 472, 0, 0.7f, 0.5f, shadow, Blend::Mask);
        draw_sprite(scene, make_ship(), static_cast<float>(10 + 20 * k), 470, 0, 0.7f, 0.5f, grey(255), Blend::Mask);
    }
    if (const char* p = std::getenv("ASSET_PREVIEW")) write_png(p, scene);
    return downsample(scene, 200, 150);
}

}  // namespace assets::rockburst
