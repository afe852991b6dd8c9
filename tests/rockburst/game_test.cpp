// The play frame, waves and the zooming bonus text, the UFO's timer, the
// lost-ship pause, game over, the pause and loss in one frame, the UFO loop
// on every way it ends, and the exit.
#include <algorithm>
#include <cmath>
#include <set>

#include "harness.h"
#include "rockburst/menus.h"

using namespace rockburst;
namespace pt = platform::testing;

namespace {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.start_past_splash();
        h.click_item(0);
        ASSERT_EQ(game_state, kStatePlay);
        ufo_timer = 100000;
        pt::ClearSoundLog();
    }
    // A still rock of the given scale right on the ship.
    static void rock_on_ship(float scale = 1.0f) {
        auto r = std::make_shared<astro_tag>();
        r->x = player->x, r->y = player->y, r->scale = scale;
        rock_list.AddLast(r);
    }
    // A UFO on screen, far from the ship, with its loop playing.
    static void ufo_flying() {
        ufo->warp_in();
        ufo->x = 40, ufo->y = 400, ufo->angle = 90;
    }
    // In 3D mode M\G with the backdrop's pictures left out: how far the
    // right eye's copy of the zooming text (green) stands right of the left
    // eye's (red), in the rows around the middle.
    static void plain_3d_backdrop() {
        mode_3d = 1;
        load_save_3d_mode(0);
        img_bkgr = img_star = img_planet = img_moon = platform::TImage();
    }
    static int eye_gap() {
        int red_left = 640, green_left = 640;
        for (int y = 150; y < 300; ++y)
            for (int x = 0; x < 640; ++x) {
                const unsigned p = pt::ReadPixel(x, y);
                if ((p >> 16 & 0xff) > 70) red_left = std::min(red_left, x);
                if ((p >> 8 & 0xff) > 50) green_left = std::min(green_left, x);
            }
        return green_left - red_left;
    }
    RockburstHarness h;
};

TEST_F(GameTest, ANewGameHasOneLargeRockAndTheUfoTimerInRange) {
    EXPECT_EQ(player->score, 0);
    EXPECT_EQ(player->lives, 3);
    EXPECT_EQ(player->level, 1);
    EXPECT_EQ(wave_size, 1);
    EXPECT_EQ(ufo->scale, 1.0f);
    ASSERT_EQ(rock_list.Count(), 1);
    EXPECT_EQ(rock_list.ObjectEnumerator().NextObject()->scale, 1.0f);
    for (int i = 0; i < 200; ++i) {
        player_tag::reset(1);
        ASSERT_TRUE(ufo_timer >= 100 && ufo_timer <= 999) << ufo_timer;
    }
}

TEST_F(GameTest, ClearedWavesBringBonusLevelAndMoreRocksUpToTen) {
    for (int wave = 1; wave <= 11; ++wave) {
        astro_tag::erase_all();
        const int score = player->score;
        pt::ClearSoundLog();
        h.frame();
        EXPECT_EQ(player->score, score + 500 * wave) << wave;
        EXPECT_EQ(bonus_text, "Bonus: " + std::to_string(500 * wave));
        EXPECT_EQ(player->level, wave + 1);
        EXPECT_EQ(rock_list.Count(), std::min(wave + 1, 10)) << wave;
        EXPECT_FLOAT_EQ(ufo->scale, std::max(1.0f - 0.1f * static_cast<float>(wave), 0.7f)) << wave;
        EXPECT_EQ(h.cues_of("stage.ogg"), 1);
        for (auto e = rock_list.ObjectEnumerator(); e.HasNext();) EXPECT_EQ(e.NextObject()->y, -40.0f);
    }
}

