// The play frame, waves and the zooming bonus text, the UFO's timer, the
// lost-ship pause, game over, the pause and loss in one frame, the UFO loop
// on every way it ends, and the exit.
#include <algorithm>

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

TEST_F(GameTest, TheZoomingTextRuns250FramesGrowingAndDeepening) {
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
    long presented = 0;
    h.on_frame([&](long) { ++presented; });
    h.frame();
    h.on_frame(nullptr);
    EXPECT_EQ(presented, 251);
    EXPECT_EQ(game_state, kStateMenu);
    EXPECT_EQ(game_paused, 0);
    EXPECT_EQ(menu_item_text(0), "Start Game");
    EXPECT_EQ(h.cues_of("t_track.ogg"), 1);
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

}  // namespace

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

TEST(GameExit, AFileThatCannotBeWrittenLosesNothingElse) {
    for (int blocked = 0; blocked < 2; ++blocked) {
        RockburstHarness h;
        // A folder where one of the files belongs: its write fails quietly.
        std::filesystem::create_directories(h.game_dir / "data" / (blocked ? "hiscore.dat" : "anaglyph3d.dat"));
        h.start_past_splash();
        player->best_sc = 4242;
        mode_3d = 2;
        pt::TapKey(platform::kKeyEscape);
        EXPECT_TRUE(h.run_to_exit());
        if (blocked) {
            EXPECT_EQ(h.read_ints("data/anaglyph3d.dat"), std::vector<int>{2});
        } else {
            EXPECT_EQ(h.read_ints("data/hiscore.dat"), std::vector<int>{4242});
        }
    }
}

TEST(GameStart, ADamagedModeFileOrMissingSoundsStartASilentGameIn2D) {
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
