// Media loading (the sprite-sheet cuts), the playfield and the score line.
#include "support/build_paths.h"
#include <algorithm>
#include <string>
#include <utility>

#include "crawlex/globals.h"
#include "crawlex/media.h"
#include "crawlex/player.h"
#include "harness.h"
#include "platform/platform.h"
#include "shell/bndraw.h"

using namespace crawlex;

namespace {

bool opaque(unsigned argb) { return (argb >> 24) >= 0x80; }

// Whether any pixel of the back-buffer box differs from black.
bool lit(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (platform::testing::ReadPixel(x, y) != 0) return true;
    return false;
}

// The score line alone over a black screen, in 2D.
void draw_score_line_only() {
    mode_3d = 0;
    holo = 0;
    platform::ClearBackBuffer();
    draw_hud();
}

}  // namespace

// Every frame of the tiles, the insects and the logo is the sheet's
// rectangle at its place.
TEST(CrawlexMedia, SheetCutsGiveTheExactFrames) {
    CrawlexHarness h(true);
    h.start();
    const std::string sheet_path = std::string(brindle_test::build_dir()) + "/generated/crawlex/graphx/crawlex_01.png";
    platform::TImage sheet = platform::LoadImageResource(sheet_path, platform::kMasked);
    ASSERT_TRUE(sheet) << sheet_path;
    ASSERT_EQ(platform::GetImageWidth(sheet), 410);
    ASSERT_EQ(platform::GetImageHeight(sheet), 139);

    struct Region {
        const platform::TImage* image;
        int frames, w, h, x0, step, y0;
    };
    const Region regions[] = {
        {&img_tiles, 31, 10, 10, 1, 11, 1},
        {&img_insects, 12, 20, 20, 1, 21, 14},
        {&img_logo, 1, 266, 98, 1, 0, 37},
    };
    for (const Region& r : regions) {
        ASSERT_EQ(platform::GetImageWidth(*r.image), r.w);
        ASSERT_EQ(platform::GetImageHeight(*r.image), r.h);
        for (int f = 0; f < r.frames; ++f) {
            int mismatches = 0;
            int opaque_pixels = 0;
            for (int y = 0; y < r.h; ++y) {
                for (int x = 0; x < r.w; ++x) {
                    const unsigned want = platform::ReadImagePixel(sheet, r.x0 + r.step * f + x, r.y0 + y);
                    const unsigned got = platform::ReadImagePixel(*r.image, x, y, f);
                    if (opaque(want)) ++opaque_pixels;
                    if (opaque(want) != opaque(got) || (opaque(want) && (want & 0xffffff) != (got & 0xffffff)))
                        ++mismatches;
                }
            }
            EXPECT_EQ(mismatches, 0) << r.w << "x" << r.h << " frame " << f;
            EXPECT_GT(opaque_pixels, 0) << r.w << "x" << r.h << " frame " << f << " is empty";
        }
    }
}

// The tiles whose opaque shapes other code tests against: the left edge is
// also the insects' full 10x10 hit box, and the mushroom silhouette (the hit
// shape and the white flash of the bonus count) covers every pixel of both
// layers of the mushroom at every damage step.
TEST(CrawlexMedia, HitShapeTilesCoverWhatTheyStandFor) {
    CrawlexHarness h(true);
    h.start();
    int open_in_edge = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if (!opaque(platform::ReadImagePixel(img_tiles, x, y, 0))) ++open_in_edge;
    EXPECT_EQ(open_in_edge, 0);

    for (int frame = 11; frame <= 24; ++frame) {
        int outside = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                if (opaque(platform::ReadImagePixel(img_tiles, x, y, frame)) &&
                    !opaque(platform::ReadImagePixel(img_tiles, x, y, 25)))
                    ++outside;
        EXPECT_EQ(outside, 0) << "mushroom frame " << frame << " reaches past the silhouette";
    }
}

TEST(Playfield, BackgroundAtAlphaPointSixIn2DAndTintedPlayPictureWhenPaused) {
    CrawlexHarness h(true);
    h.start();
    mode_3d = 0;
    game_state = kStateTitle;
    draw_playfield();
    // Inside the play area, away from the border: 0.6 of the background.
    for (auto [x, y] : {std::pair{300, 200}, std::pair{100, 100}, std::pair{600, 400}}) {
        const unsigned bg = platform::ReadImagePixel(img_bg, x, y);
        const unsigned px = platform::testing::ReadPixel(x, y);
        for (int shift : {16, 8, 0}) {
            const int want = static_cast<int>(((bg >> shift) & 0xff) * 0.6f);
            EXPECT_NEAR(static_cast<int>((px >> shift) & 0xff), want, 2) << x << "," << y;
        }
    }
    // The paused picture: a white play picture shows as (50, 50, 100).
    platform::SetClearColour(255, 255, 255);
    platform::ClearBackBuffer();
    platform::SetClearColour(0, 0, 0);
    platform::GrabImageFromScreen(img_screen, 0, 0, 0);
    game_state = kStatePause;
    draw_playfield();
    EXPECT_EQ(platform::testing::ReadPixel(320, 240), 0x323264u);
    EXPECT_EQ(platform::testing::ReadPixel(20, 20), 0x323264u);
    // The border is drawn over it.
    EXPECT_NE(platform::testing::ReadPixel(165, 240), 0x323264u);
}

