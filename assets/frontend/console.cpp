// The front-end's console skin, its backdrop and its icon.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include "art.h"
#include "lettering.h"

namespace assets::frontend {

namespace {

const Rgba kOutline{1, 1, 1, 255};
// The slots the button labels are written in: dark enough for the grey of
// a button that cannot be used to read at 3:1.
const Rgba kLabelSlot{18, 13, 32, 255};

float fx(int v) { return static_cast<float>(v); }

// Inside a rectangle with rounded corners of radius r (pixel centres).
bool in_round_rect(int x, int y, int x0, int y0, int x1, int y1, float r) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    const float px = fx(x) + 0.5f, py = fx(y) + 0.5f;
    const float cx = std::clamp(px, fx(x0) + r, fx(x1) + 1 - r);
    const float cy = std::clamp(py, fx(y0) + r, fx(y1) + 1 - r);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
}

// A bevelled plate: a vertical gradient, lit on its top and left edges,
// shaded on its bottom and right edges, with a dark outline.
void plate(Canvas& c, int x0, int y0, int x1, int y1, float r, Rgba top, Rgba bottom, int bevel = 2) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!in_round_rect(x, y, x0, y0, x1, y1, r)) continue;
            const bool rim = !in_round_rect(x, y, x0 + 1, y0 + 1, x1 - 1, y1 - 1, std::max(0.0f, r - 1));
            if (rim) {
                c.set(x, y, kOutline);
                continue;
            }
            Rgba col = mix(top, bottom, fx(y - y0) / fx(std::max(1, y1 - y0)));
            const bool lit = !in_round_rect(x, y, x0 + 1 + bevel, y0 + 1 + bevel, x1 + 8, y1 + 8, std::max(0.0f, r - 1));
            const bool shade = !in_round_rect(x, y, x0 - 8, y0 - 8, x1 - 1 - bevel, y1 - 1 - bevel, std::max(0.0f, r - 1));
            if (lit && !shade) col = mix(col, grey(255), 0.35f);
            if (shade && !lit) col = scale(col, 0.55f);
            c.set(x, y, col);
        }
}

// A recess: a dark inset whose top and left edges lie in shadow and whose
// bottom and right edges catch the light.
void recess(Canvas& c, int x0, int y0, int x1, int y1, float r, Rgba fill) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!in_round_rect(x, y, x0, y0, x1, y1, r)) continue;
            Rgba col = fill;
            if (!in_round_rect(x, y, x0 + 2, y0 + 2, x1 + 8, y1 + 8, r)) col = kOutline;
            else if (!in_round_rect(x, y, x0 - 8, y0 - 8, x1 - 1, y1 - 1, r)) col = mix(fill, grey(200), 0.45f);
            c.set(x, y, col);
        }
}

// A round arcade push button seen from above: a dark ring, a coloured dome
// lit from the top left, and a glint.
void push_button(Canvas& c, float cx, float cy, float r, Rgba colour) {
    for (int y = static_cast<int>(cy - r - 3); y <= static_cast<int>(cy + r + 3); ++y)
        for (int x = static_cast<int>(cx - r - 3); x <= static_cast<int>(cx + r + 3); ++x) {
            const float dx = fx(x) + 0.5f - cx, dy = fx(y) + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > r + 3) continue;
            if (d > r + 2) {
                c.set(x, y, kOutline);
            } else if (d > r) {
                c.set(x, y, mix(grey(150), grey(40), (dy / r + 1) / 2));  // chrome collar
            } else {
                const float light = std::clamp(1.0f - (dx + dy) / (2.2f * r) - 0.25f * (d / r) * (d / r), 0.2f, 1.3f);
                Rgba col = scale(colour, light);
                if (d > r - 1.5f) col = scale(colour, 0.45f);
                c.set(x, y, col);
            }
        }
    // The glint: a soft white spot up and to the left.
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy); ++y)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx); ++x) {
            const float dx = fx(x) + 0.5f - (cx - r * 0.38f), dy = fx(y) + 0.5f - (cy - r * 0.42f);
            const float e = (dx * dx) / (r * r * 0.16f) + (dy * dy) / (r * r * 0.07f);
            if (e < 1.0f) c.blend(x, y, grey(255), 0.75f * (1.0f - e));
        }
}

