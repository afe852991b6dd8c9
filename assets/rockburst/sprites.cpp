// Rockburst's sprites: ship, thrust flame, star, rock and its fragment, UFO,
// menu pointer and the window icon.
#include <algorithm>
#include <cmath>
#include <vector>
#include "art.h"
#include "noise.h"

namespace assets::rockburst {

namespace {

constexpr Rgba kOut{0, 0, 0, 0};
constexpr float kPi = 3.14159265f;

struct Pt {
    float x, y;
};

bool in_polygon(const std::vector<Pt>& p, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x) in = !in;
    }
    return in;
}

bool in_ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// Darkens every opaque pixel that touches a see-through one: a thin rim that
// keeps a sprite readable over the bright backdrop and when scaled down.
void outline(Canvas& c, float k) {
    Canvas src = c;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (src.get(x, y).a == 0) continue;
            const bool edge = src.get(x - 1, y).a == 0 || src.get(x + 1, y).a == 0 || src.get(x, y - 1).a == 0 ||
                              src.get(x, y + 1).a == 0;
            if (edge) c.set(x, y, scale(src.get(x, y), k));
        }
}

// The rock's stone: warm grey, lit from the upper left, with a grainy
// surface. nx, ny: the surface's slope towards the viewer (-1..1).
Rgba stone(float nx, float ny, float grain) {
    const float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
    const float lit = std::max(0.0f, -0.55f * nx - 0.6f * ny + 0.58f * nz);
    const float k = 0.16f + 1.1f * std::pow(lit, 1.2f);
    const Rgba base = mix(rgb(138, 122, 108), rgb(178, 168, 152), grain);
    return scale(base, k * (0.88f + 0.22f * grain));
}

struct Crater {
    float x, y, r;
};

// A stone surface inside radius(angle) around (cx, cy), with craters.
Rgba rock_surface(float x, float y, float cx, float cy, const std::function<float(float)>& radius,
                  const std::vector<Crater>& craters, const ValueNoise& grain_noise) {
    const float dx = x - cx, dy = y - cy;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float a = std::atan2(dy, dx);
    const float r = radius(a);
    if (d > r) return kOut;
    // A dome over the outline: the slope grows towards the rim.
    const float t = std::min(0.97f, std::pow(d / r, 1.3f));
    float nx = dx / (d + 1e-4f) * t, ny = dy / (d + 1e-4f) * t;
    const float grain = grain_noise.fbm(x, y, 6.0f, 3);
    // Lumps: the grain tilts the surface a little.
    nx += (grain_noise.at(x + 31, y, 5.0f) - 0.5f) * 0.35f;
    ny += (grain_noise.at(x, y + 17, 5.0f) - 0.5f) * 0.35f;
    for (const Crater& c : craters) {
        const float cxd = (x - c.x) / c.r, cyd = (y - c.y) / c.r;
        const float q = cxd * cxd + cyd * cyd;
        if (q < 1.0f) {
            // Inside: a bowl, sloping the other way; its rim a little raised.
            const float s = std::sqrt(q);
            if (s > 0.78f) {
                nx = nx * 0.5f + cxd * 0.6f;
                ny = ny * 0.5f + cyd * 0.6f;
            } else {
                nx = nx * 0.4f - cxd * 0.75f;
                ny = ny * 0.4f - cyd * 0.75f;
            }
        }
    }
    nx = std::clamp(nx, -0.98f, 0.98f);
    ny = std::clamp(ny, -0.98f, 0.98f);
    return stone(nx, ny, grain);
}

}  // namespace

