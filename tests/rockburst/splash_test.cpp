// The maker-logo splash inside Rockburst's real start-up, left to run to its
// end: the game's own scene under a dark veil below the logo, with grey
// scan lines over it only while 3D is off.
#include <cstdlib>
#include <vector>

#include "harness.h"

using namespace rockburst;
namespace pt = platform::testing;

namespace {

// The left edge of the scene, clear of the logo (370x128 about (320, 215)),
// the score line, the title (a picture in 2D, large text in 3D) and the
// menu.
constexpr int kLeft = 0, kTop = 40, kRight = 75, kBottom = 440;

std::vector<unsigned> grab() {
    std::vector<unsigned> px;
    for (int y = kTop; y <= kBottom; ++y)
        for (int x = kLeft; x <= kRight; ++x) px.push_back(pt::ReadPixel(x, y));
    return px;
}
unsigned at(const std::vector<unsigned>& px, int x, int y) {
    return px[static_cast<std::size_t>((y - kTop) * (kRight - kLeft + 1) + (x - kLeft))];
}
int red(unsigned p) { return static_cast<int>(p >> 16 & 0xff); }
int green(unsigned p) { return static_cast<int>(p >> 8 & 0xff); }
int blue(unsigned p) { return static_cast<int>(p & 0xff); }

// The veil: (0, 0, 5) at 70 % over the scene.
bool veiled(unsigned splash, unsigned scene) {
    auto near = [](int got, float want) { return std::abs(static_cast<float>(got) - want) <= 2.0f; };
    return near(red(splash), 0.3f * static_cast<float>(red(scene))) &&
           near(green(splash), 0.3f * static_cast<float>(green(scene))) &&
           near(blue(splash), 0.3f * static_cast<float>(blue(scene)) + 3.5f);
}

}  // namespace

TEST(RockburstSplash, RunsToItsEndOverTheVeiledSceneWithScanLinesOnlyWith3DOff) {
    struct Case {
        int mode;
        long frames;
    };
    for (const Case& c : {Case{0, 326}, Case{2, 351}}) {
        SCOPED_TRACE("3D mode " + std::to_string(c.mode));
        RockburstHarness h;
        h.write_ints("data/anaglyph3d.dat", {c.mode});
        long shown = 0;
        std::vector<unsigned> first;
        int grey_lines = 0, odd_lines = 0;  // rows 1, 3 ... 149 and 281 ... 479
        h.on_frame([&](long) {
            if (++shown != 1) return;
            first = grab();
            for (int y = 1; y < 480; y += 2) {
                if (y > 150 && y < 280) continue;  // the logo's rows
                ++odd_lines;
                int grey = 0;
                for (int x = 0; x < 640; ++x) grey += pt::ReadPixel(x, y) == 0x0a0a0au;
                grey_lines += grey == 640;
            }
        });
        h.start();
        h.on_frame(nullptr);
        EXPECT_EQ(shown, c.frames) << "the whole splash, not cut short";
        EXPECT_EQ(shell::quit_flag, 0);
        ASSERT_EQ(game_state, kStateMenu);

        // The title menu's first frame shows the same scene unveiled (the
        // stars never move).
        h.frame();
        const std::vector<unsigned> scene = grab();
        ASSERT_EQ(first.size(), scene.size());
        int bright = 0;
        for (int y = kTop; y <= kBottom; ++y) {
            // With 3D off the odd rows are scan lines in both frames.
            if (c.mode == 0 && y % 2 == 1) continue;
            for (int x = kLeft; x <= kRight; ++x) {
                const unsigned s = at(first, x, y), m = at(scene, x, y);
                if (red(m) + green(m) > 60) ++bright;
                ASSERT_TRUE(veiled(s, m)) << std::hex << "splash " << s << " scene " << m << std::dec << " at (" << x
                                          << ", " << y << ")";
            }
        }
        EXPECT_GT(bright, 300) << "the edge shows the scene, not an empty screen";

        ASSERT_GT(odd_lines, 0);
        EXPECT_EQ(grey_lines, c.mode == 0 ? odd_lines : 0) << "grey-10 scan lines on every odd row only with 3D off";
    }
}