// The first frame of a wave bonus and of "Game Over" draws its eye copies
// 2 px to each side of the middle.
TEST_F(GameTest, TheZoomingTextStartsWithItsEyeCopiesTwoPixelsOut) {
    plain_3d_backdrop();
    astro_tag::erase_all();
    player->x = 600, player->y = 420;
    int gap = 0;
    h.on_frame([&](long) {
        if (gap == 0) gap = eye_gap();
    });
    h.frame();
    ASSERT_EQ(player->level, 2) << "the wave was cleared";
    EXPECT_EQ(gap, 4) << "the bonus";

    player->lives = 1;
    game_state = kStateShipLost;
    h.frame();
    ASSERT_EQ(game_state, kStateGameOver);
    gap = 0;
    h.frame();
    h.on_frame(nullptr);
    EXPECT_EQ(gap, 4) << "Game Over";
}

TEST_F(GameTest, TheZoomingTextRuns250FramesGrowingAndDeepening) {
    // Each frame's eye offset, worked out from the scale after the step of
    // the frame before: 2 in the first frame, then 4 rising to 13.
    std::vector<int> want;
    float scale = 2.0f;
    int depth = 2;
    for (int k = 0; k < 250; ++k) {
        want.push_back(depth);
        scale += 0.02f;
        depth = platform::TruncateToInt(scale * 2);
    }
    bonus_alpha = 1.0f, bonus_scale = 2.0f, bonus_depth = 2;
    std::vector<int> depths;
    int frames = 0;
    while (bonus_alpha > 0 && frames < 1000) {
        depths.push_back(bonus_depth);
        draw_zoom_text("Bonus: 500");
        ++frames;
    }
    EXPECT_EQ(frames, 250);
    EXPECT_EQ(depths.front(), 2);
    EXPECT_EQ(depths[1], 4);
    EXPECT_EQ(depths.back(), 13);
    EXPECT_EQ(depths, want);
}

TEST_F(GameTest, TheUfoComesWhenItsTimerRunsOutAndOnlyPlayFramesCount) {
    ufo_timer = 3;
    h.frames(2);
    EXPECT_EQ(ufo_active, 0);
    // Menu frames do not count.
    pt::TapKey(platform::kKeySpace);
    h.frame();
    EXPECT_EQ(ufo_active, 1) << "it came in the frame that paused, a play frame";
    EXPECT_EQ(ufo_channel.Playing(), 0) << "silent while the game is paused";
    h.frames(5);
    EXPECT_EQ(ufo->x == -20.0f || ufo->x == 660.0f, true) << "frozen in the menu";
    pt::TapKey(platform::kKeySpace);
    h.frame();
    EXPECT_EQ(game_state, kStatePlay);
    EXPECT_EQ(ufo_channel.Playing(), 1) << "resuming starts its loop";
    EXPECT_TRUE(ufo_timer >= 100 && ufo_timer <= 999);
}

TEST_F(GameTest, ALostShipPausesTheWorldThenComesBackWithTheRocksAtTheTop) {
    astro_tag::erase_all();
    astro_tag::create_new(0, 3, 0, 0, 1.0f, 0.4f);
    rock_on_ship(0.4f);
    h.frame();
    ASSERT_EQ(game_state, kStateShipLost);
    EXPECT_EQ(player->lives, 3);
    long presented = 0;
    h.on_frame([&](long) { ++presented; });
    h.frame();  // the 250 frames of the pause and the frame they end in
    h.on_frame(nullptr);
    EXPECT_EQ(presented, 251);
    EXPECT_EQ(game_state, kStatePlay);
    EXPECT_EQ(player->lives, 2);
    EXPECT_EQ(player->x, 320.0f);
    for (auto e = rock_list.ObjectEnumerator(); e.HasNext();) EXPECT_EQ(e.NextObject()->y, -14.0f);
    EXPECT_EQ(h.cues_of("stage.ogg"), 1);
}

