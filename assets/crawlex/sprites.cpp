// Crawlex's sprite sheet: the tiles, the insects and the title logo.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include "art.h"

namespace assets::crawlex {

namespace {

// Damage step s (0 intact .. 6) eats the mushroom from the top: a fixed,
// ragged order of its pixels, of which step s removes the first s/8.
void eat(Canvas& a, Canvas& b, int step) {
    if (step == 0) return;
    struct P { int x, y; float key; };
    std::vector<P> order;
    Rng rng(99);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) order.push_back({x, y, static_cast<float>(y) + rng.range(0.0f, 1.7f)});
    std::stable_sort(order.begin(), order.end(), [](const P& p, const P& q) { return p.key < q.key; });
    // Only pixels of the mushroom count towards the share eaten.
    int total = 0;
    for (const P& p : order) total += (a.get(p.x, p.y).a || b.get(p.x, p.y).a) ? 1 : 0;
    int eat_n = total * step / 8, eaten = 0;
    for (const P& p : order) {
        if (eaten >= eat_n) break;
        if (!a.get(p.x, p.y).a && !b.get(p.x, p.y).a) continue;
        a.set(p.x, p.y, Rgba{});
        b.set(p.x, p.y, Rgba{});
        ++eaten;
    }
    // Crumbs left hanging alone after a bite are eaten too.
    auto solid = [&](int x, int y) { return a.get(x, y).a || b.get(x, y).a; };
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            if (solid(x, y) && !solid(x - 1, y) && !solid(x + 1, y) && !solid(x, y - 1) && !solid(x, y + 1)) {
                a.set(x, y, Rgba{});
                b.set(x, y, Rgba{});
            }
    // A dark rim along the bite reads as a gnawed edge.
    Canvas before = a;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            if (before.get(x, y).a && y > 0 && !before.get(x, y - 1).a && !b.get(x, y).a)
                a.set(x, y, grey(95));
}

struct Pt { int x, y; };

void polyline(Canvas& c, const std::vector<Pt>& pts, Rgba col, bool mirror) {
    for (size_t i = 1; i < pts.size(); ++i) {
        Pt p = pts[i - 1], q = pts[i];
        if (mirror) { p.x = kInsect - 1 - p.x; q.x = kInsect - 1 - q.x; }
        c.line(p.x, p.y, q.x, q.y, col);
    }
}

// Legs on both sides: drawn for the left side, mirrored for the right,
// which is a shade darker like the bodies.
Canvas legs(const std::vector<std::vector<Pt>>& left) {
    Canvas c(kInsect, kInsect);
    for (const auto& leg : left) {
        polyline(c, leg, grey(235), false);
        polyline(c, leg, grey(185), true);
    }
    return c;
}

// Legs seen from the side: every leg as it is given, each drawn doubled
// (a bright stroke with a darker one beside it) so it reads as thick.
Canvas side_legs(const std::vector<std::vector<Pt>>& legs_) {
    Canvas c(kInsect, kInsect);
    for (const auto& leg : legs_) {
        std::vector<Pt> shade = leg;
        for (Pt& p : shade) p.x += 1;
        polyline(c, shade, grey(150), false);
        polyline(c, leg, grey(240), false);
    }
    return c;
}

// A wing: a filled ellipse between two points, rimmed, with a vein.
void wing(Canvas& c, float x0, float y0, float x1, float y1, float half_width) {
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    float ux = dx / len, uy = dy / len;
    auto inside = [&](float px, float py, float shrink) {
        float rx = px - cx, ry = py - cy;
        float along = rx * ux + ry * uy, across = -rx * uy + ry * ux;
        float a = len / 2 - shrink, b = half_width - shrink;
        return (along * along) / (a * a) + (across * across) / (b * b) <= 1.0f;
    };
    for (int side = 0; side < 2; ++side)
        for (int y = 0; y < kInsect; ++y)
            for (int x = 0; x < kInsect; ++x) {
                float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                int tx = side ? kInsect - 1 - x : x;
                if (!inside(px, py, 0.0f)) continue;
                bool rim = !inside(px, py, 1.0f);
                int v = rim ? 235 : 150;
                if (side) v -= 30;
                c.set(tx, y, grey(v));
            }
    // Vein along the middle.
    for (float t = 0.15f; t < 0.85f; t += 0.05f) {
        int x = static_cast<int>(x0 + dx * t), y = static_cast<int>(y0 + dy * t);
        c.set(x, y, grey(210));
        c.set(kInsect - 1 - x, y, grey(180));
    }
}

Canvas with_legs(const Canvas& body, const std::vector<std::vector<Pt>>& left) {
    Canvas c = body;
    for (const auto& leg : left) {
        polyline(c, leg, grey(150), false);
        polyline(c, leg, grey(120), true);
    }
    c.paste(body, 0, 0);
    return c;
}

}  // namespace

