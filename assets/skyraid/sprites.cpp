// Skyraid's sprites: the cannon, three kinds of invader, the UFO, the shots,
// the star, the particle and the shield, built from simple shapes with a
// bevelled, lit finish, and the sheet the game cuts them from.
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include "art.h"
#include "shapes.h"

namespace assets::skyraid {

namespace {

// Materials of the sprites, by id in a shape mask.
enum Mat : uint8_t {
    // Enumeration order sets each material's id. kNone stays 0, meaning empty, and all ids fit in
    // a uint8_t.
    kNone = 0, kTread, kWheel, kHull, kTurret, kBarrel, kLamp,
    kPink, kPinkDark, kEyeWhite, kPupil,
    kGreen, kGreenDark, kHorn, kRedEye,
    kAmber, kAmberDark, kLit, kUnlit, kJellyEye,
    kGlass, kSaucer, kSaucerDark,
    kBoltGlow, kBoltCore, kSpark, kSparkCore,
    kPanel, kPanelDark, kPanelLamp,
    // kMatCount sizes the palette so that palette[id] is valid for every material.
    kMatCount
};

Palette palette() {
    // The kNone entry stays default, and render skips id 0 before any lookup.
    Palette p(kMatCount);
    p[kTread] = {rgb(70, 76, 92), 0.2f};
    p[kWheel] = {rgb(150, 156, 170), 0.5f};
    p[kHull] = {rgb(40, 185, 170), 0.6f};
    p[kTurret] = {rgb(110, 235, 215), 0.9f};
    p[kBarrel] = {rgb(205, 212, 226), 1.0f};
    p[kLamp] = {rgb(255, 232, 120), 0.3f};
    p[kPink] = {rgb(232, 72, 205), 0.8f};
    p[kPinkDark] = {rgb(150, 40, 160), 0.5f};
    p[kEyeWhite] = {rgb(250, 244, 252), 0.2f};
    p[kPupil] = {rgb(40, 6, 60), 0.9f};
    p[kGreen] = {rgb(86, 222, 92), 0.8f};
    p[kGreenDark] = {rgb(36, 140, 70), 0.5f};
    p[kHorn] = {rgb(212, 255, 160), 0.6f};
    p[kRedEye] = {rgb(255, 86, 60), 0.2f};
    p[kAmber] = {rgb(255, 156, 44), 0.8f};
    p[kAmberDark] = {rgb(196, 84, 30), 0.5f};
    p[kLit] = {rgb(255, 255, 170), 0.1f};
    p[kUnlit] = {rgb(110, 52, 24), 0.3f};
    p[kJellyEye] = {rgb(36, 12, 48), 0.9f};
    p[kGlass] = {rgb(150, 220, 255), 1.0f};
    p[kSaucer] = {rgb(214, 48, 66), 0.9f};
    p[kSaucerDark] = {rgb(120, 24, 48), 0.5f};
    // A shine of 0 gives no highlight when a material is drawn lit, as the particle is. The bolt
    // and spark shapes are otherwise rendered flat.
    p[kBoltGlow] = {rgb(70, 190, 255), 0.0f};
    p[kBoltCore] = {rgb(230, 252, 255), 0.0f};
    p[kSpark] = {rgb(255, 190, 50), 0.0f};
    p[kSparkCore] = {rgb(255, 255, 214), 0.0f};
    p[kPanel] = {rgb(70, 150, 235), 0.7f};
    p[kPanelDark] = {rgb(34, 84, 170), 0.4f};
    p[kPanelLamp] = {rgb(160, 255, 250), 0.2f};
    return p;
}

// Drawn back to front: track, wheels on it, turret, then a hull polygon over the turret's lower
// half, then the barrel and the lamp on top.
Canvas cannon(const Palette& pal) {
    Mask m(kCannonSize.w, kCannonSize.h);
    // Covers columns 2 to 34 and rows 18 to 25; the end discs round off the track.
    m.rect(2, 18, 33, 8, kTread);
    m.ellipse(3.5f, 21.5f, 3.6f, 3.6f, kTread);
    m.ellipse(33.5f, 21.5f, 3.6f, 3.6f, kTread);
    // Wheels sit at x = 6.5, 12.5, 18.5, 24.5 and 30.5.
    for (int i = 0; i < 5; ++i) m.ellipse(6.5f + 6.0f * static_cast<float>(i), 21.5f, 1.7f, 1.7f, kWheel);
    m.ellipse(18.5f, 12.0f, 8.0f, 6.5f, kTurret);
    m.polygon({{2, 18.5f}, {35, 18.5f}, {30.5f, 12.5f}, {6.5f, 12.5f}}, kHull);
    m.rect(16.5f, 0, 4, 8, kBarrel);
    m.rect(15.5f, 0, 6, 2, kBarrel);
    m.ellipse(18.5f, 10.0f, 1.7f, 1.5f, kLamp);
    return m.render(pal, true);
}

// Row 0: a one-eyed orb with a crown of spikes on four thin legs; the eye
// looks left and right.
Canvas top_invader(const Palette& pal, int step) {
    Mask m(kTopInvaderSize.w, kTopInvaderSize.h);
    // The spike's apex at y = -1 is clipped, so the spike reaches row 0.
    m.polygon({{12.5f, -1}, {9.5f, 5}, {15.5f, 5}}, kPinkDark);
    m.polygon({{3.5f, 1}, {6, 8}, {10, 5}}, kPinkDark);
    m.polygon({{21.5f, 1}, {19, 8}, {15, 5}}, kPinkDark);
    // Step 0 maps to 0 and any other step maps to 1, which picks the knee height (19 or 22) and
    // shifts each foot 2.5 pixels.
    const float k = step == 0 ? 0.0f : 1.0f;
    // The outer legs: out to the knee, then down to the foot.
    m.line(7, 15, 0.6f, 19.0f + 3.0f * k, 1.2f, kPinkDark);
    m.line(0.6f, 19.0f + 3.0f * k, 1.0f + 2.5f * k, 25, 1.2f, kPinkDark);
    m.line(18, 15, 24.4f, 19.0f + 3.0f * k, 1.2f, kPinkDark);
    m.line(24.4f, 19.0f + 3.0f * k, 24.0f - 2.5f * k, 25, 1.2f, kPinkDark);
    m.line(10, 17, 8.5f + 2.5f * k, 25, 1.1f, kPinkDark);
    m.line(15, 17, 16.5f - 2.5f * k, 25, 1.1f, kPinkDark);
    m.ellipse(12.5f, 11.0f, 8.2f, 8.0f, kPink);
    m.ellipse(12.5f, 11.0f, 4.4f, 4.2f, kEyeWhite);
    // The pupil moves 3 pixels between the two steps.
    m.ellipse(step == 0 ? 11.0f : 14.0f, 11.5f, 2.1f, 2.3f, kPupil);
    return m.render(pal, true);
}

// Rows 1 and 2: a horned beetle on six legs that paddle.
Canvas mid_invader(const Palette& pal, int step) {
    const int w = kMidInvaderSize.w;
    Mask m(w, kMidInvaderSize.h);
    const float fw = static_cast<float>(w);
    struct Leg {
        float x0, y0, x1, y1;
    };
    // step must be 0 or 1. Each leg is given for the left side only and mirrored below through fw
    // - x, which keeps the beetle symmetric.
    const Leg legs[2][3] = {{{8, 10, 0.5f, 4.5f}, {7, 14, -0.5f, 14}, {8, 18, 1.5f, 25}},
                            {{8, 10, 0.5f, 8.5f}, {7, 14, -0.5f, 19}, {8, 18, 4.5f, 25}}};
    for (const Leg& l : legs[step]) {
        m.line(l.x0, l.y0, l.x1, l.y1, 1.0f, kGreenDark);
        m.line(fw - l.x0, l.y0, fw - l.x1, l.y1, 1.0f, kGreenDark);
    }
    // The horns are drawn before the body, so the body hides their bases.
    m.line(14, 4.5f, 9.5f, -0.5f, 1.1f, kHorn);
    m.line(fw - 14, 4.5f, fw - 9.5f, -0.5f, 1.1f, kHorn);
    m.ellipse(17, 13, 11, 9.2f, kGreen);
    m.rect(16.4f, 9, 1.2f, 13, kGreenDark);
    m.ellipse(17, 6.5f, 6.5f, 4.5f, kGreenDark);
    m.ellipse(14.3f, 6.2f, 1.5f, 1.5f, kRedEye);
    m.ellipse(19.7f, 6.2f, 1.5f, 1.5f, kRedEye);
    return m.render(pal, true);
}

// Rows 3 and 4: a wide jelly with a band of running lights and five
// swaying tentacles.
Canvas low_invader(const Palette& pal, int step) {
    const int w = kLowInvaderSize.w;
    Mask m(w, kLowInvaderSize.h);
    // A phase of pi flips the sway of every tentacle for the second frame.
    const float phase = step == 0 ? 0.0f : 3.14159265f;
    for (int i = 0; i < 5; ++i) {
        const float base = 4.5f + 7.0f * static_cast<float>(i);
        float px = base, py = 15;
        // Each tentacle has ten one-pixel-tall segments from y = 15 to 25, following three
        // quarters of a sine period. They thin from radius 1.35 to 0.9 at s = 10.
        for (int s = 1; s <= 10; ++s) {
            const float y = 15.0f + static_cast<float>(s);
            const float x = base + 1.6f * std::sin(static_cast<float>(s) / 10.0f * 3.14159265f * 1.5f + phase);
            m.line(px, py, x, y, 1.4f - 0.05f * static_cast<float>(s), kAmberDark);
            px = x;
            py = y;
        }
    }
    // The dome is drawn after the tentacles so it covers their roots.
    m.half_ellipse_top(18.5f, 13.5f, 18.6f, 14.0f, kAmber);
    // The band overhangs one pixel on each side and is then clipped, so it fills the full width.
    m.rect(-1, 12, static_cast<float>(w) + 2, 4.5f, kAmberDark);
    for (int i = 0; i < 6; ++i)
        m.ellipse(3.5f + 6.0f * static_cast<float>(i), 14.2f, 1.4f, 1.4f, (i + step) % 2 == 0 ? kLit : kUnlit);
    m.ellipse(13, 7.5f, 2.6f, 3.2f, kJellyEye);
    m.ellipse(24, 7.5f, 2.6f, 3.2f, kJellyEye);
    return m.render(pal, true);
}

// The UFO: a red saucer under a glass dome, its rim lights chasing round in
// four steps.
Canvas ufo(const Palette& pal, int step) {
    Mask m(kUfoSize.w, kUfoSize.h);
    m.ellipse(24.5f, 15.5f, 13.0f, 5.6f, kSaucerDark);
    // The dome is drawn before the saucer, so the saucer hides its base.
    m.half_ellipse_top(24.5f, 9.0f, 9.5f, 9.6f, kGlass);
    m.ellipse(24.5f, 12.0f, 25.0f, 5.2f, kSaucer);
    for (int k = 0; k < 7; ++k)
        m.ellipse(5.5f + 6.3f * static_cast<float>(k), 12.3f, 1.6f, 1.5f, (k + step) % 4 == 0 ? kLit : kUnlit);
    return m.render(pal, true);
}

// The player's bolt pulses through four sizes; frame 0, the one the game
// tests for hits, is the slimmest.
Canvas player_shot(const Palette& pal, int step) {
    // step must be 0 to 3 and picks the frame's size.
    const int w[4] = {6, 8, 12, 8};
    const int h[4] = {21, 24, 28, 24};
    Mask m(w[step], h[step]);
    const float cx = static_cast<float>(w[step]) / 2.0f, cy = static_cast<float>(h[step]) / 2.0f;
    // Making the radii 0.3 larger than half the size lets the glow reach every edge of the frame.
    m.ellipse(cx, cy, cx + 0.3f, cy + 0.3f, kBoltGlow);
    if (step == 2) {
        // The flare: a bright ring round the core.
        m.ellipse(cx, cy, 3.2f, 10.0f, kBoltCore);
        m.ellipse(cx, cy, 1.5f, 7.0f, kBoltGlow);
    }
    // The core runs from row 1 down to h - 3.
    m.ellipse(cx, cy - 1.0f, 1.2f, cy - 2.0f, kBoltCore);
    // Shots are rendered flat, with no bevel lighting.
    return m.render(pal, false);
}

// The invaders' shot: a zigzag spark, mirrored in its second frame.
Canvas invader_shot(const Palette& pal, int step) {
    Mask m(kInvaderShotSize.w, kInvaderShotSize.h);
    // The end points lie at or past the frame edges, so the spark fills the frame height.
    std::vector<Pt> zig = {{5, -1}, {8.2f, 5}, {1.8f, 11.5f}, {8.2f, 18}, {4, 25}};
    if (step == 1)
        for (Pt& p : zig) p.x = 10.0f - p.x;
    for (std::size_t i = 0; i + 1 < zig.size(); ++i) m.line(zig[i].x, zig[i].y, zig[i + 1].x, zig[i + 1].y, 1.8f, kSpark);
    // The core is drawn in a second pass so that later glow segments cannot paint over earlier
    // core segments.
    for (std::size_t i = 0; i + 1 < zig.size(); ++i) m.line(zig[i].x, zig[i].y, zig[i + 1].x, zig[i + 1].y, 0.6f, kSparkCore);
    return m.render(pal, false);
}

// The star: a bright point with four fading rays, added onto the backdrop.
Canvas star() {
    Canvas c(kStarSize.w, kStarSize.h);
    const float mid = 6.0f;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float dx = std::fabs(static_cast<float>(x) - mid), dy = std::fabs(static_cast<float>(y) - mid);
            float v = 0;
            // On the axes, rays fall off as (1 - d/7)^2.2 with a floor of 0.05. At d = 3 this
            // gives about 0.29, a grey of about 74.
            if (dx == 0 || dy == 0) v = std::max(0.05f, std::pow(1.0f - std::max(dx, dy) / 7.0f, 2.2f));
            const float r = std::sqrt(dx * dx + dy * dy);
            // A round core within 2.3 pixels of the middle.
            if (r < 2.3f) v = std::max(v, 1.0f - r / 4.0f);
            // Short, faint diagonal glints up to two pixels out.
            if (dx == dy && dx <= 2) v = std::max(v, 0.35f - 0.1f * dx);
            // Pixels at or below 0.02 are never set.
            if (v <= 0.02f) continue;
            // Blue is boosted 10 percent and capped, which gives a slight cool tint.
            c.set(x, y, rgb(static_cast<int>(255 * v), static_cast<int>(255 * v), static_cast<int>(255 * std::min(1.0f, v * 1.1f))));
        }
    return c;
}

// A particle: a hot, jagged shard.
Canvas particle(const Palette& pal) {
    Mask m(kParticleSize.w, kParticleSize.h);
    // Vertices just past the frame are clipped, so the shard touches the edges.
    m.polygon({{5.5f, -0.5f}, {9, 2.5f}, {11.5f, 6.5f}, {8, 8}, {7.5f, 11.5f}, {3.5f, 9.5f}, {-0.5f, 6.5f}, {2, 3}}, kSpark);
    m.polygon({{5.5f, 2.5f}, {8, 5}, {6, 8}, {3, 6}}, kSparkCore);
    return m.render(pal, true);
}

// A shield: a chamfered block of armour panels with an arch underneath and
// a row of lamps.
Canvas shield(const Palette& pal) {
    const int w = kShieldSize.w, h = kShieldSize.h;
    Mask m(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The outline's corners are cut at 45 degrees, 17 pixels each way. Points set one pixel past
    // the frame make the fill reach every edge.
    m.polygon({{-1, fh + 1}, {-1, 17}, {17, -1}, {fw - 17, -1}, {fw + 1, 17}, {fw + 1, fh + 1}}, kPanel);
    // Panel seams.
    for (int i = 1; i < 4; ++i) m.rect(-1, 17.0f * static_cast<float>(i), fw + 2, 1.3f, kPanelDark);
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 4; ++i) {
            // Odd rows are shifted 10.5 pixels, which staggers the vertical seams like brickwork.
            const float x = 10.0f + 21.0f * static_cast<float>(i) + (r % 2 == 0 ? 0.0f : 10.5f);
            m.rect(x, 17.0f * static_cast<float>(r), 1.3f, 17, kPanelDark);
        }
    for (int i = 0; i < 5; ++i) m.ellipse(21.0f + 10.0f * static_cast<float>(i), 8.5f, 1.8f, 1.8f, kPanelLamp);
    // Id 0 cuts the arch. The ellipse is centred 2 pixels below the bottom edge, so only its top,
    // reaching up to fh - 19, is removed.
    m.ellipse(fw / 2, fh + 2, 18, 21, kNone);
    return m.render(pal, true);
}

// Checks that a picture fills exactly its intended visible size.
void expect_size(const Canvas& c, Size s, const char* what) {
    // Finds the bounds of pixels with alpha of at least 128. An empty picture yields a
    // non-positive size.
    int x0 = c.width(), y0 = c.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.get(x, y).a >= 128) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 - x0 + 1 != s.w || y1 - y0 + 1 != s.h)
        throw std::runtime_error(std::string(what) + ": visible size " + std::to_string(x1 - x0 + 1) + "x" +
                                 std::to_string(y1 - y0 + 1) + ", meant " + std::to_string(s.w) + "x" + std::to_string(s.h));
}

