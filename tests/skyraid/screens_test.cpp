// What the screens show: the score line in every frame, the pause screen's
// frozen frame, the lost-cannon and game-over screens over the scene of the
// loss, and a game in 3D.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "harness.h"
#include "skyraid/media.h"

using namespace skyraid;
namespace pt = platform::testing;

namespace {

using Points = SkyraidHarness::Points;

// A game in play past the warp-in, no invader firing, no UFO coming.
void quiet_play(SkyraidHarness& h) {
    h.copy_game_sounds();
    h.start_past_splash();
    h.start_game();
    h.past_warp_in();
    for (auto& v : invaders) v->shot_tmr = 1 << 30;
    ufo->rel_ctr = 1 << 30;
}

std::vector<unsigned> band(int x0, int y0, int x1, int y1) {
    std::vector<unsigned> out;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.push_back(pt::ReadPixel(x, y));
    return out;
}

constexpr int kHudBottom = 24;

// The top of the screen as the score line should stand over the play field:
// "Score: " at (2, 0), "Best: " centred on (320, 12), "Stage: " ending at
// x 638, in (200, 200, 255).
std::vector<unsigned> expected_hud(int score, int best, int stage) {
    platform::ClearBackBuffer();
    draw_playfield(0);
    platform::SetBlendMode(platform::kAlphaBlend);
    platform::SetDrawAlpha(1.0f);
    platform::SetDrawTransform(0, 1, 1);
    platform::SetDrawColour(200, 200, 255);
    const auto two = [](int v) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d", v);
        return std::string(text);
    };
    const std::string s = "Score: " + two(score), b = "Best: " + two(best), t = "Stage: " + two(stage);
    platform::DrawTextAt(s, 2, 0);
    platform::DrawTextAt(b, 320 - static_cast<float>(platform::MeasureTextWidth(b)) / 2,
                         12 - static_cast<float>(platform::TImageFont::Height()) / 2);
    platform::DrawTextAt(t, static_cast<float>(638 - platform::MeasureTextWidth(t)), 0);
    return band(0, 0, 639, kHudBottom);
}

int channel(unsigned p, int shift) { return static_cast<int>(p >> shift & 0xff); }

}  // namespace

// "Stage: 01" and the rest of the score line on the title before the first
// game, and in every frame of play, the warp-in included.
TEST(ScreensScoreLine, InEveryFrameWhereItStands) {
    SkyraidHarness h(true);
    h.write_ints("data/hiscore.dat", {4321});
    h.start_past_splash();
    std::vector<unsigned> shown;
    h.on_frame([&](long) { shown = band(0, 0, 639, kHudBottom); });
    h.frame();
    EXPECT_TRUE(shown == expected_hud(0, 4321, 1)) << "the title before the first game";
    h.start_game();
    player->level = 12;
    for (int f = 0; f < 170; ++f) {
        player->score = 7 + 1000 * (f % 3);
        h.frame();
        ASSERT_TRUE(shown == expected_hud(player->score, 4321, 12)) << "frame " << f << (warp_scale < 1 ? " (warp-in)" : "");
    }
    EXPECT_EQ(warp_scale, 1.0f);
}

// The pause screen is the frame of the pause without its score line; a hole
// a shot made in that frame waits until play goes on.
TEST(ScreensPause, TheFrozenFrameAndTheWaitingHole) {
    SkyraidHarness h(true);
    quiet_play(h);
    pt::MoveMouseTo(20, 440);
    h.frame();
    const Points whole = SkyraidHarness::strip_pixels();
    auto s = platform::CreateObject<pshot_tag>();
    s->x = 290, s->y = 392;  // touching the middle shield in the next frame
    pshot_list.AddLast(s);
    pt::TapKey(platform::kKeySpace);
    h.frame();
    ASSERT_EQ(game_state, kStatePause);
    ASSERT_EQ(blocker->hit, 1) << "touched in the frame of the pause";
    // The grab holds no score line: nothing in its top band is as bright as
    // the score line's text, while the screen shows one over it.
    int text_in_grab = 0;
    for (int y = 0; y <= kHudBottom; ++y)
        for (int x = 0; x < 640; ++x) text_in_grab += channel(platform::ReadImagePixel(img_screen, x, y), 16) >= 190;
    EXPECT_EQ(text_in_grab, 0);
    int text_shown = 0;
    for (unsigned p : band(0, 0, 639, kHudBottom)) text_shown += channel(p, 16) >= 190;
    EXPECT_GT(text_shown, 50);
    h.frames(3);
    EXPECT_EQ(blocker->hit, 1);
    EXPECT_EQ(SkyraidHarness::strip_pixels(), whole);
    pt::TapKey(platform::kKeySpace);
    h.frame();
    ASSERT_EQ(game_state, kStatePlay);
    EXPECT_EQ(SkyraidHarness::strip_pixels(), whole) << "the frame of the resume still shows the pause";
    h.frame();
    EXPECT_EQ(blocker->hit, 0);
    EXPECT_LT(SkyraidHarness::strip_pixels().size(), whole.size());
}

