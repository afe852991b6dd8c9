/*
 * Rasterises simple shapes into a grid of material ids and then paints that grid as lit, bevelled
 * surfaces. Each shape method builds a bounding box and an inside test, and `fill` writes the id
 * to each pixel in the clipped box whose centre passes that test. Shapes are painted in call
 * order, so a later one overwrites an earlier one. Both renderers call `edge_distance` once, then
 * `light` once per filled pixel; `light` turns that distance into a height slope and from there
 * into shading.
 */
#include "shapes.h"
#include <algorithm>
#include <cmath>

namespace assets::skyraid {

template <class Inside>
void Mask::fill(float x0, float y0, float x1, float y1, uint8_t id, Inside inside) {
    // floor and ceil widen the box to whole pixels, and the clamps clip it to the grid. For
    // example, x0 = -1.2 gives floor -2, which clamps to 0. A box lying wholly outside gives ix0 >
    // ix1, so the loops do nothing.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0))), ix1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0))), iy1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1)));
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x)
            if (inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) id_[idx(x, y)] = id;
}

void Mask::rect(float x, float y, float w, float h, uint8_t id) {
    // The test is half-open. rect(2, 18, 33, 8) covers centres 2.5 to 34.5, which is columns 2 to
    // 34 (33 columns) and rows 18 to 25.
    fill(x, y, x + w, y + h, id, [&](float px, float py) { return px >= x && px < x + w && py >= y && py < y + h; });
}

void Mask::ellipse(float cx, float cy, float rx, float ry, uint8_t id) {
    fill(cx - rx, cy - ry, cx + rx, cy + ry, id, [&](float px, float py) {
        const float dx = (px - cx) / rx, dy = (py - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    });
}

void Mask::half_ellipse_top(float cx, float cy, float rx, float ry, uint8_t id) {
    fill(cx - rx, cy - ry, cx + rx, cy, id, [&](float px, float py) {
        const float dx = (px - cx) / rx, dy = (py - cy) / ry;
        // Because of py <= cy, only the half at or above the centre line is kept.
        return py <= cy && dx * dx + dy * dy <= 1.0f;
    });
}

void Mask::polygon(const std::vector<Pt>& pts, uint8_t id) {
    // pts must hold at least one point.
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const Pt& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    fill(x0, y0, x1, y1, id, [&](float px, float py) {
        bool in = false;
        // j trails i, so each edge (pts[j], pts[i]) is tested, including the closing edge from the
        // last point back to the first.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Pt a = pts[i], b = pts[j];
            // This is an even-odd crossing count along a ray to the right of the point. The first
            // condition excludes horizontal edges, so the division never divides by zero.
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    });
}

void Mask::line(float x0, float y0, float x1, float y1, float r, uint8_t id) {
    fill(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r, id,
         [&](float px, float py) {
             const float dx = x1 - x0, dy = y1 - y0;
             const float len2 = dx * dx + dy * dy;
             // t is the projection of the pixel onto the segment. A zero-length segment gives t =
             // 0, which turns the shape into a disc of radius r.
             float t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0.0f;
             t = std::clamp(t, 0.0f, 1.0f);
             const float ex = x0 + t * dx - px, ey = y0 + t * dy - py;
             return ex * ex + ey * ey <= r * r;
         });
}

std::vector<float> Mask::edge_distance() const {
    const float big = 1e6f;
    // Id 0 pixels get 0, boundary pixels get 1, and the remaining pixels keep `big` until the two
    // sweeps below reach them.
    std::vector<float> d(id_.size(), big);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const uint8_t id = at(x, y);
            if (id == 0) {
                d[idx(x, y)] = 0;
                continue;
            }
            // A pixel next to another id (or the outside) is one pixel deep.
            if (at(x - 1, y) != id || at(x + 1, y) != id || at(x, y - 1) != id || at(x, y + 1) != id) d[idx(x, y)] = 1;
        }
    auto relax = [&](int x, int y, int nx, int ny, float step) {
        if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) return;
        // Distance spreads only within one id, so each region is measured to its own border. at()
        // counts the outside as 0, so every region has a seed.
        if (at(nx, ny) != at(x, y)) return;
        d[idx(x, y)] = std::min(d[idx(x, y)], d[idx(nx, ny)] + step);
    };
    // This is a two-pass chamfer transform. Each pass reads only neighbours already visited in its
    // own scan order, with steps of 1 and 1.414 approximating Euclidean distance. A pixel three
    // steps in from a left border gets 1, 2, 3.
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            relax(x, y, x - 1, y, 1.0f);
            relax(x, y, x, y - 1, 1.0f);
            relax(x, y, x - 1, y - 1, 1.414f);
            relax(x, y, x + 1, y - 1, 1.414f);
        }
    for (int y = h_ - 1; y >= 0; --y)
        for (int x = w_ - 1; x >= 0; --x) {
            relax(x, y, x + 1, y, 1.0f);
            relax(x, y, x, y + 1, 1.0f);
            relax(x, y, x + 1, y + 1, 1.414f);
            relax(x, y, x - 1, y + 1, 1.414f);
        }
    return d;
}