TEST_F(GameTest, TheThirdLostShipEndsTheGameAndTheTitleMenuFollows) {
    player->lives = 1;
    ufo_flying();
    rock_on_ship();
    h.frame();
    ASSERT_EQ(game_state, kStateShipLost);
    EXPECT_EQ(ufo_channel.Playing(), 0) << "the rock that took the ship took the UFO too";
    h.frame();
    ASSERT_EQ(game_state, kStateGameOver);
    EXPECT_EQ(player->lives, 0);
    pt::MoveMouseTo(50, 60);
    long presented = 0;
    h.on_frame([&](long) { ++presented; });
    h.frame();
    h.on_frame(nullptr);
    EXPECT_EQ(presented, 251);
    EXPECT_EQ(game_state, kStateMenu);
    EXPECT_EQ(game_paused, 0);
    EXPECT_EQ(platform::PointerX(), 310);
    EXPECT_EQ(platform::PointerY(), 220);
    EXPECT_EQ(menu_item_text(0), "Start Game");
    EXPECT_EQ(h.cues_of("t_track.ogg"), 1);
}

TEST_F(GameTest, PressesDuringTheGameOverAnimationDoNotReachTheTitleMenu) {
    player->lives = 1;
    rock_on_ship(0.4f);
    h.frame();
    h.frame();
    ASSERT_EQ(game_state, kStateGameOver);
    // Escape would end the program there, a click on the first item would
    // start a new game.
    long shown = 0;
    h.on_frame([&](long) {
        if (++shown != 100) return;
        pt::TapKey(platform::kKeyEscape);
        pt::ClickMouse(platform::kMouseLeft);
    });
    h.frame();
    h.on_frame(nullptr);
    ASSERT_EQ(game_state, kStateMenu);
    h.frame();
    EXPECT_EQ(quit_flag, 0);
    EXPECT_EQ(game_state, kStateMenu);
}

TEST_F(GameTest, AGameOverWithTheUfoFlyingStopsItsLoop) {
    player->lives = 1;
    astro_tag::erase_all();
    // The UFO's shot takes the ship; the UFO flies on into the pause.
    ufo_flying();
    ufo->shot_on = 1, ufo->shot_ang = 90, ufo->shot_x = 302, ufo->shot_y = 220;
    h.frame();
    ASSERT_EQ(game_state, kStateShipLost);
    EXPECT_EQ(ufo_channel.Playing(), 1);
    ufo->x = 100, ufo->angle = 0;  // keeps it on screen through the pause
    h.frame();
    ASSERT_EQ(game_state, kStateGameOver);
    ASSERT_EQ(ufo_active, 1);
    h.frame();
    EXPECT_EQ(ufo_active, 0);
    EXPECT_EQ(ufo_channel.Playing(), 0);
}

TEST_F(GameTest, APauseAndALossInOneFrameLeaveACleanPause) {
    // A rock on the ship and Space in the same frame: the pause is read first
    // and wins; the ship is not lost in the rest of that frame.
    ufo_flying();
    rock_on_ship();
    pt::TapKey(platform::kKeySpace);
    h.frame();
    EXPECT_EQ(game_state, kStateMenu);
    EXPECT_EQ(game_paused, 1);
    EXPECT_EQ(player->lives, 3);
    EXPECT_EQ(ufo_channel.Playing(), 0);
    EXPECT_EQ(ufo_active, 1);
    h.frames(3);
    EXPECT_EQ(game_state, kStateMenu);

    // Resumed, the game plays on with the play track; the rock then takes the ship.
    pt::ClearSoundLog();
    pt::TapKey(platform::kKeySpace);
    h.frame();
    EXPECT_EQ(h.cues_of("p_track.ogg"), 1);
    EXPECT_EQ(ufo_channel.Playing(), 1);
    EXPECT_EQ(game_state, kStatePlay);
    h.frame();
    EXPECT_EQ(game_state, kStateShipLost);
    h.frame();
    EXPECT_EQ(player->lives, 2);
    EXPECT_EQ(game_state, kStatePlay);
}

TEST_F(GameTest, TwoHitsInTheFrameOfALossCostOneShip) {
    // A rock and the UFO's shot reach the ship in the same frame.
    rock_on_ship(0.4f);
    ufo->shot_on = 1, ufo->shot_ang = 90, ufo->shot_x = 302, ufo->shot_y = 220;
    h.frame();
    ASSERT_EQ(game_state, kStateShipLost);
    EXPECT_EQ(ufo->shot_on, 1) << "the shot passes the lost ship";
    h.frame();
    EXPECT_EQ(player->lives, 2);
}

