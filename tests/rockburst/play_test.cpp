// Whole games through the real frame loop with scripted input: from the
// title menu to a lost ship and on to game over, the best-score file and
// the exit.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "harness.h"
#include "rockburst/menus.h"

using namespace rockburst;
namespace pt = platform::testing;
using platform::kKeyLeft, platform::kKeyRight, platform::kKeyUp, platform::kKeyLeftControl;

namespace {

// Pilot drives the ship through held keys, and its flags remember which keys are down.
struct Pilot {
    // Reckless: full thrust at the nearest rock, for a quick end.
    bool reckless = false;
    bool left = false, right = false, up = false;

    // A key is pressed or released only when its wanted state changes, so a held key is never
    // pressed twice.
    void hold(int key, bool& held, bool want) {
        if (want && !held) pt::PressKey(key);
        if (!want && held) pt::ReleaseKey(key);
        held = want;
    }
    // All three keys are released, so none stays down into the next phase of the test.
    void let_go() {
        hold(kKeyLeft, left, false);
        hold(kKeyRight, right, false);
        hold(kKeyUp, up, false);
    }
    // Turns towards the nearest rock, fires when lined up, and drifts
    // towards it: the ship scores, and sooner or later a rock takes it.
    void fly(long frame) {
        std::shared_ptr<astro_tag> target;
        float best = 1e9f;
        for (auto e = rock_list.ObjectEnumerator(); e.HasNext();) {
            auto r = e.NextObject();
            const float d = std::hypot(r->x - player->x, r->y - player->y);
            if (d < best) best = d, target = r;
        }
        // With no rocks left, the pilot releases every key and waits.
        if (!target) {
            let_go();
            return;
        }
        // The heading is in degrees with 0 up and 90 to the right: a target straight above gives
        // atan2(0, positive) = 0.
        const float want = std::atan2(target->x - player->x, player->y - target->y) * 57.29578f;
        // The difference is folded into -180 to 180. For example, want 350 and rotation 10 give
        // 340, which folds to -20, so the ship turns left.
        float diff = std::fmod(want - player->rotation, 360.0f);
        if (diff > 180) diff -= 360;
        if (diff < -180) diff += 360;
        // Inside 3 degrees neither turn key is held.
        hold(kKeyLeft, left, diff < -3);
        hold(kKeyRight, right, diff > 3);
        // Thrust is used only within 20 degrees of the target. A reckless pilot always thrusts
        // there; a careful one does so only on every third frame, and only below speed 1.5.
        hold(kKeyUp, up, std::fabs(diff) < 20 && (reckless || (player->speed < 1.5f && frame % 3 == 0)));
        if (std::fabs(diff) < 10 && frame % 4 == 0) pt::TapKey(kKeyLeftControl);
    }
};

TEST(RockburstPlay, FromTheTitleToALostShipAndBack) {
    RockburstHarness h;
    h.start_past_splash();
    ASSERT_EQ(game_state, kStateMenu);
    h.click_item(0);
    ASSERT_EQ(game_state, kStatePlay);
    EXPECT_TRUE(shot_list.Count() == 0) << "the click that started the game fires nothing";

    Pilot pilot;
    pilot.reckless = true;
    long f = 0;
    // The 20000-frame cap ends the loop if no rock ever reaches the ship.
    while (game_state == kStatePlay && f < 20000) {
        pilot.fly(f++);
        h.frame();
    }
    pilot.let_go();
    ASSERT_EQ(game_state, kStateShipLost) << "still flying after " << f << " frames";
    std::printf("ship lost after %ld frames\n", f);
    // One frame after the loss, play resumes with one life fewer and the ship back at x 320.
    h.frame();
    EXPECT_EQ(game_state, kStatePlay);
    EXPECT_EQ(player->lives, 2);
    EXPECT_EQ(player->x, 320.0f);
    // Paused, quit to the title, and out.
    pt::TapKey(platform::kKeyEscape);
    h.frame();
    ASSERT_EQ(game_state, kStateMenu);
    h.click_item(4);
    EXPECT_EQ(game_paused, 0);
    EXPECT_EQ(quit_flag, 0);
    // Escape in the title menu quits, so run_to_exit can finish.
    pt::TapKey(platform::kKeyEscape);
    EXPECT_TRUE(h.run_to_exit());
}

TEST(RockburstPlay, AWholeGameToGameOverKeepsItsBestScore) {
    RockburstHarness h;
    // The best-score file starts at 100, and start-up reads it into best_sc.
    h.write_ints("data/hiscore.dat", {100});
    h.start_past_splash();
    ASSERT_EQ(player->best_sc, 100);
    h.click_item(0);
    ASSERT_EQ(game_state, kStatePlay);

    Pilot pilot;
    pilot.reckless = true;
    long f = 0;
    int lost = 0;
    int top_level = 1;
    // f counts only the play frames. The cap of 60000 ends a game that never reaches the menu.
    while (game_state != kStateMenu && f < 60000) {
        if (game_state == kStatePlay) pilot.fly(f++);
        // The loss state lasts one frame before play resumes, so each lost ship is counted once.
        // Three losses end the game.
        if (game_state == kStateShipLost) {
            pilot.let_go();
            ++lost;
        }
        h.frame();
        top_level = std::max(top_level, player->level);
    }
    pilot.let_go();
    ASSERT_EQ(game_state, kStateMenu) << "still playing after " << f << " frames";
    std::printf("game over after %ld play frames, score %d, level %d\n", f, player->score, top_level);
    EXPECT_EQ(lost, 3);
    EXPECT_EQ(player->lives, 0);
    EXPECT_GT(player->score, 100) << "the pilot shoots rocks";
    EXPECT_EQ(player->best_sc, player->score);
    EXPECT_EQ(h.cues_of("bonus.ogg"), 1) << "the best score was beaten once";
    const int final_score = player->score;

    // Closing the window runs the shut-down, which writes the final score and the 3D mode back to
    // their files.
    pt::RequestClose();
    EXPECT_TRUE(h.run_to_exit());
    EXPECT_EQ(h.read_ints("data/hiscore.dat"), std::vector<int>{final_score});
    EXPECT_EQ(h.read_ints("data/anaglyph3d.dat"), std::vector<int>{0});
}

}  // namespace