Rgba tint(int id) {
    if (id < 1 || id > kTintCount) return grey(255);
    const Tint& t = kTints[id - 1];
    return rgb(t.r, t.g, t.b);
}

Sprites make_sprites(const SpriteSet& tg, const SpriteSet& ig, const SpriteSet& font) {
    Sprites s;
    s.tiles.resize(kTiles);
    const Canvas& edge = tg.at("edge_left");
    const Canvas& corner = tg.at("corner");
    s.tiles[0] = edge;
    s.tiles[1] = corner;
    s.tiles[2] = transposed(edge);
    s.tiles[3] = flipped_h(corner);
    s.tiles[4] = flipped_h(edge);
    s.tiles[5] = flipped_v(corner);
    s.tiles[6] = flipped_v(transposed(edge));
    s.tiles[7] = flipped_h(flipped_v(corner));
    s.tiles[kShip] = tg.at("ship");
    s.tiles[kShipTrim] = tg.at("ship_trim");
    s.tiles[kShot] = tg.at("shot");
    for (int step = 0; step < 7; ++step) {
        Canvas a = tg.at("mush_a"), b = tg.at("mush_b");
        eat(a, b, step);
        s.tiles[kMushA + step] = a;
        s.tiles[kMushB + step] = b;
    }
    s.tiles[kMushShape] = tg.at("mush_shape");
    s.tiles[kHeadA] = tg.at("head_a");
    s.tiles[kHeadB] = tg.at("head_b");
    s.tiles[kBody] = tg.at("body");
    s.tiles[kLegs1] = tg.at("legs_1");
    s.tiles[kLegs2] = tg.at("legs_2");

    s.insects.resize(kInsects);
    // Spider: body, then its eight legs in two steps of a scuttle: each leg
    // arches out from the head to a high knee and down to its foot.
    s.insects[0] = ig.at("spider");
    s.insects[1] = legs({{{6, 6}, {5, 2}, {3, 0}}, {{6, 7}, {4, 4}, {1, 6}},
                         {{6, 8}, {3, 8}, {0, 12}}, {{6, 9}, {4, 12}, {2, 17}}});
    s.insects[2] = legs({{{6, 6}, {4, 2}, {2, 1}}, {{6, 7}, {3, 4}, {0, 8}},
                         {{6, 8}, {3, 9}, {1, 14}}, {{6, 9}, {5, 13}, {4, 18}}});
    // Flea: seen from the side, facing left; a big folded hind leg kicks
    // behind, the short front legs reach down.
    s.insects[3] = ig.at("flea");
    s.insects[4] = side_legs({{{12, 13}, {17, 9}, {15, 17}, {19, 18}}, {{8, 14}, {9, 17}, {7, 19}}, {{4, 14}, {4, 17}, {2, 19}}});
    s.insects[5] = side_legs({{{12, 13}, {18, 11}, {16, 18}, {19, 19}}, {{8, 14}, {7, 17}, {9, 19}}, {{4, 14}, {2, 16}, {1, 19}}});
    // Scorpion: walks left; its legs step above and below the body.
    s.insects[6] = ig.at("scorpion");
    for (int f = 0; f < 2; ++f) {
        Canvas c(kInsect, kInsect);
        // The legs fan out in one step and draw in in the other.
        const int wide[4] = {-2, -1, 1, 2}, narrow[4] = {-1, 0, 0, 1};
        for (int k = 0; k < 4; ++k) {
            const int x0 = 9 + 2 * k, tip = f == 0 ? wide[k] : narrow[k];
            c.line(x0, 8, x0 + tip, 5, grey(235));
            c.line(x0, 14, x0 + tip, 17, grey(190));
        }
        s.insects[7 + f] = c;
    }
    // Mosquito: faces up; long legs on the body, wings beating.
    s.insects[9] = with_legs(ig.at("mosquito"), {{{8, 6}, {5, 3}, {4, 0}}, {{8, 8}, {4, 9}, {1, 12}}, {{8, 9}, {5, 13}, {3, 19}}});
    {
        Canvas up(kInsect, kInsect), back(kInsect, kInsect);
        wing(up, 8.5f, 8.0f, 1.0f, 3.5f, 2.6f);
        wing(back, 8.5f, 8.5f, 4.0f, 17.0f, 2.4f);
        s.insects[10] = up;
        s.insects[11] = back;
    }

    // Title logo: the name in bevelled blocks over a crawler.
    s.logo = Canvas(kLogoW, kLogoH);
    Canvas title = chrome_text(font, "CRAWLEX", 6, 8, 2, 0.22f, 3);
    s.logo.paste(title, (kLogoW - title.width()) / 2, 2);
    // A crawler, twice the size of the game's, winding under the name.
    Canvas head = rotated_cw(s.tiles[kHeadA]), head_b = rotated_cw(s.tiles[kHeadB]);
    Canvas body = rotated_cw(s.tiles[kBody]);
    for (int i = 0; i < 11; ++i) {
        int x = 30 + 18 * i;
        int y = 72 + static_cast<int>(std::lround(5.0 * std::sin(i * 0.9)));
        const Canvas& a = i == 10 ? head : body;
        Canvas big = a.resized(20, 20);
        s.logo.paste(big, x, y);
        if (i == 10) {
            s.logo.paste(head_b.resized(20, 20), x, y);
        } else {
            Canvas l = rotated_cw(s.tiles[i % 2 ? kLegs1 : kLegs2]).resized(20, 20);
            s.logo.paste(l, x, y);
            s.logo.paste(big, x, y);  // the disc stays in front of its legs
        }
    }
    return s;
}

