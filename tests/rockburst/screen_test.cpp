// What the backdrop and the score line put where: the star layers, the moon
// and the planet as eye pairs in each 3D mode, the clear colour, the title
// picture, and the score line's texts and spare ships.
#include <algorithm>

#include "harness.h"
#include "rockburst/media.h"

using namespace rockburst;
namespace pt = platform::testing;

namespace {

unsigned channel_sum(unsigned p) { return ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff); }

// Columns of the rows y0..y1 that hold any lit pixel, leftmost and rightmost.
std::pair<int, int> lit_columns(int y0, int y1) {
    int lo = 640, hi = -1;
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < 640; ++x)
            if (pt::ReadPixel(x, y) != 0) lo = std::min(lo, x), hi = std::max(hi, x);
    return {lo, hi};
}

class ScreenTest : public RockburstTest {
protected:
    // A 3x3 white picture, handle at its centre when `centred`.
    static platform::TImage dot(bool centred) {
        platform::TImage img = platform::CreateBlankImage(3, 3, 1, platform::kMasked);
        platform::ClearBackBuffer();
        platform::SetBlendMode(platform::kSolidBlend);
        platform::SetDrawColour(255, 255, 255);
        platform::FillRectangle(0, 0, 3, 3);
        platform::GrabImageFromScreen(img, 0, 0, 0);
        if (centred) platform::CentreImageHandle(img);
        return img;
    }
};

TEST_F(ScreenTest, StarFieldHas25StarsInEachLayerWithinItsBand) {
    int count[7] = {};
    int last_size = 0;
    for (auto e = star_list.ObjectEnumerator(); e.HasNext();) {
        auto s = e.NextObject();
        ASSERT_TRUE(s->size == 2 || s->size == 4 || s->size == 6);
        EXPECT_GE(s->size, last_size) << "smallest first";
        last_size = s->size;
        ++count[s->size];
        EXPECT_TRUE(s->x >= 0 && s->x < 638);
        EXPECT_TRUE(s->y >= 10 && s->y < 420);
    }
    EXPECT_EQ(count[2], 25);
    EXPECT_EQ(count[4], 25);
    EXPECT_EQ(count[6], 25);
}

TEST_F(ScreenTest, EachLayerStandsAtItsDepthInEvery3DMode) {
    // Stand-in pictures: a 3x3 dot for every layer, so each copy shows
    // where it is drawn; the background is left out.
    img_bkgr = platform::TImage();
    img_planet = dot(true);
    img_moon = dot(true);
    img_star = dot(false);
    star_list = platform::TList<star_tag>();
    for (int size : {2, 4, 6}) {
        auto s = std::make_shared<star_tag>();
        s->size = size, s->x = 100.0f * static_cast<float>(size), s->y = 300;
        star_list.AddLast(s);
    }
    struct Layer {
        int x, y;     // where the plain copy's centre lands
        float eye;    // the eye offset
    } layers[] = {{200, 120, -6}, {320, 456, -2}};
    for (int mode = 0; mode <= 4; ++mode) {
        mode_3d = mode;
        load_save_3d_mode(0);
        draw_backdrop(0);
        const unsigned clear = pt::ReadPixel(5, 5);
        EXPECT_EQ(clear, mode == 0 ? 0x000000u : 0x0a0a14u) << mode;
        for (const Layer& l : layers) {
            if (mode == 0) {
                EXPECT_GT(channel_sum(pt::ReadPixel(l.x, l.y)), 300u) << l.x;
            } else {
                // Left eye at x - offset, right eye at x + offset, each added
                // once in its eye colour over the clear colour.
                const int left = l.x - static_cast<int>(l.eye), right = l.x + static_cast<int>(l.eye);
                auto over_clear = [](int r, int g, int b) {
                    return static_cast<unsigned>(std::min(255, 10 + r) << 16 | std::min(255, 10 + g) << 8 |
                                                 std::min(255, 20 + b));
                };
                EXPECT_EQ(pt::ReadPixel(left, l.y), over_clear(draw->leye_r, draw->leye_g, draw->leye_b))
                    << "mode " << mode << " layer at " << l.x;
                EXPECT_EQ(pt::ReadPixel(right, l.y), over_clear(draw->reye_r, draw->reye_g, draw->reye_b))
                    << "mode " << mode << " layer at " << l.x;
                EXPECT_EQ(pt::ReadPixel(l.x, l.y - 3), clear) << "nothing above the pair";
            }
        }
        // The stars: the dot's top-left corner at (x, y), scaled, eye offsets
        // -6, -2 and +4 by layer.
        const float eyes[] = {-6, -2, 4};
        for (int i = 0; i < 3; ++i) {
            const int x = 200 * (i + 1);
            if (mode == 0) {
                EXPECT_NE(pt::ReadPixel(x, 300), clear) << "star " << i;
            } else {
                EXPECT_NE(pt::ReadPixel(x - static_cast<int>(eyes[i]), 300), clear) << "mode " << mode << " star " << i;
                EXPECT_NE(pt::ReadPixel(x + static_cast<int>(eyes[i]), 300), clear) << "mode " << mode << " star " << i;
            }
        }
    }
}