Canvas render(int w, int h, int ss, Edge edge, const std::function<Rgba(float, float)>& shade) {
    Canvas c(w, h);
    const float step = 1.0f / static_cast<float>(ss);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0;
            int inside = 0;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    const Rgba s = shade(static_cast<float>(x) + (static_cast<float>(i) + 0.5f) * step,
                                         static_cast<float>(y) + (static_cast<float>(j) + 0.5f) * step);
                    if (s.a == 0) continue;
                    r += s.r;
                    g += s.g;
                    b += s.b;
                    ++inside;
                }
            if (inside == 0) continue;
            const float n = static_cast<float>(inside), all = static_cast<float>(ss * ss);
            if (edge == Edge::Crisp) {
                if (2 * inside >= ss * ss) c.set(x, y, rgb(static_cast<int>(r / n + 0.5f), static_cast<int>(g / n + 0.5f), static_cast<int>(b / n + 0.5f)));
            } else {
                c.set(x, y, rgb(static_cast<int>(r / all + 0.5f), static_cast<int>(g / all + 0.5f), static_cast<int>(b / all + 0.5f)));
            }
        }
    return c;
}

Canvas make_ship() {
    // A swept-wing fighter, nose up: silver hull, blue canopy, red wing
    // stripes and a dark engine bell at the tail.
    const float cx = kShipW / 2.0f;
    const std::vector<Pt> hull = {{cx, 0.4f}, {cx + 2.6f, 7}, {cx + 4.6f, 17}, {cx + 4.2f, 27}, {cx - 4.2f, 27},
                                  {cx - 4.6f, 17}, {cx - 2.6f, 7}};
    const std::vector<Pt> wing_r = {{cx + 3.5f, 12}, {cx + 15.2f, 28.5f}, {cx + 14.5f, 31}, {cx + 4.2f, 26}};
    const std::vector<Pt> wing_l = {{cx - 3.5f, 12}, {cx - 15.2f, 28.5f}, {cx - 14.5f, 31}, {cx - 4.2f, 26}};
    const std::vector<Pt> fin_r = {{cx + 3.2f, 22}, {cx + 7.5f, 32.6f}, {cx + 3.6f, 30}};
    const std::vector<Pt> fin_l = {{cx - 3.2f, 22}, {cx - 7.5f, 32.6f}, {cx - 3.6f, 30}};
    Canvas c = render(kShipW, kShipH, 4, Edge::Crisp, [&](float x, float y) -> Rgba {
        const float dx = x - cx;
        // Canopy.
        if (in_ellipse(x, y, cx, 10.5f, 2.3f, 5.0f)) {
            const float t = (y - 5.5f) / 10.0f;
            Rgba glass = mix(rgb(150, 220, 255), rgb(20, 60, 150), t);
            if (in_ellipse(x, y, cx - 0.8f, 8.0f, 0.8f, 2.0f)) glass = rgb(235, 250, 255);
            return glass;
        }
        if (in_polygon(hull, x, y)) {
            // Rounded hull: lit from the left, a spine line down the middle.
            const float side = dx / 4.6f;
            float k = 1.0f - 0.45f * std::max(0.0f, side) - 0.1f * std::max(0.0f, -side - 0.6f);
            Rgba col = scale(rgb(226, 230, 240), k);
            if (y > 17.0f && y < 19.0f) col = rgb(90, 96, 112);        // panel seam
            if (y > 24.0f) col = mix(col, rgb(70, 74, 90), (y - 24.0f) / 3.0f);  // towards the engine
            return col;
        }
        if (y > 26.5f && y < 31.5f && std::fabs(dx) < 3.4f - (y - 26.5f) * 0.15f) {
            // Engine bell, hot inside.
            return std::fabs(dx) < 1.6f && y > 28.5f ? rgb(255, 170, 60) : rgb(72, 76, 90);
        }
        for (const auto* fin : {&fin_r, &fin_l})
            if (in_polygon(*fin, x, y)) return rgb(150, 156, 176);
        for (int s = -1; s <= 1; s += 2) {
            const auto& wing = s > 0 ? wing_r : wing_l;
            if (!in_polygon(wing, x, y)) continue;
            const float out = std::fabs(dx);
            // A red stripe across the outer wing, a light at the tip.
            if (out > 12.0f && y > 26.0f) return s < 0 ? rgb(255, 80, 70) : rgb(90, 255, 120);
            if (out > 8.0f && out < 10.2f) return rgb(220, 40, 40);
            const float k = s < 0 ? 0.95f : 0.72f;
            return scale(rgb(196, 200, 214), k - (y - 12.0f) * 0.008f);
        }
        return kOut;
    });
    outline(c, 0.45f);
    return c;
}

