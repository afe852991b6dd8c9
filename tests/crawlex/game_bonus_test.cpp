// The mushroom bonus count of the play state after a lost ship or a cleared
// crawler, played through the real frame loop.
#include <vector>

#include "crawlex/game.h"
#include "crawlex/globals.h"
#include "crawlex/mushroom.h"
#include "crawlex/player.h"
#include "harness.h"

using namespace crawlex;

namespace {

// Starts a game as the title menu's "Start Game" does.
void start_game() {
    game_state = kStatePlay;
    player_tag::reset(1);
}

}  // namespace

namespace {

// Frames counts calls to h.frame(). The gains are score differences, so points scored before the
// count are left out.
struct BonusResult {
    int frames = 0;
    int p1_gain = 0;
    int p2_gain = 0;
};

// Runs a bonus count over the field as it stands and returns its length in
// frames and what each player gained.
BonusResult run_bonus_count(CrawlexHarness& h) {
    // Puts the play state into its bonus phase at the first mushroom with a fresh tick.
    play_phase = 2;
    bonus_index = 0;
    bonus_tick = 0;
    const int s1 = p1->score, s2 = p2->score;
    BonusResult r;
    // The loop stops when the phase leaves 2, when the index runs past the last mushroom, or when
    // the game leaves play. The cap of 1000 frames stops a count that never ends.
    while (play_phase == 2 && bonus_index < kMushroomCount && game_state == kStatePlay && r.frames < 1000) {
        h.frame();
        ++r.frames;
    }
    r.p1_gain = p1->score - s1;
    r.p2_gain = p2->score - s2;
    return r;
}

// Sets every mushroom back to undamaged image 11 with no hits and leaves its position alone.
void clear_damage() {
    for (auto& m : mushrooms) {
        m->hit = 0;
        m->img = 11;
    }
}

}  // namespace

TEST(BonusCount, OneFramePerMushroomAndFourPerDamagedOneScoringFiveAHit) {
    CrawlexHarness h(true);
    h.start_past_splash();
    start_game();
    p1->lives = 3;
    p1->state = 0;  // lost a ship

    clear_damage();
    BonusResult plain = run_bonus_count(h);
    // An undamaged field takes 90 frames, one for each mushroom.
    EXPECT_EQ(plain.frames, 90);
    EXPECT_EQ(plain.p1_gain, 0);

    game_state = kStatePlay;
    clear_damage();
    for (int i : {0, 5, 44, 60, 89}) {
        mushrooms[i]->hit = 2;
        mushrooms[i]->img = 13;
        mushrooms[i]->x = 200;
    }
    BonusResult damaged = run_bonus_count(h);
    // Five damaged mushrooms each add three frames to their own, so 90 + 5 × 3 = 105. The gain is
    // 5 mushrooms × 2 hits × 5 points = 50.
    EXPECT_EQ(damaged.frames, 105);
    EXPECT_EQ(damaged.p1_gain, 5 * 5 * 2);
    EXPECT_EQ(damaged.p2_gain, 0);
    EXPECT_EQ(game_state, kStatePlay) << "a player with lives left plays on";
}

TEST(BonusCount, InVersusTheFieldsHalvesScoreForTheirPlayers) {
    CrawlexHarness h(true);
    h.start_past_splash();
    versus = 1;
    start_game();
    clear_damage();
    struct Spot {
        int index, x, hit;
    };
    // With x 185 and 315 player 1 scores, and with x 325 and 455 player 2 scores. At 5 points a
    // hit that gives 15 and 35.
    for (Spot s : {Spot{3, 315, 1}, Spot{4, 325, 3}, Spot{7, 185, 2}, Spot{8, 455, 4}}) {
        mushrooms[s.index]->x = s.x;
        mushrooms[s.index]->hit = s.hit;
    }
    BonusResult r = run_bonus_count(h);
    EXPECT_EQ(r.p1_gain, 5 * (1 + 2));
    EXPECT_EQ(r.p2_gain, 5 * (3 + 4));
}

TEST(BonusCount, TheGameEndsOnlyWhenNoPlayerHasLivesLeft) {
    struct Case {
        const char* name;
        int versus;
        int p1_lives, p2_lives;
        int state_after;
    };
    const std::vector<Case> cases = {
        {"one player out of lives", 0, 0, 3, kStateGameOver},
        {"one player with lives", 0, 1, 0, kStatePlay},
        {"versus, one player left", 1, 0, 2, kStatePlay},
        {"versus, both out", 1, 0, 0, kStateGameOver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrawlexHarness h(true);
        h.start_past_splash();
        versus = c.versus;
        start_game();
        clear_damage();
        p1->lives = c.p1_lives;
        p2->lives = c.p2_lives;
        // Both ships are out of play, as after a loss, so lives alone decide whether play resumes
        // after the count.
        p1->state = 0;
        p2->state = 0;
        run_bonus_count(h);
        EXPECT_EQ(game_state, c.state_after);
        if (c.versus && c.p1_lives == 0) {
            EXPECT_EQ(p1->state, 0) << "a player without lives stays out";
        }
    }
}

