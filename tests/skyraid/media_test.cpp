// Media: the frames grabbed out of the sprite sheet, the shapes the
// collisions rest on, the star field, the score line and the grabs of the
// start-up.
#include "support/build_paths.h"
#include <algorithm>
#include <string>
#include <vector>

#include "harness.h"
#include "shell/score.h"
#include "skyraid/media.h"
#include "skyraid/sheet.h"
#include "skyraid/stars.h"

using namespace skyraid;
namespace pt = platform::testing;

namespace {

// A pixel counts as opaque when its top byte, the alpha, is at least 0x80. So alpha 0x7f reads as
// transparent and 0x80 as opaque.
bool opaque(unsigned argb) { return (argb >> 24) >= 0x80; }

// The width and height of an opaque bounding box. 0 by 0 stands for a frame with no opaque pixel
// at all.
struct Box {
    int w = 0, h = 0;
};

// The size of the opaque part of one frame.
Box visible(const platform::TImage& img, int frame) {
    // The minimums start at 1<<20, far beyond any image coordinate, and the maximums start at -1,
    // so the first opaque pixel found sets all four bounds.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    for (int y = 0; y < platform::GetImageHeight(img); ++y)
        for (int x = 0; x < platform::GetImageWidth(img); ++x)
            if (opaque(platform::ReadImagePixel(img, x, y, frame))) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // If x1 is still -1, no pixel was opaque and the box is empty rather than negative. Otherwise
    // the bounds are inclusive: opaque columns 10 to 14 give a width of 5.
    return x1 < 0 ? Box{} : Box{x1 - x0 + 1, y1 - y0 + 1};
}

// Whether any pixel of the back-buffer box differs from black.
bool lit(int x0, int y0, int x1, int y1) {
    // Both ends are inclusive, so the box 8..22 covers 15 columns.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (pt::ReadPixel(x, y) != 0) return true;
    return false;
}

}  // namespace

// Every frame is the sheet's rectangle at its place, pixel for pixel.
TEST(SkyraidMedia, SheetCutsGiveTheExactFrames) {
    SkyraidHarness h(true);
    h.start_past_splash();
    const std::string path = std::string(brindle_test::build_dir()) + "/generated/skyraid/graphx/sk3D_sprites.png";
    // The sheet is loaded straight from the build directory, not through the game, so the game's
    // grabbed frames can be compared against it.
    const platform::TImage sheet = platform::LoadImageResource(path, platform::kMasked);
    ASSERT_TRUE(sheet) << path;
    ASSERT_EQ(platform::GetImageWidth(sheet), sheet::kWidth);
    ASSERT_EQ(platform::GetImageHeight(sheet), sheet::kHeight);
    // The x position depends on the frame index because the frames of a strip lie side by side on
    // the sheet. All frames of one cut share a single y.
    struct Cut {
        const char* what;
        platform::TImage img;
        int frames, w, h;
        int (*x)(int);
        int y;
    };
    const Cut cuts[] = {
        {"sprites", img_sprites, 11, 50, 26, [](int i) { return sheet::sprite_x(i); }, sheet::kSpriteY},
        {"shots", img_shots, 6, 12, 28, [](int i) { return sheet::shot_x(i); }, sheet::kShotY},
        {"star and particle", img_small, 2, 13, 13, [](int i) { return sheet::small_x(i); }, sheet::kSmallY},
        {"shield", img_shield, 1, 100, 70, [](int) { return sheet::kShieldX; }, sheet::kShieldY},
        {"3D title", img_title_text, 1, 454, 128, [](int) { return sheet::kTitleTextX; }, sheet::kTitleTextY},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(platform::GetImageWidth(c.img), c.w);
        ASSERT_EQ(platform::GetImageHeight(c.img), c.h);
        for (int f = 0; f < c.frames; ++f) {
            int differ = 0, shown = 0;
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    // The sheet is read as a single image, while the grabbed image is read at
                    // frame f.
                    const unsigned want = platform::ReadImagePixel(sheet, c.x(f) + x, c.y + y);
                    const unsigned got = platform::ReadImagePixel(c.img, x, y, f);
                    // A pixel counts as different when the two images disagree on opacity, or when
                    // both are opaque and their RGB differs. The colour of transparent pixels is
                    // ignored.
                    if (opaque(want) != opaque(got) || (opaque(want) && (want & 0xffffff) != (got & 0xffffff))) ++differ;
                    if (opaque(got)) ++shown;
                }
            EXPECT_EQ(differ, 0) << "frame " << f;
            // Requiring more than 20 opaque pixels keeps an empty grab of an empty sheet area from
            // passing as a match.
            EXPECT_GT(shown, 20) << "frame " << f;
        }
    }
}