TEST_F(GameTest, PausingStopsTheUfoLoopAndQuittingToTheTitleLeavesItStopped) {
    ufo_flying();
    ASSERT_EQ(ufo_channel.Playing(), 1);
    pt::TapKey(platform::kKeyEscape);
    h.frame();
    EXPECT_EQ(ufo_channel.Playing(), 0);
    h.click_item(4);  // "Quit Current Game"
    h.frames(3);
    EXPECT_EQ(ufo_channel.Playing(), 0);
    h.click_item(0);  // a new game: no UFO
    EXPECT_EQ(ufo_active, 0);
    EXPECT_EQ(ufo_channel.Playing(), 0);
}

TEST_F(GameTest, TheBestScoreSoundPlaysOncePerGame) {
    player->best_sc = 100;
    player->score = 101;
    h.frame();
    EXPECT_EQ(player->best_sc, player->score);
    player->score += 50;
    h.frame();
    EXPECT_EQ(player->best_sc, player->score);
    EXPECT_EQ(h.cues_of("bonus.ogg"), 1);

    // The next game plays it again when its score passes the best.
    pt::TapKey(platform::kKeyEscape);
    h.frame();
    h.click_item(4);  // "Quit Current Game"
    h.click_item(0);  // "Start Game"
    ASSERT_EQ(game_state, kStatePlay);
    ASSERT_EQ(player->score, 0);
    h.frame();
    EXPECT_EQ(h.cues_of("bonus.ogg"), 1);
    player->score = player->best_sc + 1;
    h.frame();
    EXPECT_EQ(h.cues_of("bonus.ogg"), 2);
}

TEST_F(GameTest, ACloseRequestDuringPlayEndsTheGameWithoutItsLoopOrMusic) {
    ufo_flying();
    player->best_sc = 777;
    mode_3d = 3;
    pt::RequestClose();
    h.frame();
    ASSERT_EQ(quit_flag, 1);
    EXPECT_TRUE(h.finish());
    EXPECT_EQ(ufo_channel.Playing(), 0);
    EXPECT_EQ(music_channel.Playing(), 0);
    EXPECT_EQ(pt::SleepLog(), std::vector<int>{500});
    EXPECT_EQ(h.read_ints("data/anaglyph3d.dat"), std::vector<int>{3});
    EXPECT_EQ(h.read_ints("data/hiscore.dat"), std::vector<int>{777});
}

TEST_F(GameTest, TheUfoTimerStandsStillWhileTheUfoFliesAndRunsAgainOnceItHasGone) {
    // One still rock far from the UFO's rows keeps the wave from clearing;
    // a cloak keeps the ship out of it all.
    astro_tag::erase_all();
    auto rock = std::make_shared<astro_tag>();
    rock->x = 600, rock->y = 455, rock->scale = 0.4f, rock->angle = 90;
    rock_list.AddLast(rock);
    player->cloak_ctr = 5000;
    ufo_timer = 1;
    h.frame();
    ASSERT_EQ(ufo_active, 1);
    const int fresh = ufo_timer;
    ASSERT_TRUE(fresh >= 100 && fresh <= 999) << fresh;
    for (int f = 0; f < 60; ++f) {
        h.frame();
        ufo->shot_on = 0;  // its shots never reach the rock
    }
    ASSERT_EQ(ufo_active, 1);
    EXPECT_EQ(ufo_timer, fresh) << "play frames with the UFO on screen do not count";
    // Past the far edge at its next update.
    ufo->x = ufo->angle == 90 ? 660.0f : -20.0f;
    h.frame();
    ASSERT_EQ(ufo_active, 0);
    ufo->shot_on = 0;
    EXPECT_EQ(ufo_timer, fresh);
    int frames = 0;
    while (ufo_active == 0 && frames < 2000) {
        h.frame();
        ++frames;
    }
    EXPECT_EQ(frames, fresh) << "the next UFO comes that many play frames after the last has gone";
    EXPECT_EQ(game_state, kStatePlay);

    // Each UFO that comes draws the time to the next one: 100 to 999 frames.
    int least = 1000, most = 0;
    for (int i = 0; i < 400; ++i) {
        ufo_channel.Stop();
        ufo_active = 0;
        ufo_timer = 1;
        update_game();
        ASSERT_EQ(ufo_active, 1);
        ASSERT_TRUE(ufo_timer >= 100 && ufo_timer <= 999) << ufo_timer;
        least = std::min(least, ufo_timer), most = std::max(most, ufo_timer);
    }
    EXPECT_LT(least, 150);
    EXPECT_GT(most, 950);
    ufo_channel.Stop();
}