TEST_F(ScreenTest, TitlePictureOnlyInTheMenuWith3DOff) {
    for (int state : {kStateMenu, kStatePlay}) {
        for (int mode : {0, 2}) {
            game_state = state;
            mode_3d = mode;
            platform::ClearBackBuffer();
            draw_title_image();
            const bool shown = lit_columns(145, 175).second >= 0;
            EXPECT_EQ(shown, state == kStateMenu && mode == 0) << state << " " << mode;
        }
    }
}

TEST_F(ScreenTest, ScoreLineTextsAndSpareShipsStandWhereTheyBelong) {
    for (int level : {1, 12345}) {
        player->level = level;
        player->score = 0;
        player->best_sc = 50;
        player->lives = 1;
        platform::ClearBackBuffer();
        draw_hud();
        // "Level" right-aligned by its own width: its shadow ends by the edge.
        const auto [lo, hi] = lit_columns(0, 30);
        EXPECT_LE(hi, 639) << level;
        EXPECT_GE(hi, 630) << level;
        EXPECT_LE(lo, 8) << "the score starts at the left";
    }
    // The best score is centred.
    player->score = 0;
    player->level = 1;
    platform::ClearBackBuffer();
    draw_hud();
    int lo = 640, hi = -1;
    for (int y = 0; y <= 30; ++y)
        for (int x = 200; x < 440; ++x)
            if (pt::ReadPixel(x, y) != 0) lo = std::min(lo, x), hi = std::max(hi, x);
    EXPECT_NEAR((lo + hi) / 2.0, 321.0, 4.0);

    // Spare ships: only in play, lives - 1 of them at x 10, 30, ...
    for (int lives : {3, 1}) {
        player->lives = lives;
        platform::ClearBackBuffer();
        draw_hud();
        const bool at10 = lit_columns(462, 479).first <= 10;
        const auto [l, h2] = lit_columns(462, 479);
        EXPECT_EQ(at10, lives == 3) << lives;
        if (lives == 3) {
            EXPECT_GE(h2, 30);
            EXPECT_LE(h2, 42);
        }
        (void)l;
    }
    for (int state : {kStateMenu, kStateGameOver, kStateShipLost}) {
        game_state = state;
        player->lives = 3;
        platform::ClearBackBuffer();
        draw_hud();
        EXPECT_EQ(lit_columns(462, 479).second, -1) << "no spare ships outside play, state " << state;
    }
}

// The spare ships as drawn: the ship's picture at 0.7 x 0.5, white at
// (10 + 20k, 470) over its shadow in (100, 100, 200) 2 px lower, one for
// each life but the one in play.
TEST_F(ScreenTest, SpareShipsAreTheShipAtSevenTenthsByHalf) {
    for (int lives : {2, 3}) {
        SCOPED_TRACE(lives);
        player->lives = lives;
        platform::ClearBackBuffer();
        platform::SetBlendMode(platform::kMaskBlend);
        platform::SetDrawScale(0.7f, 0.5f);
        for (int k = 1; k < lives; ++k) {
            const float x = static_cast<float>(10 + 20 * (k - 1));
            platform::SetDrawColour(100, 100, 200);
            platform::DrawImageFrame(img_ship, x, 472, 0);
            platform::SetDrawColour(255, 255, 255);
            platform::DrawImageFrame(img_ship, x, 470, 0);
        }
        platform::SetDrawScale(1, 1);
        std::vector<unsigned> want;
        for (int y = 440; y < 480; ++y)
            for (int x = 0; x < 80; ++x) want.push_back(pt::ReadPixel(x, y));
        const auto [lo, hi] = lit_columns(440, 479);
        EXPECT_NEAR(hi - lo + 1, 20 * (lives - 2) + 31 * 0.7, 2.0);

        platform::ClearBackBuffer();
        draw_hud();
        std::vector<unsigned> got;
        for (int y = 440; y < 480; ++y)
            for (int x = 0; x < 80; ++x) got.push_back(pt::ReadPixel(x, y));
        EXPECT_EQ(got, want);
    }
}

