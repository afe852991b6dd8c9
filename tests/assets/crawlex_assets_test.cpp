// Crawlex's generated pictures and sounds, decoded back: the sheet's frames
// where the game cuts them, the hit shapes its collisions rely on, the
// sizes of the other pictures, info.dat, and every sound.
#include "support/build_paths.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include "decode.h"

using namespace asset_test;

namespace {

const std::string kDir = kGenerated + "/crawlex/";

Picture sheet() {
    static Picture pic = read_png(kDir + "graphx/crawlex_01.png");
    return pic;
}

// A cell of the sheet: frame i of a row.
struct Cell { int x, y, w, h; };
Cell tile(int i) { return {1 + 11 * i, 1, 10, 10}; }
Cell insect(int i) { return {1 + 21 * i, 14, 20, 20}; }
const Cell kLogo{1, 37, 266, 98};

int opaque_count(const Picture& p, Cell c) {
    int n = 0;
    for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x; x < c.x + c.w; ++x) n += p.opaque(x, y);
    return n;
}

TEST(CrawlexSheet, SizeAndEveryFrameInsideItsCell) {
    Picture p = sheet();
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p.width, 410);
    ASSERT_EQ(p.height, 139);
    std::vector<Cell> cells;
    for (int i = 0; i < 31; ++i) cells.push_back(tile(i));
    for (int i = 0; i < 12; ++i) cells.push_back(insect(i));
    cells.push_back(kLogo);
    for (size_t k = 0; k < cells.size(); ++k) EXPECT_GT(opaque_count(p, cells[k]), 3) << "cell " << k << " is empty";
    EXPECT_GT(opaque_count(p, kLogo), 266 * 98 / 5);
    // Nothing outside the cells: every frame lies wholly where it is cut.
    int stray = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            bool in_cell = false;
            for (const Cell& c : cells) in_cell = in_cell || (x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h);
            if (!in_cell && p.opaque(x, y)) ++stray;
        }
    EXPECT_EQ(stray, 0);
}

TEST(CrawlexSheet, SpritesAreWhiteAndGreys) {
    // The game tints every sprite by colour multiply, so the sheet holds no hue.
    Picture p = sheet();
    ASSERT_TRUE(p.ok());
    int coloured = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const uint8_t* c = p.at(x, y);
            if (p.opaque(x, y) && (c[0] != c[1] || c[1] != c[2])) ++coloured;
        }
    EXPECT_EQ(coloured, 0);
}

// The opaque shapes the collisions rely on, row by row ('#' opaque, '.'
// see-through, '?' either).
struct Shape { const char* what; int frame; const char* rows[10]; };

const Shape kShapes[] = {
    {"insect hit box (left border edge)", 0,
     {"##########", "##########", "##########", "##########", "##########",
      "##########", "##########", "##########", "##########", "##########"}},
    {"ship", 8,
     {"....##....", "....##....", "??????????", "??????????", ".########.",
      ".########.", ".########.", ".########.", "..######..", "...####..."}},
    {"shot", 10,
     {"...####...", "...####...", "...####...", "..........", "...####...",
      "...####...", "..........", "....##....", "..........", "....##...."}},
    {"mushroom silhouette", 25,
     {"...####...", "..######..", ".########.", "##########", "##########",
      "##########", "...####...", "...####...", "...####...", "...####..."}},
    {"crawler body", 28,
     {"..........", "...####...", "..######..", ".########.", ".########.",
      ".########.", ".########.", "..######..", "...####...", ".........."}},
};

TEST(CrawlexSheet, HitShapesAreExact) {
    Picture p = sheet();
    ASSERT_TRUE(p.ok());
    for (const Shape& s : kShapes) {
        Cell c = tile(s.frame);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                char want = s.rows[y][x];
                if (want == '?') continue;
                EXPECT_EQ(p.opaque(c.x + x, c.y + y), want == '#') << s.what << " at (" << x << ", " << y << ")";
            }
    }
}

