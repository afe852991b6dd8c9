// Rockburst's generated pictures and sounds, decoded back: sizes, greys
// where the game tints a picture, shapes that fill their boxes the way the
// hit tests expect, the moon's curved horizon, info.dat, every effect, and
// the loops joining without a click.
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include "decode.h"

using namespace asset_test;

namespace {

const std::string kDir = kGenerated + "/rockburst/";

Picture load(const std::string& file) { return read_png(kDir + file); }

// The opaque pixels' bounding box.
struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};
Box opaque_box(const Picture& p) {
    Box b;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.opaque(x, y)) b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
    return b;
}

}  // namespace

TEST(RockburstPictures, Sizes) {
    expect_sizes(kDir, {
        {"graphx/rk3d_bkgr.png", 640, 480},   {"graphx/rk3d_ship.png", 31, 33},     {"graphx/rk3d_fire.png", 9, 14},
        {"graphx/rk3d_star.png", 28, 26},     {"graphx/rk3d_frag.png", 34, 26},     {"graphx/rk3d_ufo.png", 31, 14},
        {"graphx/rk3d_planet.png", 304, 178}, {"graphx/rk3d_moon.png", 511, 52},    {"graphx/rk3d_asteroid.png", 74, 73},
        {"graphx/rb3d_classic.png", 371, 31}, {"graphx/pointer_3d.png", 49, 46},    {"data/screenshot.png", 200, 150},
        {"icon.png", 64, 64},
    });
}

// The game tints these with a colour, or with the eye colours in 3D: they
// hold greys only. No opaque pixel of any sprite is black, which the game
// would see through.
TEST(RockburstPictures, TintedPicturesAreGreyAndNothingOpaqueIsBlack) {
    for (const char* file : {"graphx/rk3d_star.png", "graphx/rk3d_frag.png", "graphx/rk3d_planet.png",
                             "graphx/rk3d_moon.png", "graphx/pointer_3d.png"}) {
        Picture p = load(file);
        ASSERT_TRUE(p.ok()) << file;
        int lit = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const uint8_t* c = p.at(x, y);
                ASSERT_TRUE(c[0] == c[1] && c[1] == c[2]) << file << " at " << x << "," << y;
                lit += p.opaque(x, y);
            }
        EXPECT_GT(lit, p.width * p.height / 10) << file;
    }
    for (const char* file : {"graphx/rk3d_ship.png", "graphx/rk3d_fire.png", "graphx/rk3d_ufo.png",
                             "graphx/rk3d_asteroid.png", "graphx/rk3d_frag.png", "graphx/rb3d_classic.png",
                             "graphx/rk3d_moon.png"}) {
        Picture p = load(file);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.at(x, y)[3] >= 128) {
                    ASSERT_TRUE(p.opaque(x, y)) << file << " opaque black at " << x << "," << y;
                }
    }
}

// The hit boxes come from the picture sizes, so the shapes fill their
// pictures: a rock reaches every edge of its box, the ship points up from
// a nose in the middle, the UFO spans its width; their corners stay clear.
TEST(RockburstPictures, SpriteShapesFillTheirBoxes) {
    struct Case {
        const char* file;
        int margin;
    } cases[] = {{"graphx/rk3d_asteroid.png", 3}, {"graphx/rk3d_ship.png", 1}, {"graphx/rk3d_ufo.png", 1},
                 {"graphx/rk3d_frag.png", 2}};
    for (const Case& c : cases) {
        Picture p = load(c.file);
        const Box b = opaque_box(p);
        EXPECT_LE(b.x0, c.margin) << c.file;
        EXPECT_LE(b.y0, c.margin) << c.file;
        EXPECT_GE(b.x1, p.width - 1 - c.margin) << c.file;
        EXPECT_GE(b.y1, p.height - 1 - c.margin) << c.file;
        EXPECT_FALSE(p.opaque(0, 0) || p.opaque(p.width - 1, 0) || p.opaque(0, p.height - 1)) << c.file;
    }
    // The rock still fills most of its box, as a lumpy round shape.
    Picture rock = load("graphx/rk3d_asteroid.png");
    int filled = 0;
    for (int y = 0; y < rock.height; ++y)
        for (int x = 0; x < rock.width; ++x) filled += rock.opaque(x, y);
    EXPECT_GT(filled, rock.width * rock.height * 55 / 100);
    EXPECT_LT(filled, rock.width * rock.height * 80 / 100);
    // The ship's nose: the top opaque row lies in the middle.
    Picture ship = load("graphx/rk3d_ship.png");
    const Box sb = opaque_box(ship);
    for (int x = 0; x < ship.width; ++x)
        if (ship.opaque(x, sb.y0)) {
            EXPECT_NEAR(x, 15, 1);
        }
}

// The moon is the top of a large disc: its horizon is highest in the middle
// and falls towards both ends; below it, the surface is solid.
TEST(RockburstPictures, MoonHorizonCurves) {
    Picture moon = load("graphx/rk3d_moon.png");
    auto top = [&](int x) {
        for (int y = 0; y < moon.height; ++y)
            if (moon.opaque(x, y)) return y;
        return moon.height;
    };
    EXPECT_LT(top(255), 8);
    EXPECT_GT(top(5), top(100));
    EXPECT_GT(top(100), top(255));
    EXPECT_GT(top(505), top(400));
    EXPECT_LT(top(5), moon.height);
    for (int y = top(255); y < moon.height; ++y) EXPECT_TRUE(moon.opaque(255, y)) << y;
}

TEST(RockburstFiles, InfoDatHasThreeCrLfLines) {
    std::ifstream in(kDir + "data/info.dat", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "Rockburst\r\ngames/rockburst.html\r\nRockburst\r\n");
}

TEST(RockburstSounds, EffectsFitTheirRoles) {
    struct Case {
        const char* name;
        float min_s, max_s;
    } cases[] = {{"shoot", 0.05f, 0.3f}, {"astrohit", 0.2f, 1.0f}, {"stage", 0.6f, 2.0f},
                 {"bonus", 0.3f, 1.5f},  {"cloak", 0.3f, 1.2f},    {"thrust", 0.2f, 1.0f}};
    for (const Case& c : cases) {
        Sound s = read_ogg(kDir + "data/" + c.name + ".ogg");
        ASSERT_TRUE(s.ok()) << c.name;
        EXPECT_EQ(s.channels, 1) << c.name;
        EXPECT_GE(s.seconds(), c.min_s) << c.name;
        EXPECT_LE(s.seconds(), c.max_s) << c.name;
        EXPECT_GT(s.rms(), 0.03f) << c.name;
        EXPECT_LE(dbfs(s.peak()), kPeakCeilingDb) << c.name;
        EXPECT_LT(std::fabs(s.mean()), 0.02f) << c.name;
        // Each starts and ends in silence: no click when it is cut in or ends.
        EXPECT_LT(std::fabs(s.samples.front()), 0.05f) << c.name;
        EXPECT_LT(std::fabs(s.samples.back()), 0.05f) << c.name;
    }
}

// The UFO's warble and the two tracks repeat for as long as they play: their
// ends join their starts without a jump.
TEST(RockburstSounds, LoopsJoinWithoutAClick) {
    for (const char* name : {"ufoloop", "t_track", "p_track"})
        expect_seamless_loop(read_ogg(kDir + "data/" + name + ".ogg"), name);
    EXPECT_GT(read_ogg(kDir + "data/t_track.ogg").seconds(), 15.0f);
    EXPECT_GT(read_ogg(kDir + "data/p_track.ogg").seconds(), 15.0f);
}