// A triangle arrow pointing left (dir -1) or right (dir 1), with outline.
void arrow(Canvas& c, int cx, int cy, int half_h, int dir, Rgba top, Rgba bottom) {
    const int len = half_h * 3 / 2;
    auto inside = [&](int x, int y, int grow) {
        const int ax = dir > 0 ? x - (cx - len / 2) : (cx + len / 2) - x;  // 0 at the base, len at the tip
        const int ay = std::abs(y - cy);
        return ax >= -grow && ax <= len + grow && ay * len <= (len - ax) * half_h + grow * (len + half_h) / 2;
    };
    for (int y = cy - half_h - 2; y <= cy + half_h + 2; ++y)
        for (int x = cx - len - 2; x <= cx + len + 2; ++x) {
            if (inside(x, y, 0)) {
                c.set(x, y, mix(top, bottom, fx(y - (cy - half_h)) / fx(2 * half_h)));
            } else if (inside(x, y, 2)) {
                c.set(x, y, kOutline);
            }
        }
}

// Small light bulbs: a warm glow round a bright centre.
void bulb(Canvas& c, float x, float y, bool on) {
    if (on) c.glow(x, y, 7.0f, rgb(255, 170, 60), 0.9f);
    c.fill_circle(x, y, 2.6f, kOutline);
    c.fill_circle(x, y, 2.0f, on ? rgb(255, 236, 170) : rgb(120, 80, 40));
    c.set(static_cast<int>(x) - 1, static_cast<int>(y) - 1, grey(255));
}

// A countersunk screw head.
void screw(Canvas& c, int x, int y) {
    c.fill_circle(fx(x) + 0.5f, fx(y) + 0.5f, 3.5f, kOutline);
    c.fill_circle(fx(x) + 0.5f, fx(y) + 0.5f, 2.6f, grey(150));
    c.set(x - 1, y - 1, grey(220));
    c.line(x - 2, y + 2, x + 2, y - 2, grey(60));
}

void cabinet_body(Canvas& c) {
    // Deep violet laminate, darker towards the sides, with a fine grain.
    Rng rng(1919);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const float side = std::abs(fx(x) - 320.0f) / 320.0f;
            Rgba col = mix(rgb(44, 24, 78), rgb(22, 12, 44), fx(y) / 480.0f);
            col = scale(col, 1.0f - 0.35f * side * side);
            const float grain = (rng.uniform() - 0.5f) * 0.08f;
            c.set(x, y, scale(col, 1.0f + grain));
        }
}

void marquee(Canvas& c, const SpriteSet& font) {
    const int x0 = 10, y0 = 6, x1 = 629, y1 = 98;
    plate(c, x0 - 4, y0 - 4, x1 + 4, y1 + 4, 10, grey(210), grey(90), 2);  // chrome frame
    // The lit panel: a sunset glow behind the name.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!in_round_rect(x, y, x0, y0, x1, y1, 7)) continue;
            const float t = fx(y - y0) / fx(y1 - y0);
            Rgba col = mix(rgb(30, 8, 60), rgb(150, 30, 110), t);
            const float dx = (fx(x) - 320.0f) / 300.0f, dy = (fx(y) - 56.0f) / 60.0f;
            const float glow = std::max(0.0f, 1.0f - dx * dx - dy * dy);
            col = mix(col, rgb(255, 120, 70), 0.55f * glow);
            c.set(x, y, col);
        }
    // Rays fanning out from below the name.
    for (int k = -9; k <= 9; ++k) {
        const float ang = fx(k) * 0.17f;
        for (float t = 30; t < 360; t += 0.5f) {
            const int x = static_cast<int>(320.0f + std::sin(ang) * t * 1.2f);
            const int y = static_cast<int>(120.0f - std::cos(ang) * t * 0.45f);
            if (y < y0 + 3 || y > y1 - 3 || x < x0 + 3 || x > x1 - 3) continue;
            c.blend(x, y, rgb(255, 200, 120), 0.18f);
        }
    }
    Canvas name = block_text(font, "BRINDLE ARCADE", 6, 7, rgb(255, 246, 170), rgb(255, 120, 30), 4);
    const int nx = 320 - name.width() / 2, ny = 18;
    c.paste(name, nx, ny);
    // A neon rule under the name, with a diamond at its middle.
    const int ry = ny + name.height() + 8;
    const Rgba neon = rgb(120, 255, 250);
    for (int x = 120; x <= 520; ++x) {
        if (std::abs(x - 320) < 12) continue;
        c.set(x, ry, neon);
        c.blend(x, ry - 1, neon, 0.4f);
        c.blend(x, ry + 1, neon, 0.4f);
    }
    for (int d = 0; d <= 6; ++d)
        for (int x = 320 - (6 - d); x <= 320 + (6 - d); ++x) {
            c.set(x, ry - d, rgb(255, 240, 160));
            c.set(x, ry + d, rgb(255, 240, 160));
        }
    // Bulbs along the top and bottom edges, every other one lit.
    for (int i = 0; i < 38; ++i) {
        const float x = 22.0f + fx(i) * 16.0f;
        bulb(c, x, fx(y0) + 5.0f, true);
        bulb(c, x, fx(y1) - 5.0f, i % 2 == 0);
    }
}

