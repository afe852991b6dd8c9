// The front-end's generated pictures and sounds, decoded back: sizes, the
// console skin's opening over the screens and its solid button deck, the
// backdrop filling the screen, and the six sounds fitting their roles.
#include <gtest/gtest.h>

#include <cmath>

#include "decode.h"

using namespace asset_test;

namespace {

const std::string kDir = kGenerated + "/frontend/";

struct Rect {
    const char* what;
    int left, top, right, bottom;  // inclusive
};

// How many pixels of a rectangle (clipped to the picture) are opaque, and
// how many there are.
std::pair<int, int> opaque_in(const Picture& p, const Rect& r) {
    int opaque = 0, all = 0;
    for (int y = std::max(r.top, 0); y <= std::min(r.bottom, p.height - 1); ++y)
        for (int x = std::max(r.left, 0); x <= std::min(r.right, p.width - 1); ++x) {
            ++all;
            opaque += p.opaque(x, y);
        }
    return {opaque, all};
}

}  // namespace

TEST(FrontendPictures, Sizes) {
    expect_sizes(kDir, {
        {"graphx/arcade.png", 640, 480},
        {"graphx/arcadebkdrop.png", 640, 480},
        {"icon.png", 64, 64},
    });
    // The logo of the splash stands whole on the screen about (320, 220).
    Picture logo = read_png(kDir + "graphx/bnlogo.png");
    ASSERT_TRUE(logo.ok());
    EXPECT_LE(logo.width, 600);
    EXPECT_LE(logo.height, 400);
    EXPECT_GT(opaque_in(logo, {"logo", 0, 0, logo.width - 1, logo.height - 1}).first, logo.width * logo.height / 5);
}

// Every screen is drawn under the skin: its opening lets them all through
// (the carousel's three screenshot frames, the title and score lines, the
// notice, the menu's rows), while the button deck and the game select
// caption, drawn over, are solid.
TEST(FrontendPictures, TheSkinShowsTheScreensThroughItsOpening) {
    Picture skin = read_png(kDir + "graphx/arcade.png");
    ASSERT_TRUE(skin.ok());
    const Rect see_through[] = {
        {"centred screenshot frame", 218, 185, 422, 339},
        {"left neighbour (on screen)", 30, 185, 162, 339},
        {"right neighbour (on screen)", 478, 185, 610, 339},
        {"game title line", 200, 146, 440, 170},
        {"top score line", 150, 350, 490, 372},
        {"no-games notice and link", 80, 180, 560, 252},
        {"main menu rows", 150, 170, 490, 380},
    };
    for (const Rect& r : see_through) EXPECT_EQ(opaque_in(skin, r).first, 0) << r.what;
    const Rect solid[] = {
        {"button bar", 268, 402, 614, 460},
        {"game select caption", 22, 404, 242, 434},
        {"marquee", 0, 0, 639, 95},
    };
    for (const Rect& r : solid) {
        const auto [opaque, all] = opaque_in(skin, r);
        EXPECT_GE(opaque, all * 9 / 10) << r.what;
    }
}

// The backdrop covers the whole screen (nothing black, which the masked
// loading would make see-through, and no transparency) and is neither
// blank nor glaring.
TEST(FrontendPictures, TheBackdropFillsTheScreen) {
    Picture p = read_png(kDir + "graphx/arcadebkdrop.png");
    ASSERT_TRUE(p.ok());
    int holes = 0;
    double level = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            holes += !p.opaque(x, y);
            const uint8_t* c = p.at(x, y);
            level += (c[0] + c[1] + c[2]) / 3.0;
        }
    level /= p.width * p.height;
    EXPECT_LT(holes, p.width * p.height / 100);
    EXPECT_GT(level, 20.0);
    EXPECT_LT(level, 200.0);
}

TEST(FrontendSounds, EachDecodesAndFitsItsRole) {
    for (const SoundRole& c : std::initializer_list<SoundRole>{
        {"click_button", 0.03f, 0.4f}, {"game_select", 0.05f, 0.6f}, {"abort_error", 0.1f, 1.0f},
        {"alert_open", 0.2f, 1.5f},    {"bn_intro", 0.5f, 6.0f},     {"bn_arcade1", 16.0f, 180.0f},
    }) {
        expect_fits(kDir + "Config/" + std::string(c.name) + ".ogg", c, 0.03f);
    }
    // The music loops for as long as the arcade runs: its end joins its
    // start without a jump.
    expect_seamless_loop(read_ogg(kDir + "Config/bn_arcade1.ogg"), "bn_arcade1");
}