Canvas make_sheet(const Sprites& s) {
    if (s.tiles.size() != kTiles || s.insects.size() != kInsects) throw std::runtime_error("crawlex: frame count");
    Canvas sheet(kSheetW, kSheetH);
    for (int i = 0; i < kTiles; ++i) {
        if (s.tiles[static_cast<size_t>(i)].width() != kTile || s.tiles[static_cast<size_t>(i)].height() != kTile)
            throw std::runtime_error("crawlex: tile " + std::to_string(i) + " is not 10x10");
        sheet.paste(s.tiles[static_cast<size_t>(i)], tile_x(i), kTileY);
    }
    for (int i = 0; i < kInsects; ++i) {
        if (s.insects[static_cast<size_t>(i)].width() != kInsect || s.insects[static_cast<size_t>(i)].height() != kInsect)
            throw std::runtime_error("crawlex: insect frame " + std::to_string(i) + " is not 20x20");
        sheet.paste(s.insects[static_cast<size_t>(i)], insect_x(i), kInsectY);
    }
    sheet.paste(s.logo, kLogoX, kLogoY);
    return sheet;
}

Canvas make_icon(const Sprites&) {
    // The crawler's head, face up, drawn large: a shaded green dome with a
    // dark rim, big eyes, jaws and feelers.
    const int n = 64;
    Canvas icon(n, n);
    const Rgba outline{1, 1, 1, 255};
    auto disc = [&](float cx, float cy, float r, auto colour_at) {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
                float d = std::sqrt(dx * dx + dy * dy);
                if (d <= r) icon.set(x, y, colour_at(dx / r, dy / r, d / r));
            }
    };
    // Feelers first, so the head covers their roots.
    for (int side = -1; side <= 1; side += 2) {
        for (int t = 0; t < 16; ++t) {
            int x = 32 + side * (8 + t / 2), y = 20 - t;
            icon.fill_rect(x - 1, y - 1, 3, 3, outline);
        }
        for (int t = 0; t < 16; ++t) icon.set(32 + side * (8 + t / 2), 20 - t, rgb(120, 200, 40));
        disc(32.0f + static_cast<float>(side) * 16.0f, 5.0f, 3.5f, [&](float dx, float dy, float d) {
            return d > 0.75f ? outline : mix(rgb(255, 250, 120), rgb(220, 180, 0), (dx + dy + 1.0f) / 2.0f);
        });
    }
    disc(32.0f, 34.0f, 22.0f, [&](float dx, float dy, float d) {
        if (d > 0.93f) return outline;
        float light = 1.0f - 0.55f * (dx + dy + 1.2f) / 2.4f;
        Rgba c = scale(rgb(70, 210, 30), 0.55f + 0.6f * light);
        float gx = (dx + 0.45f) / 0.28f, gy = (dy + 0.62f) / 0.14f;
        if (gx * gx + gy * gy < 1.0f) c = mix(c, grey(255), 0.45f);  // gloss
        return c;
    });
    for (int side = -1; side <= 1; side += 2) {
        // Jaws: pincers curving in towards each other under the head.
        for (int pass = 0; pass < 2; ++pass)
            for (int t = 0; t <= 12; ++t) {
                float a = static_cast<float>(t) / 12.0f * 2.2f;
                int x = 32 + side * static_cast<int>(std::lround(12.0f - 8.0f * std::sin(a * 0.75f)));
                int y = 50 + static_cast<int>(std::lround(10.0f * std::sin(a * 0.7f)));
                if (pass == 0) icon.fill_rect(x - 2, y - 2, 5, 5, outline);
                else icon.fill_rect(x - 1, y - 1, 3, 3, mix(rgb(255, 230, 90), rgb(200, 150, 20), static_cast<float>(t) / 12.0f));
            }
    }
    for (int side = -1; side <= 1; side += 2) {
        const float ex = 32.0f + static_cast<float>(side) * 9.0f, ey = 32.0f;
        disc(ex, ey, 7.0f, [&](float, float, float d) { return d > 0.8f ? outline : rgb(250, 240, 90); });
        disc(ex + static_cast<float>(side) * 1.5f, ey + 1.5f, 3.5f, [&](float, float, float) { return outline; });
        disc(ex - 2.0f, ey - 2.5f, 1.5f, [&](float, float, float) { return grey(255); });
    }
    return icon;
}

}  // namespace assets::crawlex
