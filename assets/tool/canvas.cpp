/*
 * Implements the drawing, compositing and resampling behind Canvas, a row-major RGBA buffer,
 * together with the colour helpers and the mirror and turn transforms. Every pixel write goes
 * through set, blend or add, each of which checks inside first, so shapes, lines and pastes that
 * run past an edge are clipped rather than failing. clamp8 turns every float channel result into a
 * rounded byte. The transforms build a fresh canvas and copy into it through get and set, and
 * rotated_cw is composed from transposed and flipped_h.
 */
#include "canvas.h"
#include <algorithm>
#include <cmath>

namespace assets {

// Adding 0.5 before truncation rounds to nearest, so 254.6 gives 255; negative values give 0 and
// anything above 255 gives 255.
static uint8_t clamp8(float v) {
    return static_cast<uint8_t>(v < 0.0f ? 0.0f : v > 255.0f ? 255.0f : v + 0.5f);
}

// t outside 0..1 extrapolates and is then clamped; mixing red 0 with red 200 at t 0.25 gives 50.
Rgba mix(Rgba a, Rgba b, float t) {
    return Rgba{clamp8(a.r + (b.r - a.r) * t), clamp8(a.g + (b.g - a.g) * t),
                clamp8(a.b + (b.b - a.b) * t), clamp8(a.a + (b.a - a.a) * t)};
}

Rgba scale(Rgba c, float k) {
    return Rgba{clamp8(c.r * k), clamp8(c.g * k), clamp8(c.b * k), c.a};
}

Canvas::Canvas(int w, int h, Rgba fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

void Canvas::blend(int x, int y, Rgba c, float alpha) {
    if (!inside(x, y)) return;
    float a = alpha * static_cast<float>(c.a) / 255.0f;
    // A fully transparent source leaves the pixel untouched; any positive a also keeps oa above
    // zero for the division below.
    if (a <= 0.0f) return;
    Rgba& d = px_[idx(x, y)];
    float da = static_cast<float>(d.a) / 255.0f;
    // Standard "over" alpha: a source at 0.5 over a destination at 0.5 gives 0.75.
    float oa = a + da * (1.0f - a);
    auto ch = [&](uint8_t s, uint8_t dd) {
        // Both colours are weighted by their opacity and then divided by oa; white at a 0.5 over
        // opaque black gives 127.5, stored as 128.
        return clamp8((static_cast<float>(s) * a + static_cast<float>(dd) * da * (1.0f - a)) / oa);
    };
    d = Rgba{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), clamp8(oa * 255.0f)};
}

void Canvas::add(int x, int y, Rgba c, float k) {
    if (!inside(x, y)) return;
    Rgba& d = px_[idx(x, y)];
    // Alpha is forced to 255, so light added to a transparent pixel makes it opaque; red 200 plus
    // 100 times 0.8 clamps to 255.
    d = Rgba{clamp8(d.r + c.r * k), clamp8(d.g + c.g * k), clamp8(d.b + c.b * k), 255};
}

void Canvas::fill_rect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Canvas::fill_circle(float cx, float cy, float r, Rgba c) {
    // floor and ceil make the box cover every pixel whose centre can fall within r.
    int x0 = static_cast<int>(std::floor(cx - r)), x1 = static_cast<int>(std::ceil(cx + r));
    int y0 = static_cast<int>(std::floor(cy - r)), y1 = static_cast<int>(std::ceil(cy + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Pixel centres, at +0.5, are tested; a circle at (5,5) with r 1 fills the 2x2 block
            // from (4,4) to (5,5).
            float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) set(x, y, c);
        }
}

void Canvas::glow(float cx, float cy, float r, Rgba c, float strength) {
    int x0 = static_cast<int>(std::floor(cx - r)), x1 = static_cast<int>(std::ceil(cx + r));
    int y0 = static_cast<int>(std::floor(cy - r)), y1 = static_cast<int>(std::ceil(cy + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy) / r;
            // Falloff is quadratic in the distance over r: full strength at the centre, a quarter
            // halfway out, nothing at the rim.
            if (d < 1.0f) add(x, y, c, strength * (1.0f - d) * (1.0f - d));
        }
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    // Integer Bresenham, with dy kept negative so err tracks both axes at once; both endpoints are
    // drawn.
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        // Both steps can fire in one pass, which gives a diagonal move.
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Canvas::paste(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.h_; ++j)
        for (int i = 0; i < src.w_; ++i) {
            Rgba c = src.get(i, j);
            // Pixels of alpha 128 or more are copied fully opaque with no blending; the rest are
            // skipped.
            if (c.a >= 128) set(x + i, y + j, Rgba{c.r, c.g, c.b, 255});
        }
}

void Canvas::paste_tinted(const Canvas& src, int x, int y, Rgba tint) {
    for (int j = 0; j < src.h_; ++j)
        for (int i = 0; i < src.w_; ++i) {
            Rgba c = src.get(i, j);
            if (c.a >= 128)
                set(x + i, y + j, Rgba{static_cast<uint8_t>(c.r * tint.r / 255), static_cast<uint8_t>(c.g * tint.g / 255),
                                       static_cast<uint8_t>(c.b * tint.b / 255), 255});
        }
}

Canvas Canvas::resized(int w, int h) const {
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.set(x, y, get(x * w_ / w, y * h_ / h));
    return out;
}

Canvas Canvas::shrunk(float step) const {
    // Sizes are truncated, so a partial square at the right or bottom edge is dropped.
    Canvas out(static_cast<int>(static_cast<float>(w_) / step), static_cast<int>(static_cast<float>(h_) / step));
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) {
            const float x0 = static_cast<float>(x) * step, x1 = x0 + step;
            const float y0 = static_cast<float>(y) * step, y1 = y0 + step;
            float r = 0, g = 0, b = 0, opaque = 0, area = 0;
            for (int j = static_cast<int>(y0); j < static_cast<int>(std::ceil(y1)); ++j)
                for (int i = static_cast<int>(x0); i < static_cast<int>(std::ceil(x1)); ++i) {
                    // Overlap of source column i with the span; with step 3.2 and x 1 the span is
                    // 3.2 to 6.4, so columns 3, 4, 5 and 6 weigh 0.8, 1, 1 and 0.4.
                    const float wx = std::min(x1, static_cast<float>(i + 1)) - std::max(x0, static_cast<float>(i));
                    const float wy = std::min(y1, static_cast<float>(j + 1)) - std::max(y0, static_cast<float>(j));
                    const float cover = wx * wy;
                    const Rgba c = get(i, j);
                    // Weighting by opacity keeps transparent pixels from darkening the average,
                    // and opaque over area becomes the mean alpha.
                    const float weight = cover * (static_cast<float>(c.a) / 255.0f);
                    r += c.r * weight;
                    g += c.g * weight;
                    b += c.b * weight;
                    opaque += weight;
                    area += cover;
                }
            // A square with no opacity at all leaves the output pixel transparent.
            if (opaque > 0) out.set(x, y, Rgba{clamp8(r / opaque), clamp8(g / opaque), clamp8(b / opaque), clamp8(opaque / area * 255.0f)});
        }
    return out;
}

Canvas flipped_h(const Canvas& c) {
    Canvas out(c.width(), c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) out.set(c.width() - 1 - x, y, c.get(x, y));
    return out;
}

Canvas flipped_v(const Canvas& c) {
    Canvas out(c.width(), c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) out.set(x, c.height() - 1 - y, c.get(x, y));
    return out;
}

Canvas transposed(const Canvas& c) {
    Canvas out(c.height(), c.width());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) out.set(y, x, c.get(x, y));
    return out;
}

// On a 3x2 picture, transposing and then mirroring moves the top-left pixel to the top-right of
// the 2x3 result, which is a clockwise turn.
Canvas rotated_cw(const Canvas& c) { return flipped_h(transposed(c)); }

}  // namespace assets
