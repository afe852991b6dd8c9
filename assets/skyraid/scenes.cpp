// Skyraid's larger pictures: the backdrop, the title picture and the
// window icon.
#include <algorithm>
#include <cmath>
#include "art.h"

namespace assets::skyraid {

namespace {

constexpr float kPi = 3.14159265f;

// Gradient-free value noise on a hashed lattice, summed over octaves; 0..1.
float hash01(int x, int y, uint32_t seed) {
    // The seed, x and y are mixed by multiplies and xors, then stirred by three xor-shift and
    // multiply rounds. Equal inputs always give equal output, so each run paints the same
    // pictures.
    uint32_t h = seed * 0x9e3779b9u ^ static_cast<uint32_t>(x) * 0x85ebca6bu ^ static_cast<uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // The low 24 bits divided by 2^24 - 1 give a value from 0 to 1, both ends included.
    return static_cast<float>(h & 0xffffff) / 16777215.0f;
}

float smooth_noise(float x, float y, uint32_t seed) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    // This is the quintic fade 6t^5 - 15t^4 + 10t^3: its slope and curvature are zero at the
    // lattice points, which hides the grid. For fx = 0.5 it gives 0.5.
    fx = fx * fx * fx * (fx * (fx * 6 - 15) + 10);
    fy = fy * fy * fy * (fy * (fy * 6 - 15) + 10);
    const float a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
    const float c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
    // Bilinear blend of the four corner values, first along x and then along y.
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

float clouds(float x, float y, float size, int octaves, uint32_t seed) {
    float sum = 0, amp = 1, norm = 0, f = 1.0f / size;
    for (int o = 0; o < octaves; ++o) {
        // Each octave doubles the frequency, starting at 1/size, halves the amplitude, and uses
        // its own seed (seed + 17 o) so the layers don't line up.
        sum += amp * smooth_noise(x * f, y * f, seed + static_cast<uint32_t>(o) * 17u);
        norm += amp;
        amp *= 0.5f;
        f *= 2.0f;
    }
    // Dividing by the summed amplitudes keeps the result in 0..1. With 3 octaves the divisor is 1
    // + 0.5 + 0.25 = 1.75.
    return sum / norm;
}

float smoothstep(float a, float b, float v) {
    // Returns 0 below a and 1 above b, with a cubic Hermite curve between them. It needs a != b.
    const float t = std::clamp((v - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The ringed planet, behind the formation's upper right.
void planet(Canvas& c, float cx, float cy, float r) {
    const float tilt = -0.22f;
    // Rotates the point into the ring's frame and stretches ry by 1/0.26, which flattens the ring
    // to 0.26 of its width. It returns the radius in planet radii, or -1 outside the band or on
    // the half not asked for; the front half is ry > 0.
    auto ring_at = [&](float x, float y, bool front) {
        // Ring plane: an ellipse tilted by `tilt`, 1.45 to 2.05 planet radii.
        const float dx = x - cx, dy = y - cy;
        const float rx = dx * std::cos(tilt) + dy * std::sin(tilt);
        const float ry = -dx * std::sin(tilt) + dy * std::cos(tilt);
        const float e = std::sqrt(rx * rx + (ry / 0.26f) * (ry / 0.26f)) / r;
        if (e < 1.45f || e > 2.05f) return -1.0f;
        if (front != (ry > 0)) return -1.0f;
        return e;
    };
    auto ring_colour = [&](float e) {
        // The sine of e lays concentric stripes across the band, and the gap between 1.72 and 1.77
        // drops to a quarter brightness.
        const float band = 0.6f + 0.4f * std::sin(e * 31.0f);
        const float gap = (e > 1.72f && e < 1.77f) ? 0.25f : 1.0f;
        return scale(rgb(150, 128, 170), band * gap * 0.75f);
    };
    // Order matters here: the back half of the ring is drawn first, then the disc over it, then
    // the front half. This hides the ring behind the planet and lets the front half cross the
    // disc.
    for (int y = static_cast<int>(cy - 2.2f * r); y <= static_cast<int>(cy + 2.2f * r); ++y)
        for (int x = static_cast<int>(cx - 2.2f * r); x <= static_cast<int>(cx + 2.2f * r); ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const float e = ring_at(fx, fy, false);
            if (e > 0) c.set(x, y, mix(c.get(x, y), ring_colour(e), 0.8f));
        }
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / r, dy = (static_cast<float>(y) + 0.5f - cy) / r;
            const float d2 = dx * dx + dy * dy;
            if (d2 > 1) continue;
            // dz is the height of the unit sphere at this point, used as the normal's z for
            // lighting.
            const float dz = std::sqrt(1 - d2);
            // Lit from the lower left, the sun behind the viewer's shoulder.
            const float lit = std::max(0.0f, -0.55f * dx + 0.25f * dy + 0.8f * dz);
            // Measured across the tilted axis, so the bands run parallel to the ring. The clouds
            // term makes them wobble.
            const float lat = dy * std::cos(tilt) - dx * std::sin(tilt);
            const float bands = 0.5f + 0.5f * std::sin(lat * 13.0f + 2.0f * clouds(static_cast<float>(x), static_cast<float>(y), 30, 3, 7));
            Rgba col = mix(rgb(96, 64, 130), rgb(190, 120, 110), bands);
            col = scale(col, 0.12f + 0.85f * lit);
            // A thin bright limb.
            if (d2 > 0.9f && lit > 0.3f) col = mix(col, rgb(230, 190, 220), (d2 - 0.9f) * 6.0f);
            c.set(x, y, col);
        }
    for (int y = static_cast<int>(cy - 2.2f * r); y <= static_cast<int>(cy + 2.2f * r); ++y)
        for (int x = static_cast<int>(cx - 2.2f * r); x <= static_cast<int>(cx + 2.2f * r); ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const float e = ring_at(fx, fy, true);
            if (e > 0) c.set(x, y, mix(c.get(x, y), ring_colour(e), 0.85f));
        }
}

// Draws a picture the way the game does with its mask blend: opaque pixels
// tinted by a colour, centred on (x, y) like the game's mid-handled images.
void draw_centred(Canvas& c, const Canvas& img, int x, int y, Rgba tint = rgb(255, 255, 255)) {
    // Halving is by integer, so a 25-wide image at x = 100 starts at column 88.
    c.paste_tinted(img, x - img.width() / 2, y - img.height() / 2, tint);
}

}  // namespace

Canvas make_backdrop() {
    Canvas c(640, 480);
    // A fixed seed makes the stars and lamps land in the same places every run.
    Rng rng(0x5c1a);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float t = fy / 480.0f;
            Rgba col = mix(rgb(3, 3, 16), rgb(14, 8, 34), t);
            // Two veils of nebula across the sky, along a diagonal band.
            const float band = std::exp(-std::pow((fy - 0.45f * fx - 90.0f) / 150.0f, 2.0f));
            const float n1 = smoothstep(0.42f, 0.85f, clouds(fx, fy, 160, 5, 11)) * band;
            // The 0.4 floor lets the teal veil show outside the band too, while the 300-pixel
            // offset and its own seed keep it apart from the violet one.
            const float n2 = smoothstep(0.5f, 0.9f, clouds(fx + 300, fy, 90, 5, 29)) * (0.4f + band);
            col = mix(col, rgb(92, 40, 120), n1 * 0.75f);
            col = mix(col, rgb(30, 96, 130), n2 * 0.45f);
            // Dark dust lanes.
            const float dust = smoothstep(0.55f, 0.75f, clouds(fx, fy, 60, 4, 5)) * band;
            col = scale(col, 1.0f - 0.45f * dust);
            c.set(x, y, col);
        }
    // Faint far stars; the game adds its own bright ones.
    for (int i = 0; i < 420; ++i) {
        const int x = rng.below(640), y = rng.below(440);
        const int v = 30 + rng.below(90);
        // add brightens what is already there instead of replacing it, so the stars take on the
        // nebula's tint.
        c.add(x, y, rgb(v, v, v + 15), 1.0f);
    }
    planet(c, 548, 150, 46);
    // A small cratered moon low on the left.
    for (int y = 230; y < 290; ++y)
        for (int x = 40; x < 100; ++x) {
            // The moon is centred at (70, 262) with radius 22, inside the 60x60 box the loop
            // covers.
            const float dx = (static_cast<float>(x) - 70) / 22, dy = (static_cast<float>(y) - 262) / 22;
            const float d2 = dx * dx + dy * dy;
            if (d2 > 1) continue;
            const float dz = std::sqrt(1 - d2);
            const float lit = std::max(0.0f, -0.55f * dx + 0.25f * dy + 0.8f * dz);
            const float crater = smoothstep(0.58f, 0.7f, clouds(static_cast<float>(x), static_cast<float>(y), 9, 3, 71));
            // Craters darken the lit colour by up to 30%.
            c.set(x, y, scale(rgb(120, 124, 140), (0.1f + 0.8f * lit) * (1.0f - 0.3f * crater)));
        }
    // The ground: a rocky horizon with a rim of light and a few base lamps.
    for (int x = 0; x < 640; ++x) {
        const float fx = static_cast<float>(x);
        // clouds stays in 0..1, so the horizon's top row lies between 454 and 463.
        const int top = static_cast<int>(458.0f + 9.0f * clouds(fx, 0, 70, 4, 91) - 4.0f);
        for (int y = top; y < 480; ++y) {
            // The ground fades to its darkest 24 rows below its top; the two top rows are then
            // overwritten as the rim of light.
            const float depth = static_cast<float>(y - top) / 24.0f;
            Rgba col = mix(rgb(36, 30, 62), rgb(10, 8, 22), std::min(1.0f, depth));
            if (y == top) col = rgb(120, 104, 170);
            else if (y == top + 1) col = rgb(64, 54, 104);
            c.set(x, y, col);
        }
    }
    for (int i = 0; i < 14; ++i) {
        const int x = 20 + rng.below(600), y = 470 + rng.below(7);
        c.set(x, y, rgb(255, 200, 110));
        c.set(x + 1, y, rgb(170, 120, 70));
    }
    return c;
}

Canvas make_title(const SpriteSet& letters, const Sprites& s) {
    Canvas c(kTitleW, kTitleH);
    const int ring_cx = kTitleW / 2, ring_cy = 66;
    // An orbit ring round the word, from behind on the top to in front below.
    for (int y = 0; y < kTitleH; ++y)
        for (int x = 0; x < kTitleW; ++x) {
            // An ellipse with semi-axes of 204 and 56. The shell e in (0.985, 1] is about 3 pixels
            // thick at the sides and under one at the top and bottom.
            const float dx = (static_cast<float>(x) - static_cast<float>(ring_cx)) / 204.0f;
            const float dy = (static_cast<float>(y) - static_cast<float>(ring_cy)) / 56.0f;
            const float e = std::sqrt(dx * dx + dy * dy);
            if (e > 0.985f && e <= 1.0f) {
                // sin(3 theta) makes three bright and three dim stretches around the ring.
                const float glow = 0.55f + 0.45f * std::sin(std::atan2(dy, dx) * 3.0f);
                c.set(x, y, scale(rgb(120, 200, 255), 0.45f + 0.55f * glow));
            }
        }
    Canvas word = title_word(letters, 9, rgb(170, 248, 255), rgb(150, 70, 235), rgb(14, 10, 48));
    // The word is pasted after the ring, so it covers the ring where they cross.
    c.paste(word, (kTitleW - word.width()) / 2, 22);
    // The UFO riding the ring on the right.
    draw_centred(c, s.sprites[kUfo], 372, 108);
    // The raiders, small, in a row underneath.
    const int kinds[3] = {kTopInvader, kMidInvader, kLowInvader};
    for (int i = 0; i < 3; ++i) {
        // The invaders sit at x = 157, 207 and 257; the lamps below at 132, 182, 232 and 282 fall
        // halfway between them and at both ends.
        draw_centred(c, s.sprites[kinds[i]], 157 + 50 * i, 146);
    }
    // Lamps between them, like a marquee's.
    for (int i = 0; i < 4; ++i) {
        const int x = 132 + 50 * i, y = 146;
        // A 2.2-radius disc centred on the pixel's middle, whose centre pixel is then set whiter.
        c.fill_circle(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 2.2f, rgb(255, 220, 120));
        c.set(x, y, rgb(255, 255, 230));
    }
    return c;
}

Canvas make_icon(const Sprites& s) {
    Canvas c(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
            // rr is the larger of |dx| and |dy|, so this cut keeps a 64x64 square.
            const float rr = std::max(std::fabs(dx), std::fabs(dy));
            if (rr > 31.5f) continue;
            // A rounded dark-blue tile with a lighter rim.
            const float corner = std::sqrt(std::pow(std::max(0.0f, std::fabs(dx) - 22), 2.0f) + std::pow(std::max(0.0f, std::fabs(dy) - 22), 2.0f));
            if (corner > 9.5f) continue;
            Rgba col = mix(rgb(24, 30, 84), rgb(8, 8, 30), static_cast<float>(y) / 64.0f);
            // The rim takes the outer 1.5 units of the rounded corners and the outermost ring of
            // the square.
            if (corner > 8.0f || rr > 30.0f) col = rgb(90, 120, 220);
            c.set(x, y, col);
        }
    const Canvas& inv = s.sprites[kTopInvader];
    // The 25x25 invader doubles to 50x50 and is placed at (7, 5), centring it on (32, 30).
    c.paste(inv.resized(inv.width() * 2, inv.height() * 2), 32 - inv.width(), 30 - inv.height());
    return c;
}

}  // namespace assets::skyraid
