// Rockburst's larger pictures: the deep-space backdrop, the ringed planet,
// the moon's horizon and the title plate of the menu.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "art.h"
#include "lettering.h"
#include "noise.h"

namespace assets::rockburst {

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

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

}  // namespace assets::rockburst