// Pastes a picture centred in a frame rectangle of the sheet.
void paste_centred(Canvas& sheet, const Canvas& c, int x, int y, int w, int h) {
    // Integer division puts any odd spare pixel on the right or bottom side. For example, a width
    // of 37 in 40 gives an offset of 1.
    sheet.paste(c, x + (w - c.width()) / 2, y + (h - c.height()) / 2);
}

}  // namespace

// The push order here has to match the index constants used in the checks below and in make_sheet.
Sprites make_sprites(const SpriteSet& letters) {
    const Palette pal = palette();
    Sprites s;
    s.sprites.push_back(cannon(pal));
    for (int step = 0; step < 2; ++step) s.sprites.push_back(low_invader(pal, step));
    for (int step = 0; step < 2; ++step) s.sprites.push_back(mid_invader(pal, step));
    for (int step = 0; step < 2; ++step) s.sprites.push_back(top_invader(pal, step));
    for (int step = 0; step < 4; ++step) s.sprites.push_back(ufo(pal, step));
    for (int step = 0; step < 4; ++step) s.shots.push_back(player_shot(pal, step));
    for (int step = 0; step < 2; ++step) s.shots.push_back(invader_shot(pal, step));
    s.smalls.push_back(star());
    s.smalls.push_back(particle(pal));
    s.shield = shield(pal);

    // The player's shots are not checked, since their four frames differ in size.
    expect_size(s.sprites[kCannon], kCannonSize, "cannon");
    for (int i = 0; i < 2; ++i) {
        expect_size(s.sprites[kLowInvader + i], kLowInvaderSize, "invader of rows 3 and 4");
        expect_size(s.sprites[kMidInvader + i], kMidInvaderSize, "invader of rows 1 and 2");
        expect_size(s.sprites[kTopInvader + i], kTopInvaderSize, "invader of row 0");
        expect_size(s.shots[kInvaderShot + i], kInvaderShotSize, "invader shot");
    }
    for (int i = 0; i < 4; ++i) expect_size(s.sprites[kUfo + i], kUfoSize, "UFO");
    expect_size(s.smalls[0], kStarSize, "star");
    expect_size(s.smalls[1], kParticleSize, "particle");
    expect_size(s.shield, kShieldSize, "shield");

    // The title for the 3D modes: light greys, so the eye colours tint it
    // evenly, with a dark rim and a bar underneath.
    Canvas word = title_word(letters, 11, grey(250), grey(150), grey(40));
    s.title_text = Canvas(kTitleTextW, kTitleTextH);
    // The word is centred horizontally, two pixels from the top.
    const int wx = (kTitleTextW - word.width()) / 2;
    s.title_text.paste(word, wx, 2);
    // The bar is centred nine pixels below the word's height.
    const int bar_y = word.height() + 9;
    for (int x = 0; x < kTitleTextW; ++x) {
        // t runs from 0 at the centre to 1 at the ends. half = int(4(1 - t²)) gives 9 rows at the
        // centre, 7 at t = 0.5 and 1 at the ends.
        const float t = std::fabs(static_cast<float>(x) - kTitleTextW / 2.0f) / (kTitleTextW / 2.0f);
        const int half = static_cast<int>(4.0f * (1.0f - t * t));
        for (int dy = -half; dy <= half; ++dy) {
            // The centre row is 230 and each row out is 25 darker. The outermost row becomes 40,
            // the dark rim, so the bar's ends are single dark pixels.
            const int v = 230 - 25 * std::abs(dy);
            s.title_text.set(x, bar_y + dy, grey(std::abs(dy) == half ? 40 : v));
        }
    }
    return s;
}