// The opaque shapes the pixel-exact collisions and the shield holes use.
TEST(SkyraidMedia, FramesHaveTheirVisibleSizes) {
    SkyraidHarness h(true);
    h.start_past_splash();
    struct Shape {
        const char* what;
        platform::TImage img;
        int frame, w, h;
    };
    // The visible sizes can be smaller than the frame sizes of the cuts. The cannon, for example,
    // is 37 px wide inside a 50-px frame.
    const Shape shapes[] = {
        {"cannon", img_sprites, 0, 37, 25},       {"row 3-4 invader", img_sprites, 1, 37, 25},
        {"row 3-4 invader step", img_sprites, 2, 37, 25}, {"row 1-2 invader", img_sprites, 3, 34, 25},
        {"row 1-2 invader step", img_sprites, 4, 34, 25}, {"row 0 invader", img_sprites, 5, 25, 25},
        {"row 0 invader step", img_sprites, 6, 25, 25},   {"UFO", img_sprites, 7, 49, 21},
        {"UFO step 4", img_sprites, 10, 49, 21},  {"invader shot", img_shots, 4, 10, 24},
        {"invader shot step", img_shots, 5, 10, 24}, {"star", img_small, 0, 13, 13},
        {"particle", img_small, 1, 11, 11},       {"shield", img_shield, 0, 82, 68},
    };
    for (const Shape& s : shapes) {
        const Box b = visible(s.img, s.frame);
        EXPECT_EQ(b.w, s.w) << s.what;
        EXPECT_EQ(b.h, s.h) << s.what;
    }
    // The player-shot frames are only checked against a range, whose upper limits are the 12x28
    // frame size.
    for (int f = 0; f < 4; ++f) {
        const Box b = visible(img_shots, f);
        EXPECT_TRUE(b.w >= 6 && b.w <= 12 && b.h >= 21 && b.h <= 28) << "player shot frame " << f << ": " << b.w << "x" << b.h;
    }
}

// The stars come before the random numbers are seeded: the same sky at
// every start, whatever the clock.
TEST(SkyraidMedia, TheStarFieldIsTheSameAtEveryStart) {
    std::vector<int> first;
    for (int run = 0; run < 2; ++run) {
        SkyraidHarness h(true);
        // Each run moves the clock by a different amount first (12345, then 24690). A sky drawn
        // from clock-seeded random numbers would therefore differ between the runs.
        pt::AdvanceClock(12345 * (run + 1));
        h.start_past_splash();
        std::vector<int> sky;
        for (const auto& s : stars) {
            EXPECT_GE(s->x, 14);
            EXPECT_LE(s->x, 625);
            EXPECT_GE(s->y, 30);
            EXPECT_LE(s->y, 399);
            EXPECT_GE(s->distance, -4);
            EXPECT_LE(s->distance, -1);
            // Each star is stored as an x, y, distance triple, so the comparison also checks the
            // order of the stars.
            sky.insert(sky.end(), {s->x, s->y, s->distance});
        }
        if (run == 0) {
            first = sky;
        } else {
            EXPECT_EQ(sky, first);
        }
    }
}