TEST_F(GameTest, AWaveCountsAsClearedOneFrameAfterItsLastRock) {
    // The last rock, small, split by a shot: gone in this frame, cleared in the next.
    astro_tag::erase_all();
    auto rock = std::make_shared<astro_tag>();
    rock->x = 100, rock->y = 400, rock->scale = 0.4f;
    rock_list.AddLast(rock);
    auto shot = std::make_shared<shot_tag>();
    shot->x = 100, shot->y = 400;
    shot_list.AddLast(shot);
    h.frame();
    EXPECT_EQ(rock_list.Count(), 0);
    EXPECT_EQ(player->level, 1);
    EXPECT_EQ(player->score, 150);
    EXPECT_EQ(h.cues_of("stage.ogg"), 0);
    h.frame();
    EXPECT_EQ(player->level, 2);
    EXPECT_EQ(player->score, 650);
    EXPECT_EQ(h.cues_of("stage.ogg"), 1);
    EXPECT_EQ(rock_list.Count(), 2);

    // A last rock that goes during the lost-ship pause: the wave is cleared
    // in the first play frame after it.
    astro_tag::erase_all();
    rock = std::make_shared<astro_tag>();
    rock->x = 100, rock->y = 400, rock->scale = 0.4f;
    rock_list.AddLast(rock);
    shot = std::make_shared<shot_tag>();
    shot->x = 100, shot->y = 440, shot->angle = 0;  // 4 px a frame up into it
    shot_list.AddLast(shot);
    game_state = kStateShipLost;
    pt::ClearSoundLog();
    h.frame();
    ASSERT_EQ(game_state, kStatePlay);
    EXPECT_EQ(rock_list.Count(), 0);
    EXPECT_EQ(player->level, 2) << "no wave is cleared in the pause";
    EXPECT_EQ(h.cues_of("stage.ogg"), 1) << "only the new ship's";
    h.frame();
    EXPECT_EQ(player->level, 3);
}

TEST_F(GameTest, TheZoomingTextStandsStillInTheLostShipPauseAndTheMenuThenCarriesOn) {
    bonus_text = "Bonus: 500";
    bonus_alpha = 0.8f, bonus_scale = 3.0f, bonus_depth = 6;
    game_state = kStateShipLost;
    h.frame();
    ASSERT_EQ(game_state, kStatePlay);
    EXPECT_EQ(bonus_alpha, 0.8f);
    EXPECT_EQ(bonus_scale, 3.0f);
    EXPECT_EQ(bonus_depth, 6);

    pt::TapKey(platform::kKeySpace);
    h.frame();  // the pausing frame is a play frame: one step
    ASSERT_EQ(game_state, kStateMenu);
    const float alpha = 0.8f - 0.004f, scale = 3.0f + 0.02f;
    EXPECT_EQ(bonus_alpha, alpha);
    EXPECT_EQ(bonus_scale, scale);
    h.frames(20);
    EXPECT_EQ(bonus_alpha, alpha) << "still in the menu";
    pt::TapKey(platform::kKeySpace);
    h.frame();  // resumed: the menu's frame
    h.frame();
    EXPECT_EQ(bonus_alpha, alpha - 0.004f);
    EXPECT_EQ(bonus_scale, scale + 0.02f);
}