Canvas make_fire() {
    // A teardrop of exhaust, wide at the top under the engine and burning
    // out to a point: a white-yellow core in orange and red.
    return render(kFireW, kFireH, 4, Edge::Crisp, [](float x, float y) -> Rgba {
        const float v = y / kFireH;
        const float half = 4.5f * std::sqrt(std::min(1.0f, 0.35f + v * 3.0f)) * std::pow(1.0f - v, 0.75f);
        const float d = std::fabs(x - kFireW / 2.0f);
        if (d > half) return kOut;
        const float t = d / (half + 1e-3f);
        const float heat = (1.0f - t) * (1.0f - v * 0.8f);
        if (heat > 0.55f) return mix(rgb(255, 230, 140), rgb(255, 255, 235), (heat - 0.55f) / 0.45f);
        if (heat > 0.25f) return mix(rgb(255, 120, 20), rgb(255, 230, 140), (heat - 0.25f) / 0.3f);
        return mix(rgb(170, 30, 10), rgb(255, 120, 20), heat / 0.25f);
    });
}

Canvas make_star() {
    // A soft white point with four long spikes and a faint halo, in greys
    // (the game tints it); added with light blending, so its dark parts add
    // nothing.
    const float cx = kStarW / 2.0f, cy = kStarH / 2.0f;
    return render(kStarW, kStarH, 3, Edge::Dark, [&](float x, float y) -> Rgba {
        const float dx = x - cx, dy = y - cy;
        const float d = std::sqrt(dx * dx + dy * dy);
        float v = std::exp(-d * d / 5.0f) + 0.25f * std::exp(-d / 5.0f);
        v += 0.7f * std::exp(-std::fabs(dy) * 1.6f) * std::exp(-std::fabs(dx) / 4.5f);
        v += 0.7f * std::exp(-std::fabs(dx) * 1.6f) * std::exp(-std::fabs(dy) / 4.2f);
        v = std::min(1.0f, v);
        if (v < 0.02f) return kOut;
        return grey(static_cast<int>(255 * v));
    });
}

Canvas make_rock() {
    // A lumpy boulder filling its box: a few big lumps (so it still reads
    // as a rock at 0.4), grainy stone, craters, lit from the upper left.
    const ValueNoise shape(91), grain(17);
    auto radius = [&](float a) {
        const float lumps = shape.around(a, 4.0f, 3);
        return 36.8f * (0.66f + 0.4f * lumps) * (1.0f - 0.04f * std::cos(2 * a));
    };
    // The outline's extent, so it can be stretched to reach every edge of
    // the picture: the game's hit boxes are the picture's size.
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int i = 0; i < 1440; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / 1440.0f, r = radius(a);
        x0 = std::min(x0, r * std::cos(a)), x1 = std::max(x1, r * std::cos(a));
        y0 = std::min(y0, r * std::sin(a)), y1 = std::max(y1, r * std::sin(a));
    }
    const float kx = (x1 - x0) / (kRockW - 1.0f), ky = (y1 - y0) / (kRockH - 1.0f);
    const std::vector<Crater> craters = {{-10, -6, 8.5f}, {12, 10, 6.5f}, {4, -19, 4.5f}, {-14, 17, 4.0f}};
    Canvas c = render(kRockW, kRockH, 3, Edge::Crisp, [&](float x, float y) {
        const float u = x0 + (x - 0.5f) * kx, v = y0 + (y - 0.5f) * ky;
        return rock_surface(u, v, 0, 0, radius, craters, grain);
    });
    outline(c, 0.5f);
    return c;
}

