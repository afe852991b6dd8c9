// Whole games played through the real frame loop with scripted input, from
// the title menu to game over and the exit.
#include <algorithm>
#include <vector>

#include "crawlex/crawler.h"
#include "crawlex/insect.h"
#include "crawlex/player.h"
#include "harness.h"
#include "platform/pad.h"

using namespace crawlex;
namespace pt = platform::testing;

namespace {


// Clicks "Start Game" on the title menu.
void start_game(CrawlexHarness& h) {
    pt::MoveMouseTo(320, 260);
    h.frame();
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
}

// What a scripted player saw during a game.
struct Played {
    long frames = 0;
    int top_stage = 0;
    int lives_seen_min = 99;
    bool bonus_count_seen = false;
};

// Plays until the game is over. With `clear_crawler`, until the first
// crawler is cleared the ship aims at the lowest segment on the field and
// fires whenever it can; else, and after that, it flies into the spider
// whenever one is about, so every life ends before long, and otherwise
// sweeps the bottom row firing.
Played play_until_game_over(CrawlexHarness& h, long max_frames, bool clear_crawler) {
    Played out;
    while (game_state == kStatePlay && out.frames < max_frames) {
        const insect_tag& spider = *insects[0];
        int target_x = -1;
        if (clear_crawler && stage < 2) {
            int lowest = -1;
            for (auto e = crawler_list.ObjectEnumerator(); e.HasNext();) {
                auto s = e.NextObject();
                if (s->x >= 175 && s->x <= 465 && s->y > lowest) lowest = s->y, target_x = s->x;
            }
        }
        if (target_x >= 0) {
            pt::MoveMouseTo(target_x, 450);
            pt::TapKey(platform::kKeyLeftControl);
        } else if (play_phase == 1 && spider.state == 1) {
            pt::MoveMouseTo(static_cast<int>(spider.x), std::clamp(static_cast<int>(spider.y), 410, 450));
        } else {
            const long t = out.frames % 580;
            pt::MoveMouseTo(static_cast<int>(175 + (t < 290 ? t : 580 - t)), 440);
            if (out.frames % 3 == 0) pt::TapKey(platform::kKeyLeftControl);
        }
        h.frame();
        ++out.frames;
        out.top_stage = std::max(out.top_stage, stage);
        out.lives_seen_min = std::min(out.lives_seen_min, p1->lives);
        if (play_phase == 2) out.bonus_count_seen = true;
    }
    return out;
}

}  // namespace

TEST(CrawlexPlay, OnePlayerGameFromTitleToGameOverKeepsTheBestScore) {
    CrawlexHarness h(true);
    h.write_ints("data/hiscore.dat", {5});
    h.start();
    ASSERT_EQ(game_state, kStateTitle);
    ASSERT_EQ(hiscore, 5);

    start_game(h);
    ASSERT_EQ(game_state, kStatePlay);
    EXPECT_EQ(p1->lives, 3);
    EXPECT_EQ(p1->shoot, 0) << "the click that started the game fires no shot";

    const Played played = play_until_game_over(h, 40000, true);
    ASSERT_EQ(game_state, kStateGameOver) << "still playing after " << played.frames << " frames";
    EXPECT_EQ(p1->lives, 0);
    EXPECT_EQ(p1->state, 0);
    EXPECT_TRUE(played.bonus_count_seen);
    EXPECT_GE(played.top_stage, 2) << "the scripted player clears the first crawler";
    EXPECT_GT(p1->score, 5) << "shots at mushrooms and the crawler score";
    EXPECT_EQ(hiscore, p1->score);
    EXPECT_EQ(p2->score, 0);
    const int final_score = p1->score;

    // The game-over screen: a click before its 101st frame waits, then ends it.
    pt::ClickMouse(platform::kMouseLeft);
    int shown = 0;
    while (game_state == kStateGameOver && shown < 600) {
        h.frame();
        ++shown;
    }
    EXPECT_EQ(shown, 101);
    ASSERT_EQ(game_state, kStateTitle);
    EXPECT_EQ(p1->score, final_score);

    pt::TapKey(platform::kKeyEscape);
    EXPECT_TRUE(h.run_to_exit());
    EXPECT_EQ(h.read_ints("data/hiscore.dat"), std::vector<int>{final_score});
}