// The lost-cannon screen: the formation and the invader shots moved once
// more and grabbed, shown untinted, the explosion playing over it and the
// score line on top.
TEST(Screens, TheLostCannonScreen) {
    SkyraidHarness h(true);
    quiet_play(h);
    blocker->enable = 0;
    pt::MoveMouseTo(320, 440);
    h.frame();
    ishot_tag::create_it(320.0f, 420.0f);
    ishot_tag::create_it(40.0f, 200.0f);
    auto e = ishot_list.ObjectEnumerator();
    e.NextObject();
    const auto falling = e.NextObject();
    h.frame();
    ASSERT_EQ(game_state, kStateCannonLost);
    const float x = invaders[0]->x, y = falling->y, step = inv_dx;
    const long start = pt::FrameCount();
    std::vector<std::pair<float, float>> particle_at;
    bool checked = false;
    h.on_frame([&](long n) {
        const auto p = particle_list.ObjectEnumerator().NextObject();
        if (n - start <= 3) particle_at.push_back({p->x, p->y});
        if (n != start + 1) return;
        checked = true;
        EXPECT_FLOAT_EQ(invaders[0]->x, x + step) << "the formation moved once more";
        EXPECT_EQ(falling->y, y + 4.0f) << "and the shots";
        // The grab holds the formation and the falling shot.
        const auto lit_in_grab = [](const Points& shape) {
            int n = 0;
            for (const auto& q : shape) n += platform::ReadImagePixel(img_screen, q.first, q.second) != 0;
            return n;
        };
        const Points invader = SkyraidHarness::image_pixels(img_sprites, invaders[0]->frame, static_cast<int>(invaders[0]->x),
                                                            static_cast<int>(invaders[0]->y));
        EXPECT_GT(lit_in_grab(invader), static_cast<int>(invader.size()) * 9 / 10);
        int shot_lit = 0;
        for (int yy = static_cast<int>(y) - 8; yy <= static_cast<int>(y) + 8; ++yy)
            for (int xx = 36; xx <= 44; ++xx) shot_lit += channel(platform::ReadImagePixel(img_screen, xx, yy), 16) > 200;
        EXPECT_GT(shot_lit, 10) << "the shot in the grab";
        // Untinted, away from the explosion and the score line.
        int differ = 0;
        for (int yy = 60; yy < 300; ++yy)
            for (int xx = 0; xx < 250; ++xx) differ += pt::ReadPixel(xx, yy) != (platform::ReadImagePixel(img_screen, xx, yy) & 0xffffff);
        EXPECT_EQ(differ, 0);
        // The score line on top.
        int text = 0;
        for (unsigned q : band(0, 0, 639, kHudBottom)) text += channel(q, 16) >= 190;
        EXPECT_GT(text, 50);
        // The particles drawn where they are.
        int drawn = 0;
        for (auto pe = particle_list.ObjectEnumerator(); pe.HasNext();) {
            const auto q = pe.NextObject();
            const int qx = static_cast<int>(q->x), qy = static_cast<int>(q->y);
            drawn += pt::ReadPixel(qx, qy) != (platform::ReadImagePixel(img_screen, qx, qy) & 0xffffff);
        }
        EXPECT_GT(drawn, 10);
    });
    h.frame();
    h.on_frame(nullptr);
    EXPECT_TRUE(checked);
    ASSERT_EQ(particle_at.size(), 3u);
    EXPECT_NE(particle_at[0], particle_at[1]);
    EXPECT_NE(particle_at[1], particle_at[2]);
    EXPECT_EQ(game_state, kStatePlay);
}