TEST_F(GameTest, ALostShipClearsThePressesMadeDuringThePauseAndWaitsForAnInactiveWindow) {
    rock_on_ship(0.4f);
    h.frame();
    ASSERT_EQ(game_state, kStateShipLost);
    // Inactive after the 100th frame of the pause, for 200 polls; a tap of
    // the fire key and a click after the 200th.
    bool waiting = false, waited = false, music_paused = false, drawn_while_inactive = false;
    long inactive_at = 0, polls = 0, shown = 0;
    pt::SetPollHook([&](long) {
        if (!waiting) return;
        if (pt::FrameCount() != inactive_at) drawn_while_inactive = true;
        if (music_channel.Playing() == 0) music_paused = true;
        if (++polls == 200) {
            waiting = false;
            waited = true;
            pt::SetFocus(true);
        }
    });
    h.on_frame([&](long frame) {
        ++shown;
        if (shown == 100) {
            inactive_at = frame;
            waiting = true;
            pt::SetFocus(false);
        }
        if (shown == 200) {
            pt::TapKey(platform::kKeyLeftControl);
            pt::ClickMouse(platform::kMouseLeft);
        }
    });
    h.frame();
    h.on_frame(nullptr);
    pt::SetPollHook(nullptr);
    ASSERT_EQ(game_state, kStatePlay);
    EXPECT_TRUE(waited) << "the pause waits for the window";
    EXPECT_TRUE(music_paused) << "the music pauses while the window is inactive";
    EXPECT_FALSE(drawn_while_inactive);
    EXPECT_EQ(music_channel.Playing(), 1) << "and plays on after";
    EXPECT_EQ(shown, 251);
    EXPECT_EQ(platform::MouseClickCount(platform::kMouseLeft), 0);
    h.frame();
    EXPECT_EQ(shot_list.Count(), 0) << "the fire press of the pause does not reach the new ship";
}

TEST_F(GameTest, TheUfoFliesFiresAndCanBeShotInTheLostShipPauseAndItsPointsRaiseTheBest) {
    astro_tag::erase_all();
    player->level = 2;
    player->best_sc = 300;
    player->score = 0;
    ufo_flying();
    ufo->x = 100, ufo->y = 300, ufo->angle = 90;
    auto shot = std::make_shared<shot_tag>();
    shot->x = 200, shot->y = 300, shot->angle = 270;
    shot_list.AddLast(shot);
    game_state = kStateShipLost;
    float x3 = 0, shot_travel = 0;
    int fired = 0;
    h.on_frame([&](long) {
        if (fired == 0 && ufo->shot_on == 1) fired = 1;
        if (x3 == 0 && pt::FrameCount() > 0 && ufo->x >= 106) {
            x3 = ufo->x;
            shot_travel = std::hypot(ufo->shot_x - 102, ufo->shot_y - 300);
        }
    });
    h.frame();
    h.on_frame(nullptr);
    EXPECT_EQ(fired, 1) << "it fires in its first update";
    EXPECT_EQ(x3, 106.0f) << "2 px a frame";
    EXPECT_NEAR(shot_travel, 18.0f, 0.01f) << "its shot flies 6 px a frame";
    EXPECT_EQ(ufo_active, 0) << "the shot took it";
    EXPECT_EQ(player->score, 400);
    EXPECT_EQ(player->best_sc, 400);
    EXPECT_EQ(h.cues_of("bonus.ogg"), 1);
    EXPECT_EQ(ufo_channel.Playing(), 0);
}

}  // namespace

