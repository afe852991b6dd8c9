// The maker-logo splash inside Skyraid's real start-up, left to run to its
// end: the music has begun before its first frame and plays on into the
// title menu, and the logo stands over the game's backdrop in its dark tint.
#include <cstdlib>
#include <string>
#include <vector>

#include "harness.h"
#include "skyraid/stars.h"

using namespace skyraid;
namespace pt = platform::testing;

namespace {

// The left edge of the screen with the small moon, clear of the logo
// (370x128 about (320, 215)), the score line, the title and the menu.
constexpr int kLeft = 0, kTop = 100, kRight = 110, kBottom = 440;

std::vector<unsigned> grab() {
    std::vector<unsigned> px;
    for (int y = kTop; y <= kBottom; ++y)
        for (int x = kLeft; x <= kRight; ++x) px.push_back(pt::ReadPixel(x, y));
    return px;
}
// Whether a star's picture (13x13, with its glow) may cover the pixel.
bool near_a_star(int x, int y) {
    for (const auto& s : stars)
        if (std::abs(x - s->x - 6) <= 14 && std::abs(y - s->y - 6) <= 14) return true;
    return false;
}
int channel(unsigned p, int shift) { return static_cast<int>(p >> shift & 0xff); }

}  // namespace

TEST(SkyraidSplash, RunsToItsEndOverTheDarkBackdropWithTheMusicFromItsFirstFrame) {
    SkyraidHarness h(true);
    h.copy_game_sounds();
    long shown = 0;
    int music_cues_at_first = -1;
    bool playing_at_first = false;
    std::vector<unsigned> first;
    h.on_frame([&](long) {
        if (++shown != 1) return;
        music_cues_at_first = SkyraidHarness::cues_of("zarvex.ogg");
        playing_at_first = music_channel.Playing() == 1;
        first = grab();
    });
    h.start();
    h.on_frame(nullptr);
    EXPECT_EQ(shown, 326) << "the whole 2D splash, not cut short";
    EXPECT_EQ(music_cues_at_first, 1);
    EXPECT_TRUE(playing_at_first);
    ASSERT_EQ(game_state, kStateTitle);
    EXPECT_EQ(SkyraidHarness::cues_of("zarvex.ogg"), 1) << "started once, in the splash";
    EXPECT_TRUE(music_channel.Playing() == 1) << "and playing on into the title menu";

    // The title menu draws the same backdrop in its light tint, (150, 150,
    // 200) against the splash's (70, 70, 120); the stars, alike in both, are left out.
    h.frame();
    const std::vector<unsigned> title = grab();
    ASSERT_EQ(first.size(), title.size());
    int compared = 0, matching = 0;
    for (std::size_t i = 0; i < title.size(); ++i) {
        const int x = kLeft + static_cast<int>(i) % (kRight - kLeft + 1);
        const int y = kTop + static_cast<int>(i) / (kRight - kLeft + 1);
        if (near_a_star(x, y)) continue;
        const int r = channel(title[i], 16), b = channel(title[i], 0);
        if (r < 20 || b < 30) continue;
        ++compared;
        const bool dark = std::abs(channel(first[i], 16) - r * 70 / 150) <= 2 &&
                          std::abs(channel(first[i], 0) - b * 120 / 200) <= 2;
        matching += dark;
    }
    EXPECT_GT(compared, 500) << "the edge shows the backdrop";
    EXPECT_EQ(matching, compared) << "the splash shows it darker by the tint";
}

// The splash's first frame, which starts the music, does not wait for the
// blank images: they are made before the window shows, blank as ever.
TEST(SkyraidSplash, BlankImagesAreMadeBeforeTheWindowShows) {
    SkyraidHarness h(true);
    int windows = 0;
    std::vector<bool> made;
    pt::SetWindowShownHook([&] {
        ++windows;
        for (const auto* img : {&img_title_text, &img_sprites, &img_shots, &img_small, &img_shield, &img_formation,
                                &img_strip, &img_screen})
            made.push_back(static_cast<bool>(*img));
    });
    h.start_past_splash();
    pt::SetWindowShownHook(nullptr);
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(made, std::vector<bool>(8, true));
    EXPECT_EQ(platform::ReadImagePixel(img_screen, 320, 240, 0), 0u);
}