// The game-over screen: the scene of the loss darkened to (40, 40, 80) with
// the score line, for 301 frames that no key or button cuts short.
TEST(Screens, TheGameOverScreenCannotBeSkipped) {
    SkyraidHarness h(true);
    const int pad = SkyraidHarness::first_pad();
    quiet_play(h);
    player->lives = 1;
    player->score = 1234;
    pt::MoveMouseTo(320, 440);
    h.frame();
    ishot_tag::create_it(320.0f, 420.0f);
    h.frame();
    ASSERT_EQ(game_state, kStateCannonLost);
    h.frame();
    ASSERT_EQ(game_state, kStateGameOver);
    const long start = pt::FrameCount();
    bool looked = false;
    h.on_frame([&](long n) {
        if (n == start + 1) {
            looked = true;
            int differ = 0;
            for (int y = 300; y < 460; ++y)
                for (int x = 0; x < 640; ++x) {
                    const unsigned g = platform::ReadImagePixel(img_screen, x, y), p = pt::ReadPixel(x, y);
                    const int want[] = {channel(g, 16) * 40 / 255, channel(g, 8) * 40 / 255, channel(g, 0) * 80 / 255};
                    if (std::abs(channel(p, 16) - want[0]) > 1 || std::abs(channel(p, 8) - want[1]) > 1 ||
                        std::abs(channel(p, 0) - want[2]) > 1)
                        ++differ;
                }
            EXPECT_EQ(differ, 0);
            int text = 0;
            for (unsigned q : band(0, 0, 639, kHudBottom)) text += channel(q, 16) >= 190;
            EXPECT_GT(text, 50) << "the score line";
        }
        for (int k : {platform::kKeyEscape, platform::kKeySpace, platform::kKeyLeftControl, platform::kKeyEnter}) pt::TapKey(k);
        pt::ClickMouse(platform::kMouseLeft);
        pt::ClickMouse(platform::kMouseRight);
        for (int b = 0; b < 4; ++b) pt::SetPadButton(pad, b, (n % 2) == 0);
    });
    h.frame();
    h.on_frame(nullptr);
    EXPECT_TRUE(looked);
    EXPECT_EQ(pt::FrameCount() - start, 302) << "301 game-over frames, then the main loop's";
    EXPECT_EQ(game_state, kStateTitle);
    EXPECT_EQ(quit_flag, 0);
}

// A game in 3D: every frame of play draws both eyes' copies of the backdrop
// and no plain one; the mode outlives the game-over screen and is what the
// 3D-mode file holds at the exit.
TEST(Screens, AGameIn3D) {
    SkyraidHarness h(true);
    h.copy_game_sounds();
    h.start_past_splash();
    for (int i = 0; i < 2; ++i) {
        pt::MoveMouseTo(320, 285);
        h.frame();
        pt::ClickMouse(platform::kMouseLeft);
        h.frame();
    }
    ASSERT_EQ(mode_3d, 2) << "R\\G: green left eye, red right eye";
    // Greenish pixels of the left eye, reddish of the right, and none of the
    // plain backdrop's blue tint, between the score line and the shields
    // (which stay plain).
    // (The frame of the click that starts the game clears the screen.)
    int frames_checked = 0;
    bool clicked = false;
    h.on_frame([&](long) {
        if (game_state != kStatePlay) return;
        if (!clicked) {
            clicked = true;
            return;
        }
        int green = 0, red = 0, blue = 0;
        for (int y = 30; y < 320; y += 2)
            for (int x = 0; x < 640; x += 2) {
                const unsigned p = pt::ReadPixel(x, y);
                const int r = channel(p, 16), g = channel(p, 8), b = channel(p, 0);
                green += g > 2 * r + 8;
                red += r > 2 * g + 8;
                blue += b > r + 20 && b > g + 20;
            }
        EXPECT_GT(green, 500);
        EXPECT_GT(red, 500);
        EXPECT_LT(blue, 100);
        ++frames_checked;
    });
    h.start_game();
    for (auto& v : invaders) v->shot_tmr = 1 << 30;
    h.frames(160);
    h.on_frame(nullptr);
    EXPECT_GT(frames_checked, 150);
    player->lives = 1;
    pt::MoveMouseTo(320, 440);
    h.frame();
    ishot_tag::create_it(320.0f, 420.0f);
    while (game_state != kStateTitle) h.frame();
    EXPECT_EQ(mode_3d, 2);
    pt::TapKey(platform::kKeyEscape);
    ASSERT_TRUE(h.run_to_exit());
    EXPECT_EQ(h.read_ints("data/anaglyph3d.dat"), std::vector<int>{2});
}