// In 3D the background is drawn twice per eye, additively, at the sprites'
// eye offset less 4: a one-pixel white line at x 300 shows at 304 in the
// left-eye colour and at 296 in the right-eye colour while holo is 0.
TEST(Playfield, BackgroundIn3DIsTwoEyePairsFourPixelsLessDeep) {
    CrawlexHarness h(true);
    h.start();
    platform::ClearBackBuffer();
    platform::SetDrawColour(255, 255, 255);
    platform::SetBlendMode(platform::kSolidBlend);
    platform::FillRectangle(300, 0, 1, 480);
    img_bg = platform::CreateBlankImage(640, 480, 1);
    platform::GrabImageFromScreen(img_bg, 0, 0, 0);

    game_state = kStateTitle;
    mode_3d = 1;
    holo = 0;
    draw->slc(100, 0, 0, 0, 0, 100);
    draw_playfield();
    EXPECT_EQ(platform::testing::ReadPixel(304, 200), 0xc80000u);
    EXPECT_EQ(platform::testing::ReadPixel(296, 200), 0x0000c8u);
    EXPECT_EQ(platform::testing::ReadPixel(300, 200), 0u);

    holo = 6;  // deeper sprites push the background out with them
    draw_playfield();
    EXPECT_EQ(platform::testing::ReadPixel(298, 200), 0xc80000u);
    EXPECT_EQ(platform::testing::ReadPixel(302, 200), 0x0000c8u);
}

// The best score stands centred on x 320 and player 2's score ends at 468,
// whatever their widths.
TEST(CrawlexScoreLine, BestScoreCentredAndPlayerTwoRightAligned) {
    CrawlexHarness h(true);
    h.start();
    game_state = kStateTitle;
    // Leftmost and rightmost lit columns of the top line between x0 and x1.
    auto extent = [](int x0, int x1) {
        int lo = 9999, hi = -1;
        for (int x = x0; x <= x1; ++x)
            if (lit(x, 0, x, 16)) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        return std::pair{lo, hi};
    };
    for (int score : {7, 12345}) {
        hiscore = score;
        p2->score = score;
        draw_score_line_only();
        const auto [best_lo, best_hi] = extent(250, 390);
        ASSERT_LE(best_lo, best_hi) << score;
        EXPECT_NEAR((best_lo + best_hi + 1) / 2.0, 320.0, 2.0) << score;
        const auto [p2_lo, p2_hi] = extent(395, 639);
        EXPECT_LE(p2_hi, 467) << score;
        EXPECT_GE(p2_hi, 463) << score;
    }
}

TEST(CrawlexScoreLine, SpareShipsAreLivesLessOne) {
    CrawlexHarness h(true);
    h.start();
    game_state = kStatePlay;
    versus = 0;
    p1_col = 1;
    p2_col = 2;
    for (int lives : {1, 2, 3, 12}) {
        p1->lives = lives;
        draw_score_line_only();
        for (int slot = 0; slot < 12; ++slot) {
            const int x = 175 + 12 * slot;
            EXPECT_EQ(lit(x - 5, 467, x + 4, 477), slot < lives - 1) << lives << " lives, slot " << slot;
        }
    }
    // Outside play no ships are shown.
    p1->lives = 3;
    game_state = kStateGameOver;
    draw_score_line_only();
    EXPECT_FALSE(lit(170, 467, 470, 479));
}

TEST(CrawlexScoreLine, GameOverStandsInTheCornerOfAPlayerOutOfLivesOnlyInVersus) {
    CrawlexHarness h(true);
    h.start();
    game_state = kStatePlay;
    p1_col = 3;
    p2_col = 4;
    struct Case {
        int versus, p1_lives, p2_lives;
        bool left_text, right_text;
    };
    const Case cases[] = {
        {1, 0, 1, true, false},
        {1, 1, 0, false, true},
        {1, 1, 1, false, false},
        {0, 1, 0, false, false},  // a one-player game never shows player 2
    };
    for (const Case& c : cases) {
        versus = c.versus;
        p1->lives = c.p1_lives;
        p2->lives = c.p2_lives;
        draw_score_line_only();
        EXPECT_EQ(lit(175, 466, 240, 479), c.left_text) << c.versus << c.p1_lives << c.p2_lives;
        EXPECT_EQ(lit(400, 466, 465, 479), c.right_text) << c.versus << c.p1_lives << c.p2_lives;
    }
}