TEST(CrawlexPlay, ALowerScoreLeavesTheBestScoreFile) {
    CrawlexHarness h(true);
    h.write_ints("data/hiscore.dat", {900000});
    h.start();
    start_game(h);
    play_until_game_over(h, 40000, false);
    ASSERT_EQ(game_state, kStateGameOver);
    EXPECT_GT(p1->score, 0);
    EXPECT_LT(p1->score, 900000);
    EXPECT_EQ(hiscore, 900000);
    // Escape is ignored on the game-over screen; the close request quits.
    pt::TapKey(platform::kKeyEscape);
    h.frame();
    EXPECT_EQ(game_state, kStateGameOver);
    EXPECT_EQ(quit_flag, 0);
    pt::RequestClose();
    EXPECT_TRUE(h.run_to_exit());
    EXPECT_EQ(h.read_ints("data/hiscore.dat"), std::vector<int>{900000});
}

namespace {

// Pad axis towards a target: full deflection, or rest when close.
float towards(float from, float to) { return to > from + 2 ? 1.0f : to < from - 2 ? -1.0f : 0.0f; }

}  // namespace

// Two players on two pads: both fire at the field, each flies into the
// spider when it comes into that player's half; the game goes on while
// either player has lives and ends when both are out.
TEST(CrawlexPlay, VersusGameEndsWhenBothPlayersAreOut) {
    CrawlexHarness h(true);
    const int pad0 = pt::AttachPad();
    const int pad1 = pt::AttachPad();
    ASSERT_GE(pad1, 0);
    h.write_ints("data/hiscore.dat", {0});
    h.start();
    pt::MoveMouseTo(320, 340);  // "2 Player Versus: "
    h.frame();
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    ASSERT_EQ(versus, 1);
    start_game(h);
    ASSERT_EQ(game_state, kStatePlay);
    ASSERT_EQ(p2->state, 1);

    bool one_out_other_playing = false;
    long f = 0;
    for (; game_state == kStatePlay && f < 40000; ++f) {
        const insect_tag& spider = *insects[0];
        const int pads[2] = {pad0, pad1};
        player_tag* players[2] = {p1.get(), p2.get()};
        for (int i = 0; i < 2; ++i) {
            const player_tag& p = *players[i];
            const float lo = i == 0 ? 175.0f : 325.0f, hi = i == 0 ? 315.0f : 465.0f;
            float tx = lo + static_cast<float>(f % 140), ty = 440;
            const bool chase = spider.state == 1 && spider.x >= lo && spider.x <= hi;
            if (chase) tx = spider.x, ty = spider.y;
            pt::SetPadAxis(pads[i], 0, towards(p.x, tx));
            pt::SetPadAxis(pads[i], 1, towards(p.y, ty));
            // A press every other frame during play, but none while chasing
            // the spider or during the bonus count.
            pt::SetPadButton(pads[i], platform::kPadSouth, play_phase == 1 && !chase && f % 2 == 0);
        }
        h.frame();
        if ((p1->lives == 0 && p2->lives > 0) || (p2->lives == 0 && p1->lives > 0)) {
            if (game_state == kStatePlay) one_out_other_playing = true;
        }
    }
    ASSERT_EQ(game_state, kStateGameOver) << "still playing after " << f << " frames";
    EXPECT_EQ(p1->lives, 0);
    EXPECT_EQ(p2->lives, 0);
    EXPECT_TRUE(one_out_other_playing) << "one player out of lives while the other plays on";
    EXPECT_GT(p1->score, 0);
    EXPECT_GT(p2->score, 0);
    const int best = std::max(p1->score, p2->score);
    EXPECT_EQ(hiscore, best);
    pt::SetPadButton(pad0, platform::kPadSouth, false);
    pt::SetPadButton(pad1, platform::kPadSouth, false);

    pt::RequestClose();
    EXPECT_TRUE(h.run_to_exit());
    EXPECT_EQ(h.read_ints("data/hiscore.dat"), std::vector<int>{best});
}