float Mask::light(const std::vector<float>& dist, int x, int y, float depth, float& highlight) const {
    // Height is distance capped at `depth` and scaled to 0..1, which gives a plateau of 1 deeper
    // in. Neighbours of another id or off the grid count as 0, so edges slope down.
    auto h = [&](int px, int py) {
        if (px < 0 || py < 0 || px >= w_ || py >= h_) return 0.0f;
        if (at(px, py) != at(x, y)) return 0.0f;
        return std::min(dist[idx(px, py)], depth) / depth;
    };
    // With depth 2.5, a border pixel whose right neighbour is at distance 2 gets gx = 0.8 - 0 =
    // 0.8.
    const float gx = h(x + 1, y) - h(x - 1, y), gy = h(x, y + 1) - h(x, y - 1);
    // A flat interior gives the normal (0, 0, 1), so diffuse = lz = 0.6 and the return value is
    // 0.42 + 0.78 * 0.6 = 0.888.
    float nx = -gx * 1.6f, ny = -gy * 1.6f, nz = 1.0f;
    const float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= nl, ny /= nl, nz /= nl;
    // Light from the upper left, in front of the screen.
    const float lx = -0.5f, ly = -0.62f, lz = 0.6f;
    const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
    // Half vector between the light and the viewer.
    float hx = lx, hy = ly, hz = lz + 1.0f;
    const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    hx /= hl, hy /= hl, hz /= hl;
    // This is a Blinn-style specular term with exponent 14, written into the out-parameter.
    highlight = std::pow(std::max(0.0f, nx * hx + ny * hy + nz * hz), 14.0f);
    return 0.42f + 0.78f * diffuse;
}

Canvas Mask::render(const Palette& palette, bool lit) const {
    Canvas c(w_, h_);
    const std::vector<float> dist = edge_distance();
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const uint8_t id = at(x, y);
            if (id == 0) continue;
            // The palette must have an entry for every id used in the mask.
            const Material& m = palette[id];
            if (!lit) {
                c.set(x, y, m.base);
                continue;
            }
            float highlight = 0;
            const float k = light(dist, x, y, 2.5f, highlight);
            Rgba col = scale(m.base, k);
            // The highlight pulls the colour toward white in proportion to the material's shine,
            // so a shine of 0 gives no highlight.
            col = mix(col, rgb(255, 255, 255), std::min(1.0f, highlight * m.shine * 0.85f));
            c.set(x, y, col);
        }
    return c;
}

Canvas Mask::render_chrome(Rgba top, Rgba bottom, Rgba rim, int rim_width) const {
    Canvas c(w_, h_);
    const std::vector<float> dist = edge_distance();
    // These track the vertical extent of the letters. On an empty mask, the max(1, ...) keeps span
    // at 1.
    int y0 = h_, y1 = 0;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (at(x, y) != 0) y0 = std::min(y0, y), y1 = std::max(y1, y);
    const float span = static_cast<float>(std::max(1, y1 - y0));
    const Rgba horizon = scale(bottom, 0.55f);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (at(x, y) == 0) {
                // The rim: empty pixels within rim_width of a letter.
                bool near = false;
                // Scans a disc of radius rim_width and stops at the first filled pixel. The cost
                // grows with rim_width squared per empty pixel.
                for (int dy = -rim_width; dy <= rim_width && !near; ++dy)
                    for (int dx = -rim_width; dx <= rim_width && !near; ++dx)
                        if (dx * dx + dy * dy <= rim_width * rim_width && at(x + dx, y + dy) != 0) near = true;
                if (near) c.set(x, y, rim);
                continue;
            }
            const float t = (static_cast<float>(y - y0)) / span;
            // Sky above the horizon line, ground below it, as chrome reflects.
            Rgba base = t < 0.52f ? mix(top, bottom, t / 0.52f) : mix(horizon, top, (t - 0.52f) / 0.48f * 0.85f);
            float highlight = 0;
            const float k = light(dist, x, y, 3.0f, highlight);
            // Shading is compressed to 0.35..1.13 of the gradient colour, so it is darker than in
            // render.
            base = scale(base, 0.35f + 0.65f * k);
            base = mix(base, rgb(255, 255, 255), std::min(1.0f, highlight * 0.8f));
            c.set(x, y, base);
        }
    return c;
}

}  // namespace assets::skyraid