// Start-up begins from the start values, the game's and the shell's,
// whatever an earlier game in the same process left behind.
TEST(RockburstStart, BeginsFromTheStartValues) {
    RockburstHarness h;
    music_level = sfx_level = 3;
    game_paused = 1;
    bonus_alpha = 0.5f;
    mode_3d = 3;
    shell::music_volume = 0.2f;
    h.start_past_splash();
    EXPECT_EQ(music_level, 10);
    EXPECT_EQ(sfx_level, 10);
    EXPECT_EQ(game_paused, 0);
    EXPECT_EQ(bonus_alpha, 0.0f);
    EXPECT_EQ(mode_3d, 0);
    EXPECT_EQ(shell::music_volume, 1.0f);
}

// A close request while the window is inactive, during the lost-ship or the
// game-over animation: the animation runs to its end without pausing and
// resuming the music frame after frame, and the game quits after it.
TEST(GameExit, ACloseWhileInactiveInTheLostShipOrGameOverLoopActsWhenItEnds) {
    for (int state : {kStateShipLost, kStateGameOver}) {
        SCOPED_TRACE(state);
        RockburstHarness h;
        h.start_past_splash();
        h.click_item(0);
        ASSERT_EQ(game_state, kStatePlay);
        ufo_timer = 100000;
        ASSERT_EQ(music_channel.Playing(), 1);
        game_state = state;
        long presented = 0;
        h.on_frame([&](long) {
            if (++presented == 10) {
                pt::SetFocus(false);
                pt::RequestClose();
            }
        });
        pt::ClearSoundLog();
        h.frame();
        h.on_frame(nullptr);
        EXPECT_EQ(presented, 251) << "the whole animation, then the main loop's frame";
        EXPECT_EQ(quit_flag, 1);
        const auto events = brindle_test::sound_events();
        EXPECT_LE(std::count(events.begin(), events.end(), "pause"), 1);
        EXPECT_LE(std::count(events.begin(), events.end(), "resume"), 1);
        pt::SetFocus(true);
        platform::IsAppSuspended();
    }
}

TEST(RockburstStart, ACloseDuringTheSplashStillOpensTheTitleAndShowsOneFrameOfItBeforeTheExit) {
    RockburstHarness h;
    long shown = 0;
    h.on_frame([&](long) {
        if (++shown == 3) pt::RequestClose();
    });
    int code = -1;
    try {
        rockburst::run();
    } catch (const pt::ProgramEnded& e) {
        code = e.code;
    }
    h.on_frame(nullptr);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(shown, 4) << "three splash frames, then one of the title menu";
    EXPECT_EQ(game_state, kStateMenu);
    EXPECT_EQ(player->level, 1);
    EXPECT_EQ(platform::PointerX(), 310);
    EXPECT_EQ(platform::PointerY(), 220);
    EXPECT_EQ(h.cues_of("t_track.ogg"), 1);
    EXPECT_EQ(h.read_ints("data/hiscore.dat"), std::vector<int>{0});
    EXPECT_EQ(h.read_ints("data/anaglyph3d.dat"), std::vector<int>{0});
}

TEST(GameClose, ARequestDuringTheLostShipOrGameOverAnimationActsWhenItEnds) {
    struct Case {
        const char* name;
        int lives;
        bool inactive;
    };
    for (const Case& c : {Case{"lost ship", 3, false}, Case{"lost ship, window inactive", 3, true},
                          Case{"game over", 1, false}, Case{"game over, window inactive", 1, true}}) {
        SCOPED_TRACE(c.name);
        RockburstHarness game;
        game.start_past_splash();
        game.click_item(0);
        ASSERT_EQ(game_state, kStatePlay);
        ufo_timer = 100000;
        player->lives = c.lives;
        auto rock = std::make_shared<astro_tag>();
        rock->x = player->x, rock->y = player->y, rock->scale = 0.4f;
        rock_list.AddLast(rock);
        game.frame();
        ASSERT_EQ(game_state, kStateShipLost);
        const bool game_over = c.lives == 1;
        if (game_over) {
            game.frame();
            ASSERT_EQ(game_state, kStateGameOver);
        }
        long shown = 0;
        game.on_frame([&](long) {
            if (++shown != 10) return;
            pt::RequestClose();
            if (c.inactive) pt::SetFocus(false);
        });
        game.frame();
        game.on_frame(nullptr);
        EXPECT_EQ(shown, 251) << "the whole animation and the frame it ends in";
        EXPECT_EQ(game_state, game_over ? kStateMenu : kStatePlay);
        EXPECT_EQ(quit_flag, 1) << "taken at the end of that frame";
        pt::SetFocus(true);
        EXPECT_TRUE(game.finish());
    }
}