Canvas make_sheet(const Sprites& s) {
    Canvas sheet(kWidth, kHeight);
    for (int i = 0; i < kSpriteFrames; ++i) paste_centred(sheet, s.sprites[i], sprite_x(i), kSpriteY, kSpriteW, kSpriteH);
    for (int i = 0; i < kShotFrames; ++i) paste_centred(sheet, s.shots[i], shot_x(i), kShotY, kShotW, kShotH);
    for (int i = 0; i < kSmallFrames; ++i) paste_centred(sheet, s.smalls[i], small_x(i), kSmallY, kSmallSize, kSmallSize);
    paste_centred(sheet, s.shield, kShieldX, kShieldY, kShieldW, kShieldH);
    sheet.paste(s.title_text, kTitleTextX, kTitleTextY);
    return sheet;
}

Canvas title_word(const SpriteSet& letters, int cell, Rgba top, Rgba bottom, Rgba rim) {
    const std::string word = "SKYRAID";
    // With cell 11 this gives 11 * 14 / 10 = 15.
    const int cell_h = cell * 14 / 10;
    int cells = 0;
    // Counts glyph widths plus a one-cell gap after each letter. The subtraction below drops the
    // trailing gap.
    for (char ch : word) cells += letters.at(std::string(1, ch)).width() + 1;
    cells -= 1;
    const int pad = 3;
    // The height holds seven glyph rows, and any row beyond that is clipped. The pad leaves room
    // for the rim, whose width is the same pad.
    Mask m(cells * cell + 2 * pad, 7 * cell_h + 2 * pad);
    int cx = 0;
    for (char ch : word) {
        const Canvas& g = letters.at(std::string(1, ch));
        for (int gy = 0; gy < g.height(); ++gy)
            for (int gx = 0; gx < g.width(); ++gx) {
                const Rgba c = g.get(gx, gy);
                if (c.a < 128) continue;
                const float x0 = static_cast<float>(pad + (cx + gx) * cell), y0 = static_cast<float>(pad + gy * cell_h);
                // White keeps the whole block. Red keeps the lower-right triangle, green the
                // lower-left and blue the upper-right; any other opaque colour keeps the
                // upper-left.
                const float x1 = x0 + static_cast<float>(cell), y1 = y0 + static_cast<float>(cell_h);
                // Which half of a slanted block stays, by its palette colour.
                if (c == rgb(255, 255, 255)) m.rect(x0, y0, x1 - x0, y1 - y0, 1);
                else if (c == rgb(255, 0, 0)) m.polygon({{x1, y0}, {x1, y1}, {x0, y1}}, 1);
                else if (c == rgb(0, 255, 0)) m.polygon({{x0, y0}, {x1, y1}, {x0, y1}}, 1);
                else if (c == rgb(0, 0, 255)) m.polygon({{x0, y0}, {x1, y0}, {x1, y1}}, 1);
                else m.polygon({{x0, y0}, {x1, y0}, {x0, y1}}, 1);
            }
        // Advance by the glyph's width plus one gap cell, matching the width count above.
        cx += g.width() + 1;
    }
    return m.render_chrome(top, bottom, rim, pad);
}

}  // namespace assets::skyraid