TEST(CrawlexSheet, ShipStaysBrightUnderEveryColourPair) {
    // The ship is drawn as tile 8 in one tint with tile 9 over it in
    // another. Tints multiply the greys, so a ship shaded mostly in mid
    // greys all but vanishes on the dark field under blue: under every pair
    // of distinct tints most of the ship must keep a bright channel.
    const uint8_t tints[5][3] = {{196, 2, 2}, {43, 230, 0}, {0, 6, 230}, {196, 2, 153}, {255, 252, 5}};
    Picture p = sheet();
    ASSERT_TRUE(p.ok());
    const Cell body = tile(8), trim = tile(9);
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b) {
            if (a == b) continue;
            int bright = 0;
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 10; ++x) {
                    const uint8_t* tint = nullptr;
                    const uint8_t* c = nullptr;
                    if (p.opaque(trim.x + x, trim.y + y)) tint = tints[b], c = p.at(trim.x + x, trim.y + y);
                    else if (p.opaque(body.x + x, body.y + y)) tint = tints[a], c = p.at(body.x + x, body.y + y);
                    if (!c) continue;
                    int top = 0;
                    for (int k = 0; k < 3; ++k) top = std::max(top, c[k] * tint[k] / 255);
                    bright += top >= 150;
                }
            EXPECT_GE(bright, 45) << "tints " << a + 1 << " and " << b + 1;
        }
}

TEST(CrawlexSheet, MushroomShrinksWithDamage) {
    // Each hit leaves less of the mushroom to see; the last step is small.
    Picture p = sheet();
    ASSERT_TRUE(p.ok());
    int last = 1000;
    for (int step = 0; step < 7; ++step) {
        Cell a = tile(11 + step), b = tile(18 + step);
        int n = 0;  // pixels of either layer
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) n += p.opaque(a.x + x, a.y + y) || p.opaque(b.x + x, b.y + y);
        EXPECT_LT(n, last) << "damage step " << step;
        last = n;
    }
    EXPECT_LT(last, opaque_count(p, tile(25)) / 2);
    EXPECT_GT(last, 0);
}

TEST(CrawlexPictures, SizesAndShapes) {
    expect_sizes(kDir, {
        {"graphx/crawlex_bg.png", 640, 480},
        {"graphx/pointer.png", 18, 18},
        {"data/screenshot.png", 200, 150},
        {"icon.png", 64, 64},
    });
    Picture pointer = read_png(kDir + "graphx/pointer.png");
    ASSERT_TRUE(pointer.ok());
    EXPECT_TRUE(pointer.opaque(0, 0)) << "the pointer's tip is its top-left pixel";
    EXPECT_FALSE(pointer.opaque(17, 0));
    Picture logo = read_png(kDir + "graphx/bnlogo.png");
    ASSERT_TRUE(logo.ok());
    EXPECT_LE(logo.width, 420) << "the 3D splash must stay on screen";
    EXPECT_GT(logo.width, 100);
    EXPECT_GT(logo.height, 40);
}

TEST(CrawlexPictures, BackdropIsDarkAndScreenshotIsNot) {
    auto mean_level = [](const Picture& p, Cell c) {
        double s = 0;
        for (int y = c.y; y < c.y + c.h; ++y)
            for (int x = c.x; x < c.x + c.w; ++x) s += (p.at(x, y)[0] + p.at(x, y)[1] + p.at(x, y)[2]) / 3.0;
        return s / (c.w * c.h);
    };
    Picture bg = read_png(kDir + "graphx/crawlex_bg.png");
    ASSERT_TRUE(bg.ok());
    double field = mean_level(bg, {170, 25, 300, 430});
    EXPECT_LT(field, 60.0);  // tinted sprites must stand out against it
    EXPECT_GT(field, 5.0);
    Picture shot = read_png(kDir + "data/screenshot.png");
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(mean_level(shot, {0, 0, 200, 150}), 12.0);
}