void bezel(Canvas& c) {
    const int x0 = 8, y0 = 102, x1 = 631, y1 = 398;
    // The outer frame: a chrome band, then a black rubber surround.
    plate(c, x0, y0, x1, y1, 14, grey(215), grey(80), 2);
    for (int y = y0 + 5; y <= y1 - 5; ++y)
        for (int x = x0 + 5; x <= x1 - 5; ++x)
            if (in_round_rect(x, y, x0 + 5, y0 + 5, x1 - 5, y1 - 5, 11)) c.set(x, y, mix(rgb(26, 22, 34), rgb(12, 10, 18), fx(y - y0) / fx(y1 - y0)));
    // The status strip: a dark ticker under glass.
    recess(c, kOpeningLeft - 2, kTickerTop - 2, kOpeningRight + 2, kOpeningTop - 1, 6, rgb(6, 4, 14));
    for (int x = kOpeningLeft + 4; x <= kOpeningRight - 4; ++x) {
        c.set(x, kTickerTop + 2, rgb(20, 14, 40));
        // A thin teal line above the screen, dim enough for the status
        // line's lowest strokes to read over it.
        c.set(x, kOpeningTop - 2, rgb(20, 80, 90));
    }
    // The screen opening: transparent, with rounded lower corners and a dark lip.
    for (int y = kOpeningTop - 1; y <= kOpeningBottom + 2; ++y)
        for (int x = kOpeningLeft - 2; x <= kOpeningRight + 2; ++x) {
            const bool hole = in_round_rect(x, y, kOpeningLeft, kOpeningTop - 30, kOpeningRight, kOpeningBottom, 12) && y >= kOpeningTop;
            const bool lip = in_round_rect(x, y, kOpeningLeft - 2, kOpeningTop - 32, kOpeningRight + 2, kOpeningBottom + 2, 14);
            if (hole) c.set(x, y, Rgba{});
            else if (lip && y >= kOpeningTop) c.set(x, y, kOutline);
        }
    for (int sx : {x0 + 2, x1 - 2}) {
        screw(c, sx == x0 + 2 ? x0 + 0 : x1 - 0, y0 + 148);
    }
}

void control_deck(Canvas& c) {
    // The deck: a slightly lighter panel with a neon edge along its top.
    const int y0 = 402 - 6;
    for (int y = y0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            Rgba col = mix(rgb(48, 30, 84), rgb(20, 12, 40), fx(y - y0) / fx(480 - y0));
            c.set(x, y, scale(col, 1.0f - 0.3f * std::pow(std::abs(fx(x) - 320.0f) / 320.0f, 2.0f)));
        }
    for (int x = 0; x < 640; ++x) {
        c.set(x, y0, rgb(255, 70, 200));
        c.blend(x, y0 - 1, rgb(255, 70, 200), 0.45f);
        c.blend(x, y0 + 1, rgb(255, 70, 200), 0.45f);
        c.set(x, y0 + 2, kOutline);
    }

    // "Game Select": the two arrow buttons and the caption's slot below them.
    plate(c, 14, 399, 250, 474, 8, rgb(92, 80, 120), rgb(50, 40, 72));
    for (int side = 0; side < 2; ++side) {
        const int ax0 = side == 0 ? kLeftArrowX0 : kRightArrowX0, ax1 = side == 0 ? kLeftArrowX1 : kRightArrowX1;
        plate(c, ax0, kArrowTop, ax1, kArrowBottom, 6, rgb(70, 200, 255), rgb(20, 90, 170));
        arrow(c, (ax0 + ax1) / 2, (kArrowTop + kArrowBottom) / 2, 10, side == 0 ? -1 : 1, rgb(255, 255, 255), rgb(200, 240, 255));
    }
    // Between the arrows: a little joystick.
    recess(c, 96, kArrowTop + 2, 168, kArrowBottom - 2, 6, rgb(24, 18, 36));
    c.fill_rect(130, 408, 4, 14, kOutline);
    c.fill_rect(131, 408, 2, 14, grey(170));
    push_button(c, 132.0f, 410.0f, 6.0f, rgb(255, 40, 40));
    recess(c, 74, 439, 190, 471, 5, kLabelSlot);

    // The five buttons: a plate each, a coloured push button above the
    // label's recess.
    const Rgba colours[5] = {rgb(60, 230, 80), rgb(60, 150, 255), rgb(60, 230, 230), rgb(255, 60, 60), rgb(255, 200, 40)};
    for (int i = 0; i < 5; ++i) {
        const int cx = kButtonCentre0 + kButtonPitch * i;
        plate(c, cx - 33, kButtonTop, cx + 33, kButtonBottom, 8, rgb(92, 80, 120), rgb(50, 40, 72));
        recess(c, cx - 30, 438, cx + 30, kButtonBottom - 3, 5, kLabelSlot);
        push_button(c, fx(cx) + 0.5f, fx(kDomeY), 13.0f, colours[i]);
    }
    // Screws in the deck's corners.
    screw(c, 5, 412);
    screw(c, 634, 412);
    screw(c, 5, 470);
    screw(c, 634, 470);
    screw(c, 258, 420);
    screw(c, 258, 462);
}

}  // namespace

