// Whole games through the real frame loop with scripted input: from the
// title to a lost cannon and back, through a cleared stage to game over,
// and the files written at the exit.
#include <cmath>
#include <filesystem>
#include <vector>

#include "harness.h"

using namespace skyraid;
namespace pt = platform::testing;

namespace {

bool in_gap(float x) { return x < 70 || (x > 170 && x < 270) || (x > 370 && x < 470) || x > 570; }

// One frame of a scripted player. Dodging, it keeps clear of falling shots
// and aims at the lowest invader that will stand over a gap between the
// shields when a shot gets there; otherwise it stands under the nearest
// falling shot.
void play_frame(SkyraidHarness& h, bool dodge) {
    float goal = player->x;
    if (dodge) {
        float best_y = -1;
        for (auto& v : invaders) {
            if (v->alive == 0) continue;
            const float at = v->x + inv_dx * (440.0f - v->y) / 4.0f;
            if (!in_gap(at) || at < 20 || at > 620) continue;
            if (v->y > best_y || (v->y == best_y && std::fabs(at - player->x) < std::fabs(goal - player->x))) {
                best_y = v->y;
                goal = at;
            }
        }
        for (int pass = 0; pass < 3; ++pass)
            for (auto e = ishot_list.ObjectEnumerator(); e.HasNext();) {
                const auto s = e.NextObject();
                if (s->y > 280 && std::fabs(s->x - goal) < 34) goal = s->x + (s->x < 320 ? 40.0f : -40.0f);
            }
    } else {
        float nearest = 1e9f;
        for (auto e = ishot_list.ObjectEnumerator(); e.HasNext();) {
            const auto s = e.NextObject();
            if (std::fabs(s->x - player->x) < nearest) nearest = std::fabs(s->x - player->x), goal = s->x;
        }
    }
    pt::MoveMouseTo(static_cast<int>(std::clamp(goal, 10.0f, 630.0f)), 440);
    if (dodge) pt::TapKey(platform::kKeyLeftControl);
    h.frame();
}

}  // namespace

TEST(SkyraidPlay, FromTheTitleToALostCannonAndBack) {
    SkyraidHarness h(true);
    h.copy_game_sounds();
    h.write_ints("data/hiscore.dat", {5});
    h.start();
    ASSERT_EQ(game_state, kStateTitle);
    EXPECT_EQ(player->best_sc, 5);
    EXPECT_TRUE(music_channel.Playing()) << "the music from the splash plays on";
    h.start_game();
    ASSERT_EQ(game_state, kStatePlay);
    EXPECT_EQ(player->lives, 3);
    long f = 0;
    while (game_state == kStatePlay && f < 5000) {
        play_frame(h, false);
        ++f;
    }
    ASSERT_EQ(game_state, kStateCannonLost) << "after " << f << " frames";
    h.frame();
    EXPECT_EQ(game_state, kStatePlay);
    EXPECT_EQ(player->lives, 2);
    EXPECT_EQ(player->x, 320.0f);
    // Pause, quit to the title, and leave.
    pt::TapKey(platform::kKeyEscape);
    h.frame();
    ASSERT_EQ(game_state, kStatePause);
    pt::MoveMouseTo(320, 405);
    h.frame();
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    ASSERT_EQ(game_state, kStateTitle);
    pt::MoveMouseTo(320, 405);
    h.frame();
    pt::ClickMouse(platform::kMouseLeft);
    const std::size_t sleeps = pt::SleepLog().size();
    ASSERT_TRUE(h.run_to_exit());
    EXPECT_EQ(h.read_ints("data/hiscore.dat"), std::vector<int>{std::max(5, player->score)});
    EXPECT_EQ(h.read_ints("data/anaglyph3d.dat"), std::vector<int>{0});
    EXPECT_FALSE(music_channel.Playing());
    ASSERT_EQ(pt::SleepLog().size(), sleeps + 1);
    EXPECT_EQ(pt::SleepLog().back(), 500) << "500 ms after stopping the music";
}