// Every frame of a game is presented the same way: with vertical sync in a
// window and paced in full screen, in the splash, the menu, play and the
// frame loops of the lost-ship and game-over screens.
TEST(GameFrames, EveryFrameIsPresentedWithVSyncInAWindowAndPacedFullScreen) {
    for (int windowed : {1, 0}) {
        SCOPED_TRACE(windowed ? "window" : "full screen");
        RockburstHarness h(false);
        h.write_settings(RockburstHarness::settings_fields(windowed));
        std::set<int> syncs;
        long shown = 0;
        auto record = [&](long) {
            ++shown;
            syncs.insert(pt::DisplayInfo().last_present_sync);
        };
        h.on_frame([&](long f) {
            record(f);
            if (f == 1) pt::TapKey(platform::kKeySpace);
        });
        h.start();
        h.on_frame(record);
        h.click_item(0);
        player->lives = 1;
        auto r = std::make_shared<astro_tag>();
        r->x = player->x, r->y = player->y, r->scale = 0.4f;
        rock_list.AddLast(r);
        h.frames(3);  // lost, the pause, game over
        h.on_frame(nullptr);
        EXPECT_EQ(game_state, kStateMenu);
        EXPECT_GT(shown, 500);
        EXPECT_EQ(syncs, std::set<int>{windowed ? platform::kPresentVSync : platform::kPresentPaced});
    }
}

TEST(GameExit, AFileThatCannotBeWrittenLosesNothingElse) {
    for (int blocked = 0; blocked < 2; ++blocked) {
        RockburstHarness h;
        // A folder where one of the files belongs: its write fails, and
        // the player is told so (the other file is written all the same).
        const std::string file = blocked ? "hiscore.dat" : "anaglyph3d.dat";
        std::filesystem::create_directories(h.game_dir / "data" / file);
        h.start_past_splash();
        player->best_sc = 4242;
        mode_3d = 2;
        pt::TapKey(platform::kKeyEscape);
        h.expected_exit = platform::kExitSaveFailed;
        EXPECT_TRUE(h.run_to_exit());
        EXPECT_EQ(pt::NotifyLog().back(), "Rockburst/data/" + file + " was not saved: Is a directory.");
        if (blocked) {
            EXPECT_EQ(h.read_ints("data/anaglyph3d.dat"), std::vector<int>{2});
        } else {
            EXPECT_EQ(h.read_ints("data/hiscore.dat"), std::vector<int>{4242});
        }
    }
}

TEST(RockburstStart, ADamagedModeFileOrMissingSoundsStartASilentGameIn2D) {
    RockburstHarness h;
    h.write_ints("data/anaglyph3d.dat", {77});
    h.write_ints("data/hiscore.dat", {1500});
    for (const char* f : {"shoot.ogg", "ufoloop.ogg", "t_track.ogg"}) std::filesystem::remove(h.game_dir / "data" / f);
    std::ofstream(h.game_dir / "data" / "stage.ogg", std::ios::trunc) << "not a sound";
    h.start_past_splash();
    EXPECT_EQ(mode_3d, 0);
    EXPECT_EQ(player->best_sc, 1500);
    h.click_item(0);
    ASSERT_EQ(game_state, kStatePlay);
    pt::TapKey(platform::kKeyLeftControl);
    ufo_timer = 1;
    h.frames(30);
    EXPECT_EQ(ufo_active, 1);
    pt::TapKey(platform::kKeyEscape);
    h.frame();
    pt::TapKey(platform::kKeyEscape);
    EXPECT_TRUE(h.run_to_exit());
}