Canvas make_console(const SpriteSet& font) {
    Canvas c(640, 480, rgb(30, 16, 56));
    cabinet_body(c);
    marquee(c, font);
    control_deck(c);
    bezel(c);
    return c;
}

namespace {

// Where the front-end's screens write their texts over the backdrop: the
// centred column of headings, menus and answers, the pad pages' notes to
// the lower right and the no-games link to the left. Inside it, 1; falling
// to 0 over `soft` pixels outside.
float text_field(int x, int y, float soft) {
    struct Box {
        int x0, y0, x1, y1;
    };
    const Box boxes[] = {{112, 128, 528, 400}, {196, 350, 616, 400}, {72, 222, 528, 258}};
    float w = 0;
    for (const Box& b : boxes) {
        const float dx = static_cast<float>(std::max({b.x0 - x, x - b.x1, 0}));
        const float dy = static_cast<float>(std::max({b.y0 - y, y - b.y1, 0}));
        w = std::max(w, 1.0f - std::min(1.0f, std::sqrt(dx * dx + dy * dy) / soft));
    }
    return w;
}

// Relative luminance (0 black to 1 white) of a colour.
float luminance(Rgba c) {
    auto lin = [](uint8_t v) {
        const float s = static_cast<float>(v) / 255.0f;
        return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// The colour darkened, its hue kept, until its luminance is at most `most`.
Rgba dimmed_to(Rgba c, float most) {
    if (luminance(c) <= most) return c;
    float lo = 0, hi = 1;
    for (int i = 0; i < 20; ++i) {
        const float k = (lo + hi) / 2;
        (luminance(scale(c, k)) <= most ? lo : hi) = k;
    }
    return scale(c, lo);
}

}  // namespace

Canvas make_backdrop() {
    // A night over a neon grid: a violet sky with stars, a banded sun setting
    // to the right, dark hills with neon rims, and a grid running to the
    // horizon. Where the screens write their texts, the scene is kept deep
    // (the red highlight needs it darkest), so every text colour reads over
    // it; the bright sun, rims and stars lie around that field.
    Canvas c(640, 480);
    const int horizon = 300;
    Rng rng(4242);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            Rgba col;
            if (y < horizon) {
                const float t = fx(y) / fx(horizon);
                col = t < 0.6f ? mix(rgb(6, 4, 26), rgb(34, 8, 62), t / 0.6f)
                               : mix(rgb(34, 8, 62), rgb(78, 16, 82), (t - 0.6f) / 0.4f);
            } else {
                const float t = fx(y - horizon) / fx(480 - horizon);
                col = mix(rgb(30, 5, 46), rgb(8, 2, 20), std::sqrt(t));
            }
            c.set(x, y, col);
        }
    for (int i = 0; i < 300; ++i) {
        const float x = rng.range(0, 640), y = rng.range(0, fx(horizon - 30));
        const float b = rng.range(0.25f, 1.0f) * (1.0f - 0.7f * y / fx(horizon));
        const Rgba star = rng.below(5) == 0 ? rgb(170, 220, 255) : rgb(255, 240, 250);
        c.add(static_cast<int>(x), static_cast<int>(y), star, b);
        if (b > 0.7f) c.glow(x, y, 4.0f, star, 0.5f);
    }
    // The sun, low on the right, banded towards its foot, in a wide glow.
    const float sx = 606, sy = 246, sr = 70;
    c.glow(sx, sy, sr * 2.2f, rgb(255, 60, 120), 0.5f);
    for (int y = static_cast<int>(sy - sr); y < horizon; ++y)
        for (int x = static_cast<int>(sx - sr); x <= static_cast<int>(sx + sr); ++x) {
            const float dx = fx(x) + 0.5f - sx, dy = fx(y) + 0.5f - sy;
            if (dx * dx + dy * dy > sr * sr) continue;
            const float t = (fx(y) - (sy - sr)) / (2 * sr);
            if (t > 0.4f) {
                const float band = std::fmod(fx(y) - (sy - sr), 9.0f);
                const float gap = (t - 0.4f) * 12.0f;
                if (band < gap) continue;
            }
            c.set(x, y, mix(rgb(255, 226, 100), rgb(255, 50, 130), t));
        }
    // Hills: two ridges of value noise before the horizon, lower towards
    // the middle, with neon rims.
    auto ridge = [&](float height, float freq, float phase, Rgba col, Rgba rim) {
        for (int x = 0; x < 640; ++x) {
            const float u = fx(x) * freq + phase;
            const float h = height * (0.5f + 0.3f * std::sin(u) + 0.2f * std::sin(u * 2.7f + 1.3f)) *
                            (0.12f + 0.88f * std::pow(std::abs(fx(x) - 320.0f) / 320.0f, 0.9f));
            const int top = static_cast<int>(fx(horizon) - h);
            for (int y = top; y < horizon; ++y) c.set(x, y, col);
            c.set(x, top, rim);
            c.blend(x, top + 1, rim, 0.35f);
        }
    };
    ridge(86, 0.019f, 0.7f, rgb(30, 8, 56), rgb(255, 80, 200));
    ridge(48, 0.035f, 2.1f, rgb(16, 4, 34), rgb(120, 230, 255));
    // The grid: lines to a vanishing point, and cross lines closing in
    // towards the horizon.
    const Rgba neon = rgb(255, 60, 220);
    for (int k = -24; k <= 24; ++k) {
        const float bottom_x = 320.0f + fx(k) * 60.0f;
        for (int y = horizon; y < 480; ++y) {
            const float t = fx(y - horizon) / fx(480 - horizon);
            const float x = 320.0f + (bottom_x - 320.0f) * t;
            // Faint where the lines crowd towards the horizon.
            const float a = 0.9f * std::pow(t, 1.1f);
            c.add(static_cast<int>(x), y, neon, a);
            c.add(static_cast<int>(x) + 1, y, neon, a * 0.35f);
        }
    }
    // Cross lines at even steps of distance: far apart near the viewer,
    // closing in towards the horizon, left out where they would crowd.
    int last_y = 1 << 20;
    for (int i = 0; i < 200; ++i) {
        const float d = 1.0f + fx(i) * 0.45f;
        const int y = horizon + static_cast<int>(180.0f / d);
        if (last_y - y < 4) break;
        last_y = y;
        const float a = 0.15f + 0.8f * std::pow(fx(y - horizon) / 180.0f, 0.8f);
        for (int x = 0; x < 640; ++x) {
            c.add(x, y, neon, a);
            c.add(x, y + 1, neon, a * 0.3f);
        }
    }
    // The horizon's glow.
    for (int x = 0; x < 640; ++x)
        for (int d = -6; d <= 6; ++d) c.add(x, horizon + d, rgb(255, 80, 200), 0.35f * (1.0f - std::abs(fx(d)) / 6.0f));
    // The text field kept deep: at most a luminance of 0.026 inside it, the
    // cap rising to nothing over a few pixels around it.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const float w = text_field(x, y, 16.0f);
            if (w <= 0) continue;
            const float most = std::exp(std::log(0.026f) * w);
            c.set(x, y, dimmed_to(c.get(x, y), most));
        }
    return c;
}

Canvas make_icon() {
    // A little cabinet: marquee, screen with a glowing picture, control
    // deck with two buttons, seen a little from the side.
    Canvas c(64, 64);
    plate(c, 12, 2, 51, 61, 4, rgb(90, 50, 150), rgb(40, 20, 80), 1);
    plate(c, 15, 5, 48, 14, 2, rgb(255, 220, 120), rgb(255, 120, 40), 1);
    recess(c, 16, 17, 47, 40, 3, rgb(10, 20, 40));
    c.glow(31.5f, 28.5f, 12.0f, rgb(60, 200, 255), 0.9f);
    for (int x = 19; x <= 44; x += 5) c.fill_rect(x, 24, 3, 2, rgb(255, 80, 200));
    c.fill_rect(29, 34, 6, 2, rgb(255, 255, 120));
    plate(c, 13, 43, 50, 52, 2, rgb(150, 120, 200), rgb(70, 50, 110), 1);
    push_button(c, 24.0f, 47.5f, 2.5f, rgb(255, 60, 60));
    push_button(c, 38.0f, 47.5f, 2.5f, rgb(60, 230, 80));
    return c;
}

}  // namespace assets::frontend