// The score line's texts as drawn: "Score" at x 4, "Best" centred on 320,
// "Level" ending at 637, each in (230, 230, 250) over its shadow in
// (100, 100, 200) 2 px to the right, at the top of the screen.
TEST_F(ScreenTest, ScoreLineTextsStandOverTheirShadowsWhereTheyBelong) {
    player->score = 1230, player->best_sc = 45600, player->level = 7;
    game_state = kStateMenu;
    platform::ClearBackBuffer();
    draw_hud();
    std::vector<unsigned> got;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 640; ++x) got.push_back(pt::ReadPixel(x, y));

    platform::ClearBackBuffer();
    platform::SetBlendMode(platform::kMaskBlend);
    auto text = [](const std::string& t, int x) {
        platform::SetDrawColour(100, 100, 200);
        platform::DrawTextAt(t, static_cast<float>(x + 2), 0);
        platform::SetDrawColour(230, 230, 250);
        platform::DrawTextAt(t, static_cast<float>(x), 0);
    };
    text("Score 1230", 4);
    text("Best 45600", 320 - platform::MeasureTextWidth("Best 45600") / 2);
    text("Level 7", 637 - platform::MeasureTextWidth("Level 7"));
    std::vector<unsigned> want;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 640; ++x) want.push_back(pt::ReadPixel(x, y));
    EXPECT_TRUE(got == want);
}

// The zooming text as drawn: (250, 250, 60), alpha-blended at its alpha,
// scaled and centred on (320, 220); in 3D its two eye copies stand
// 2 x bonus_depth apart.
TEST_F(ScreenTest, TheZoomingTextIsYellowCentredOnTheMiddleAtItsScale) {
    const std::string text = "Game Over";
    for (float alpha : {1.0f, 0.5f}) {
        SCOPED_TRACE(alpha);
        bonus_alpha = alpha, bonus_scale = 3.0f, bonus_depth = 6;
        platform::SetClearColour(0, 0, 100);
        platform::ClearBackBuffer();
        draw_zoom_text(text);
        std::vector<unsigned> got;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) got.push_back(pt::ReadPixel(x, y));

        platform::ClearBackBuffer();
        platform::SetBlendMode(platform::kAlphaBlend);
        platform::SetDrawAlpha(alpha);
        platform::SetDrawScale(3.0f, 3.0f);
        platform::SetDrawColour(250, 250, 60);
        const float w = static_cast<float>(platform::MeasureTextWidth(text)) * 3.0f;
        const float hgt = static_cast<float>(platform::TImageFont::Height()) * 3.0f;
        platform::DrawTextAt(text, 320 - w / 2, 220 - hgt / 2);
        platform::SetDrawScale(1, 1);
        platform::SetDrawAlpha(1);
        std::vector<unsigned> want;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) want.push_back(pt::ReadPixel(x, y));
        EXPECT_TRUE(got == want);
        platform::SetClearColour(0, 0, 0);
        // Yellow where the text is, around the middle of the screen.
        brindle_test::Box b;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if ((want[static_cast<std::size_t>(y * 640 + x)] >> 16 & 0xff) > 0) {
                    b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
                }
        ASSERT_FALSE(b.empty());
        EXPECT_NEAR((b.left + b.right) / 2.0, 320, 6.0);
        EXPECT_NEAR((b.top + b.bottom) / 2.0, 220, 20.0);
    }

    // In 3D: the left copy (red in M\G) stands 2 x 6 px left of the right one (green).
    mode_3d = 1;
    load_save_3d_mode(0);
    bonus_alpha = 1.0f, bonus_scale = 3.0f, bonus_depth = 6;
    platform::ClearBackBuffer();
    draw_zoom_text(text);
    int red_left = 640, green_left = 640;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const unsigned p = pt::ReadPixel(x, y);
            if ((p >> 16 & 0xff) > 70) red_left = std::min(red_left, x);
            if ((p >> 8 & 0xff) > 50) green_left = std::min(green_left, x);
        }
    EXPECT_NEAR(green_left - red_left, 12, 1);
    mode_3d = 0;
}

}  // namespace