TEST(CrawlexFiles, InfoDatHasThreeCrLfLines) {
    std::ifstream in(kDir + "data/info.dat", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "Crawlex\r\ngames/crawlex.html\r\nCrawlex\r\n");
}

TEST(CrawlexSounds, EffectsFitTheirRoles) {
    // Length bounds in seconds: shots short, jingles and blasts longer.
    for (const SoundRole& c : std::initializer_list<SoundRole>{
        {"p1shot", 0.05f, 0.3f}, {"p2shot", 0.05f, 0.3f}, {"thump", 0.05f, 0.3f},
        {"shroom", 0.03f, 0.2f}, {"bonus", 0.15f, 0.6f}, {"explode", 0.6f, 2.0f},
        {"x1life", 0.3f, 1.2f}, {"stage", 0.8f, 2.5f}, {"spider", 0.2f, 1.2f},
        {"scorpion", 0.2f, 1.2f}, {"flea", 0.3f, 1.5f}, {"mosquito", 0.3f, 1.5f},
    }) {
        const Sound s = expect_fits(kDir + "data/" + std::string(c.name) + ".ogg", c, 0.04f);
        if (!s.ok()) continue;
        // Faded in and out: no click at either end.
        EXPECT_LT(std::fabs(s.samples.front()), 0.05f) << c.name;
        EXPECT_LT(std::fabs(s.samples.back()), 0.05f) << c.name;
    }
}

// Share of a sound's energy above `hz`: the samples through a fourth-order
// high-pass (two second-order Butterworth sections).
float energy_share_above(const Sound& s, float hz) {
    const double w = 2.0 * M_PI * hz / s.rate, cw = std::cos(w), alpha = std::sin(w) / (2.0 * M_SQRT1_2);
    const double a0 = 1.0 + alpha;
    const double b0 = (1.0 + cw) / 2.0 / a0, b1 = -(1.0 + cw) / a0, b2 = b0;
    const double a1 = -2.0 * cw / a0, a2 = (1.0 - alpha) / a0;
    std::vector<double> x(s.samples.begin(), s.samples.end());
    for (int section = 0; section < 2; ++section) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = y;
        }
    }
    double all = 0, high = 0;
    for (size_t i = 0; i < x.size(); ++i) all += double(s.samples[i]) * s.samples[i], high += x[i] * x[i];
    return all > 0 ? static_cast<float>(high / all) : 0.0f;
}

TEST(CrawlexSounds, ThumpCarriesOnSmallSpeakers) {
    // Segment and mushroom hits and the menus' clicks all sound the thump;
    // laptop speakers give next to nothing below about 300 Hz, so most of
    // it must lie above that.
    Sound s = read_ogg(kDir + "data/thump.ogg");
    ASSERT_TRUE(s.ok());
    EXPECT_GT(energy_share_above(s, 300.0f), 0.4f);
    EXPECT_GT(energy_share_above(s, 1000.0f), 0.08f) << "no bright attack";
}

TEST(CrawlexSounds, MusicLoopsWithoutAClick) {
    Sound s = read_ogg(kDir + "data/crawlem.ogg");
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.rate, 44100);
    EXPECT_GT(s.seconds(), 8.0f);
    expect_seamless_loop(s, "crawlem");
}

TEST(CrawlexFiles, ArcadeFolderHasTheLooseFiles) {
    const std::string data = std::string(brindle_test::build_dir()) + "/arcade/Crawlex/data/";
    for (const char* f : {"info.dat", "screenshot.png", "crawlem.ogg", "flea.ogg", "p1shot.ogg", "p2shot.ogg",
                          "bonus.ogg", "shroom.ogg", "thump.ogg", "explode.ogg", "spider.ogg", "x1life.ogg",
                          "scorpion.ogg", "stage.ogg", "mosquito.ogg"}) {
        std::ifstream in(data + f, std::ios::binary);
        EXPECT_TRUE(in.good()) << f;
    }
}

}  // namespace
