// Skyraid's generated pictures and sounds, decoded back: sizes, the 3D
// title's greys, the backdrop's darkness, info.dat, every effect, and the
// two loops joining without a click.
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include "decode.h"

using namespace asset_test;

namespace {

const std::string kDir = kGenerated + "/skyraid/";

double mean_level(const Picture& p, int x0, int y0, int w, int h) {
    double s = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) s += (p.at(x, y)[0] + p.at(x, y)[1] + p.at(x, y)[2]) / 3.0;
    return s / (w * h);
}

}  // namespace

TEST(SkyraidPictures, Sizes) {
    expect_sizes(kDir, {
        {"graphx/sk3D_sprites.png", 614, 249}, {"graphx/skcl_title.png", 414, 173},
        {"graphx/skcl_bkdrop.png", 640, 480},  {"data/screenshot.png", 200, 150},
        {"icon.png", 64, 64},
    });
}

// The 3D modes tint the title with the eye colours: it holds greys only,
// and covers much of its rectangle.
TEST(SkyraidPictures, TheTitleFor3DIsGrey) {
    Picture p = read_png(kDir + "graphx/sk3D_sprites.png");
    ASSERT_TRUE(p.ok());
    int shown = 0, coloured = 0;
    for (int y = 38; y < 38 + 128; ++y)
        for (int x = 115; x < 115 + 454; ++x) {
            if (!p.opaque(x, y)) continue;
            ++shown;
            const uint8_t* c = p.at(x, y);
            if (c[0] != c[1] || c[1] != c[2]) ++coloured;
        }
    EXPECT_EQ(coloured, 0);
    EXPECT_GT(shown, 454 * 128 / 5);
}

TEST(SkyraidPictures, BackdropIsDarkAndScreenshotIsNot) {
    Picture bg = read_png(kDir + "graphx/skcl_bkdrop.png");
    ASSERT_TRUE(bg.ok());
    const double sky = mean_level(bg, 0, 30, 640, 400);
    EXPECT_LT(sky, 50.0) << "the sprites must stand out against it";
    EXPECT_GT(sky, 4.0);
    Picture shot = read_png(kDir + "data/screenshot.png");
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(mean_level(shot, 0, 0, 200, 150), 15.0);
}

TEST(SkyraidFiles, InfoDatHasThreeCrLfLines) {
    std::ifstream in(kDir + "data/info.dat", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "Skyraid\r\ngames/skyraid.html\r\nSkyraid\r\n");
}

TEST(SkyraidSounds, EffectsFitTheirRoles) {
    for (const SoundRole& c : std::initializer_list<SoundRole>{
        {"shoot", 0.05f, 0.3f},   {"warpin", 0.8f, 2.0f},   {"alienhit", 0.1f, 0.5f},
        {"thud", 0.05f, 0.4f},    {"explode", 0.8f, 2.0f},  {"hiscore", 0.3f, 1.0f},
        {"ufohit", 0.4f, 1.2f},   {"blockhit", 0.4f, 1.2f}, {"rebirth", 0.4f, 1.2f},
    }) {
        const Sound s = expect_fits(kDir + "data/" + std::string(c.name) + ".ogg", c, 0.04f);
        if (!s.ok()) continue;
        EXPECT_LT(std::fabs(s.samples.front()), 0.05f) << c.name;
        EXPECT_LT(std::fabs(s.samples.back()), 0.05f) << c.name;
    }
}

// The UFO's hum and the music repeat for as long as they play: their ends
// join their starts without a jump.
TEST(SkyraidSounds, LoopsJoinWithoutAClick) {
    for (const char* name : {"ufoloop", "zarvex"}) expect_seamless_loop(read_ogg(kDir + "data/" + name + ".ogg"), name);
    EXPECT_GT(read_ogg(kDir + "data/zarvex.ogg").seconds(), 16.0f);
}