// Spare cannons: lives - 1 of them, in play only.
TEST(SkyraidScoreLine, SpareCannonsShowInPlayOnly) {
    SkyraidHarness h(true);
    h.start_past_splash();
    h.start_game();
    struct Case {
        int state, lives;
        bool first, second;
    };
    // The number of spares is lives - 1: with 3 lives both slots are lit, with 2 only the first,
    // with 1 none. In every state other than play, no slot is lit whatever the lives.
    const Case cases[] = {
        {kStatePlay, 3, true, true}, {kStatePlay, 2, true, false}, {kStatePlay, 1, false, false},
        {kStateTitle, 3, false, false}, {kStatePause, 3, false, false}, {kStateGameOver, 3, false, false},
    };
    for (const Case& c : cases) {
        game_state = c.state;
        player->lives = c.lives;
        // The back buffer is cleared before each draw so that lit() sees only this case's score
        // line.
        platform::ClearBackBuffer();
        draw_hud();
        // The two spare-cannon slots cover x 8–22 and x 33–47 on rows 464–476.
        EXPECT_EQ(lit(8, 464, 22, 476), c.first) << c.state << " " << c.lives;
        EXPECT_EQ(lit(33, 464, 47, 476), c.second) << c.state << " " << c.lives;
    }
}

// Every text the game shows fits the screen where it stands.
TEST(SkyraidScoreLine, EveryTextFitsTheScreen) {
    SkyraidHarness h(true);
    h.start_past_splash();
    const std::pair<std::string, float> texts[] = {
        {"Bonus: 2250 - Get Ready!", 2.0f}, {"SoundFX Volume: Max", 1.5f}, {"3D Graphics: R\\C", 1.5f},
        {"Quit This Game", 1.5f}, {"Game Over", 3.0f}, {version_line, 1.0f},
    };
    for (const auto& [text, scale] : texts)
        EXPECT_LE(static_cast<float>(platform::MeasureTextWidth(text)) * scale, 630.0f) << text;
    const int score = platform::MeasureTextWidth(shell::score_text("Score: ", 99999));
    const int best = platform::MeasureTextWidth(shell::score_text("Best: ", 99999));
    const int stage = platform::MeasureTextWidth(shell::score_text("Stage: ", 99));
    // The score is left-aligned at x 2, the best score is centred on 320, and the stage is
    // right-aligned to end at 638. These checks use the widest values, 99999 and 99, to make sure
    // the three do not overlap.
    EXPECT_LT(2 + score, 320 - best / 2) << "score and best apart";
    EXPECT_LT(320 + best / 2, 638 - stage) << "best and stage apart";
}

// At start-up the frames are grabbed and the strip is built; "Start Game"
// builds a fresh strip and grabs the warp-in picture of the formation.
TEST(SkyraidMedia, StartUpAndStartGameGrabTheirPictures) {
    SkyraidHarness h(true);
    h.start_past_splash();
    // 560 - 79 + 1 = 482.
    EXPECT_EQ(visible(img_strip, 0).w, 482) << "three shields, from x 79 to 560";
    EXPECT_EQ(visible(img_formation, 0).w, 0) << "no formation before the first game";
    h.start_game();
    ASSERT_EQ(game_state, kStatePlay);
    const Box formation = visible(img_formation, 0);
    // The columns run from 70 - 19 = 51 to 565 + 17 = 582, giving a width of 532.
    EXPECT_EQ(formation.w, (565 + 17) - (70 - 19) + 1) << "ten columns, 70 to 565, the widest kind 37 px";
    // 222 - 77 = 145 rows.
    EXPECT_EQ(formation.h, 210 + 12 - (90 - 13)) << "five rows, the top row's crowns included";
    // Starting a game rebuilds the strip, and the rebuilt strip has the same width as the one
    // built at start-up.
    EXPECT_EQ(visible(img_strip, 0).w, 482);
}