Canvas make_frag() {
    // Debris, not a little rock: three thin, sharp shards of scorched stone
    // whose broken edges still glow from the blast, and sparks flying among
    // them. Ember colours, apart from the rocks' cool grey; in 3D, where the
    // eye colours are added as light, the glowing edges and sparks carry it.
    struct Shard {
        std::vector<Pt> corners;
        std::vector<bool> hot;  // per edge, from corner i to i + 1: a broken edge that glows
    };
    const std::vector<Shard> shards = {
        {{{2, 16}, {9, 8}, {19, 2}, {15, 9}, {12, 11}, {6, 19}}, {true, true, false, false, true, false}},
        {{{20, 15}, {27, 9}, {33, 5}, {30, 13}, {25, 21}}, {false, true, true, false, true}},
        {{{10, 24}, {17, 18}, {19, 25}}, {true, false, true}},
    };
    struct Spark {
        float x, y, r;
    };
    const std::vector<Spark> sparks = {{24.5f, 4.0f, 1.1f}, {29.0f, 19.5f, 0.8f}, {7.0f, 4.5f, 0.9f},
                                       {30.5f, 23.5f, 1.0f}, {4.5f, 23.0f, 0.8f}, {17.5f, 13.5f, 0.8f}};
    // Distance from (x, y) to an edge of a polygon.
    auto edge_distance = [](const Pt& a, const Pt& b, float x, float y) {
        const float ex = b.x - a.x, ey = b.y - a.y;
        const float t = std::clamp(((x - a.x) * ex + (y - a.y) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        return std::hypot(a.x + t * ex - x, a.y + t * ey - y);
    };
    return render(kFragW, kFragH, 3, Edge::Crisp, [&](float x, float y) -> Rgba {
        for (const Spark& k : sparks) {
            const float d = std::hypot(x - k.x, y - k.y);
            if (d <= k.r) return mix(rgb(255, 255, 225), rgb(255, 190, 60), d / k.r);
        }
        for (const Shard& shard : shards) {
            if (!in_polygon(shard.corners, x, y)) continue;
            float hot = 99, cold = 99;
            const size_t n = shard.corners.size();
            for (size_t i = 0; i < n; ++i) {
                const float d = edge_distance(shard.corners[i], shard.corners[(i + 1) % n], x, y);
                (shard.hot[i] ? hot : cold) = std::min(shard.hot[i] ? hot : cold, d);
            }
            if (hot < 0.8f) return rgb(255, 240, 160);                                // white-hot edge
            if (hot < 2.2f) return mix(rgb(255, 150, 30), rgb(210, 50, 20), (hot - 0.8f) / 1.4f);  // its glow
            if (cold < 0.8f) return rgb(120, 44, 30);                                 // a cooler edge, lit red
            // The scorched inside: dark red-brown, darker away from the heat.
            return mix(rgb(96, 30, 22), rgb(44, 16, 20), std::min(1.0f, (hot - 2.2f) / 3.0f));
        }
        return kOut;
    });
}

Canvas make_ufo() {
    // A saucer: glass dome on a wide metal disc with a ring of lights and a
    // glowing port underneath.
    const float cx = kUfoW / 2.0f;
    Canvas c = render(kUfoW, kUfoH, 4, Edge::Crisp, [&](float x, float y) -> Rgba {
        const float dx = x - cx;
        if (y < 6.6f && in_ellipse(x, y, cx, 6.6f, 6.2f, 6.0f)) {
            Rgba glass = mix(rgb(170, 255, 240), rgb(30, 130, 150), (y - 1.0f) / 5.0f + std::max(0.0f, dx) / 12.0f);
            if (in_ellipse(x, y, cx - 2.5f, 3.2f, 1.5f, 1.1f)) glass = rgb(240, 255, 255);
            return glass;
        }
        if (in_ellipse(x, y, cx, 8.0f, 15.4f, 3.4f)) {
            // Lights along the disc's middle.
            const float lights[] = {-11.5f, -6.0f, 0.0f, 6.0f, 11.5f};
            const Rgba colours[] = {rgb(255, 70, 60), rgb(255, 220, 60), rgb(80, 255, 120), rgb(255, 220, 60),
                                    rgb(255, 70, 60)};
            for (int i = 0; i < 5; ++i)
                if (in_ellipse(x, y, cx + lights[i], 8.2f, 1.3f, 1.0f)) return colours[i];
            const float k = y < 8.0f ? 1.0f - 0.02f * std::fabs(dx) : 0.6f;
            return scale(rgb(200, 206, 222), k);
        }
        if (in_ellipse(x, y, cx, 10.6f, 8.5f, 3.0f)) {
            if (in_ellipse(x, y, cx, 11.6f, 3.0f, 1.4f)) return rgb(255, 160, 60);
            return rgb(96, 100, 122);
        }
        return kOut;
    });
    outline(c, 0.45f);
    return c;
}

Canvas make_pointer() {
    // An arrow pointing up and to the left, its tip at the top-left corner
    // (the pointer's handle), a white rim round a grey body, in a soft glow;
    // greys only, as the game tints it. Added twice with light blending, so
    // the glow reads as light.
    const std::vector<Pt> arrow = {{2, 2}, {2, 36}, {11, 28}, {18, 43}, {25, 40}, {18, 25}, {30, 25}};
    return render(kPointerW, kPointerH, 3, Edge::Dark, [&](float x, float y) -> Rgba {
        if (in_polygon(arrow, x, y)) {
            // A bright rim inside the arrow's edge, a softer body.
            float edge = 9.0f;
            for (size_t i = 0, j = arrow.size() - 1; i < arrow.size(); j = i++) {
                const float ex = arrow[i].x - arrow[j].x, ey = arrow[i].y - arrow[j].y;
                const float len = std::sqrt(ex * ex + ey * ey);
                const float t = std::clamp(((x - arrow[j].x) * ex + (y - arrow[j].y) * ey) / (len * len), 0.0f, 1.0f);
                const float px = arrow[j].x + t * ex - x, py = arrow[j].y + t * ey - y;
                edge = std::min(edge, std::sqrt(px * px + py * py));
            }
            const float body = (x + y) / 60.0f;
            return edge < 1.4f ? grey(255) : mix(grey(215), grey(105), body);
        }
        // The glow: distance to the arrow's shape, sampled coarsely.
        float d = 99;
        for (float oy = -7; oy <= 7; oy += 1.75f)
            for (float ox = -7; ox <= 7; ox += 1.75f)
                if (in_polygon(arrow, x + ox, y + oy)) d = std::min(d, std::sqrt(ox * ox + oy * oy));
        if (d > 7) return kOut;
        const float v = 0.45f * (1.0f - d / 7.0f);
        return grey(static_cast<int>(200 * v));
    });
}

Canvas make_icon() {
    // The ship climbing past a rock against deep space, 64x64.
    const int n = 64;
    Canvas icon(n, n, rgb(6, 8, 22));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = static_cast<float>(x) - 40.0f, dy = static_cast<float>(y) - 20.0f;
            const float v = std::exp(-(dx * dx + dy * dy) / 500.0f);
            icon.set(x, y, rgb(6 + static_cast<int>(50 * v), 8 + static_cast<int>(20 * v), 22 + static_cast<int>(70 * v)));
        }
    Rng rng(64);
    for (int i = 0; i < 18; ++i) icon.set(rng.below(n), rng.below(n), grey(150 + rng.below(100)));
    icon.paste(make_rock().shrunk(2), 26, 26);
    icon.paste(make_ship(), 6, 8);
    return icon;
}

}  // namespace assets::rockburst