TEST(SkyraidPlay, ThroughAClearedStageToGameOver) {
    SkyraidHarness h(true);
    h.copy_game_sounds();
    h.write_ints("data/hiscore.dat", {300});
    h.start_past_splash();
    h.start_game();
    long f = 0;
    while (player->level < 2 && game_state != kStateGameOver && f < 30000) {
        play_frame(h, true);
        ++f;
    }
    ASSERT_EQ(player->level, 2) << "the scripted player clears the first formation (" << f << " frames, lives "
                                << player->lives << ")";
    // Every invader's points and the stage bonus, with the UFO's on top.
    EXPECT_GE(player->score, 10 * 40 + 20 * 20 + 20 * 10 + 500);
    EXPECT_EQ(player->best_sc, player->score) << "the best score follows past 300";
    // Now it stands under the invaders' fire until the game is over.
    f = 0;
    while (game_state != kStateGameOver && f < 30000) {
        if (game_state == kStatePlay) {
            play_frame(h, false);
        } else {
            h.frame();
        }
        ++f;
    }
    ASSERT_EQ(game_state, kStateGameOver);
    const long before = pt::FrameCount();
    h.frame();
    EXPECT_EQ(pt::FrameCount() - before, 302) << "301 game-over frames, then the main loop's";
    EXPECT_EQ(game_state, kStateTitle);
    EXPECT_EQ(blocker->enable, 0);
    EXPECT_EQ(platform::PointerY(), 250);
    const int final_score = player->score;
    pt::TapKey(platform::kKeyEscape);
    ASSERT_TRUE(h.run_to_exit());
    EXPECT_EQ(h.read_ints("data/hiscore.dat"), std::vector<int>{final_score});
}

// The lost-cannon and game-over screens keep the window responsive: a close
// request ends them and the program.
TEST(SkyraidPlay, CloseDuringTheLostCannonAndGameOverScreens) {
    for (bool last_life : {false, true}) {
        SCOPED_TRACE(last_life);
        SkyraidHarness h(true);
        h.start_past_splash();
        h.start_game();
        h.past_warp_in();
        player->lives = 1;
        pt::MoveMouseTo(320, 440);
        h.frame();
        ishot_tag::create_it(320.0f, 420.0f);
        while (game_state == kStatePlay) h.frame();
        if (last_life) {
            h.frame();  // the lost-cannon screen runs out
            ASSERT_EQ(game_state, kStateGameOver);
        }
        const long before = pt::FrameCount();
        h.on_frame([&](long n) {
            if (n == before + 20) pt::RequestClose();
        });
        h.frame();
        EXPECT_LT(pt::FrameCount() - before, 30);
        EXPECT_EQ(quit_flag, 1);
        EXPECT_TRUE(h.finish());
        EXPECT_EQ(h.read_ints("data/hiscore.dat").size(), 1u);
    }
}

// A damaged 3D-mode file gives 2D; missing sounds are silent; a data file
// that cannot be written is left alone at the exit, which says so.
TEST(SkyraidPlay, BadFilesAreMetCalmly) {
    SkyraidHarness h(true);
    h.write_ints("data/anaglyph3d.dat", {7});
    std::filesystem::create_directories(h.game_dir / "data" / "hiscore.dat");
    // A damaged sound file is as silent as a missing one.
    h.write_ints("data/shoot.ogg", {0x5367674f, 1, 2, 3});
    h.start_past_splash();
    EXPECT_EQ(mode_3d, 0);
    EXPECT_EQ(player->best_sc, 0);
    h.start_game();
    h.frames(200);
    pt::ClickMouse(platform::kMouseLeft);
    h.frames(20);
    EXPECT_EQ(SkyraidHarness::cues_of(".ogg"), 0) << "no sound file, no sound";
    pt::RequestClose();
    h.expected_exit = platform::kExitSaveFailed;
    EXPECT_TRUE(h.run_to_exit());
    EXPECT_TRUE(std::filesystem::is_directory(h.game_dir / "data" / "hiscore.dat"));
    EXPECT_EQ(h.read_ints("data/anaglyph3d.dat"), std::vector<int>{0});
}
