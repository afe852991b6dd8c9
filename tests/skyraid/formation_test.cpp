// The formation: the warp-in, the march with its drops, the shields
// switched off at the 21st drop and the invasion at the 39th, points, and
// the stage clear with its bonus.
#include <string>
#include <vector>

#include "harness.h"

using namespace skyraid;
namespace pt = platform::testing;

namespace {

// A game just started, the cannon out of the formation's fire.
void started(SkyraidHarness& h) {
    h.copy_game_sounds();
    h.start_past_splash();
    h.start_game();
}

// No invader fires and no UFO comes for the rest of the test.
void hold_fire() {
    for (auto& v : invaders) v->shot_tmr = 1 << 30;
    ufo->rel_ctr = 1 << 30;
}

// A player shot put right over an invader, for the next frame's update.
void shot_onto(const invader_tag& v) {
    auto s = platform::CreateObject<pshot_tag>();
    s->x = static_cast<int>(v.x);
    s->y = static_cast<int>(v.y) + 4;
    pshot_list.AddLast(s);
}

float lowest_living_y() {
    float y = -1;
    for (auto& v : invaders)
        if (v->alive != 0 && v->y > y) y = v->y;
    return y;
}

}  // namespace

// 150 steps of 0.006 from 0.1 end just below 1.0: 151 warp-in frames, and
// the formation moves on the frame after.
TEST(Formation, WarpInLasts151Frames) {
    SkyraidHarness h(true);
    started(h);
    ASSERT_EQ(warp_scale, 0.1f);
    const float x0 = invaders[0]->x;
    int warp_frames = 0;
    while (warp_scale < 1.0f && warp_frames < 500) {
        h.frame();
        ++warp_frames;
    }
    EXPECT_EQ(warp_frames, 151);
    EXPECT_EQ(invaders[0]->x, x0) << "the formation waits through the warp-in";
    h.frame();
    EXPECT_EQ(invaders[0]->x, x0 + 0.2f);
}

// The warp-in picture at full size covers the live formation exactly, its
// top row whole.
TEST(Formation, WarpInPictureMatchesTheFormation) {
    SkyraidHarness h(true);
    started(h);
    hold_fire();
    while (warp_scale < 1.0f) h.frame();
    // The last warp-in frame as shown, then the live formation's first frame.
    std::vector<unsigned> warp, live;
    platform::ClearBackBuffer();
    draw->sip(platform::kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    platform::SetDrawColour(255, 255, 255);
    platform::DrawImageFrame(img_formation, 320, kFormationCentreY, 0);
    for (int y = 70; y < 235; ++y)
        for (int x = 0; x < 640; ++x) warp.push_back(pt::ReadPixel(x, y));
    platform::ClearBackBuffer();
    for (auto& v : invaders) platform::DrawImageFrame(img_sprites, v->x, v->y, v->frame);
    for (int y = 70; y < 235; ++y)
        for (int x = 0; x < 640; ++x) live.push_back(pt::ReadPixel(x, y));
    EXPECT_TRUE(warp == live);
    // The top row's crowns reach up to y 77.
    bool crown = false;
    for (int x = 0; x < 640; ++x) crown = crown || live[static_cast<std::size_t>((77 - 70) * 640 + x)] != 0;
    EXPECT_TRUE(crown);
}

// The rightmost column passes x 610 after about 225 frames; the formation
// drops 5 px and turns; the 21st drop switches the shields off and the
// 39th is the invasion.
TEST(Formation, MarchDropsShieldsAndInvasion) {
    SkyraidHarness h(true);
    started(h);
    hold_fire();
    h.past_warp_in();
    std::vector<long> drops;
    long f = 0;
    float last_y = invaders[0]->y;
    bool shields_off_seen = false;
    int drop_of_shields_off = 0;
    while (game_state == kStatePlay && f < 20000) {
        pt::MoveMouseTo(600, 440);  // the cannon out of harm's way
        h.frame();
        ++f;
        if (invaders[0]->y != last_y) {
            EXPECT_EQ(invaders[0]->y, last_y + 5.0f);
            last_y = invaders[0]->y;
            drops.push_back(f);
            // From the first turn on, a quicker march to the same drops.
            if (drops.size() == 1) {
                inv_speed = 3.0f;
                inv_dx = -3.0f;
            }
            if (blocker->enable == 0 && !shields_off_seen) {
                shields_off_seen = true;
                drop_of_shields_off = static_cast<int>(drops.size());
            }
        }
    }
    ASSERT_GE(drops.size(), 1u);
    EXPECT_NEAR(static_cast<double>(drops[0]), 225.0, 2.0);
    EXPECT_EQ(invaders[1]->x - invaders[0]->x, 55.0f);
    EXPECT_EQ(drop_of_shields_off, 21);
    EXPECT_EQ(drops.size(), 39u);
    EXPECT_EQ(game_state, kStateCannonLost);
    EXPECT_EQ(player->lives, 1) << "the invasion leaves one life";
    EXPECT_EQ(lowest_living_y(), 405.0f);
    // Every invader of the bottom row below 400 adds a blast.
    EXPECT_EQ(SkyraidHarness::cues_of("explode.ogg"), 10);
    EXPECT_EQ(SkyraidHarness::cues_of("blockhit.ogg"), 1);
    h.frame();
    EXPECT_EQ(game_state, kStateGameOver) << "the lost-cannon screen leads to game over";
}

// Shot down row by row for 40, 20 and 10 points; each kill speeds the
// formation up from its next turn.
TEST(Formation, PointsByRowAndSpeedUp) {
    SkyraidHarness h(true);
    started(h);
    hold_fire();
    h.past_warp_in();
    blocker->enable = 0;
    const int rows[] = {0, 1, 3};
    const int points[] = {40, 20, 10};
    for (int k = 0; k < 3; ++k) {
        const invader_tag& v = *invaders[static_cast<std::size_t>(rows[k] * 10 + 4)];
        const int score = player->score;
        const float speed = inv_speed;
        shot_onto(v);
        h.frame();
        EXPECT_EQ(v.alive, 0) << "row " << rows[k];
        EXPECT_EQ(player->score - score, points[k]) << "row " << rows[k];
        EXPECT_NEAR(inv_speed, speed + 0.1f, 1e-5f);
    }
    EXPECT_EQ(inv_dx, 0.2f) << "the step changes at the next turn";
}

// A cleared formation brings the next stage the frame after the last kill:
// 500 for stage 2, 250 more with the shields standing; the warp-in text
// shows 250 less than the stage bonus.
TEST(Formation, StageClearBonus) {
    SkyraidHarness h(true);
    started(h);
    hold_fire();
    h.past_warp_in();
    for (std::size_t i = 1; i < invaders.size(); ++i) invaders[i]->alive = 0;
    const invader_tag& last = *invaders[0];
    shot_onto(last);
    h.frame();
    ASSERT_EQ(last.alive, 0);
    EXPECT_EQ(player->level, 1) << "counted the frame after";
    const int score = player->score;
    pt::ClearSoundLog();
    h.frame();
    EXPECT_EQ(player->level, 2);
    EXPECT_EQ(player->score - score, 750);
    EXPECT_EQ(SkyraidHarness::cues_of("warpin.ogg"), 1);
    EXPECT_EQ(warp_scale, 0.1f) << "the warp-in starts with the next frame";
    EXPECT_EQ(blocker->enable, 1);
    EXPECT_EQ(inv_speed, 0.2f) << "every formation starts at the same speed";
    EXPECT_EQ(invaders[0]->x, 70.0f);
    EXPECT_EQ(invaders[49]->y, 210.0f);
}

// Without the shields stage 2 adds 750 for stage 3, and the text shows 500.
TEST(Formation, StageBonusWithoutShieldsAndItsText) {
    SkyraidHarness h(true);
    started(h);
    hold_fire();
    h.past_warp_in();
    player->level = 2;
    blocker->enable = 0;
    for (auto& v : invaders) v->alive = 0;
    const int score = player->score;
    h.frame();
    EXPECT_EQ(player->level, 3);
    EXPECT_EQ(player->score - score, 750);
    EXPECT_EQ(warp_text(), "Bonus: 500 - Get Ready!");
    player->level = 1;
    EXPECT_EQ(warp_text(), "Get Ready!");
}

// A formation cleared in the frame the cannon is lost is counted in that
// frame: the bonus and the next stage, the fresh formation in the frozen
// scene of the lost-cannon screen, and no second count after the new
// cannon. On the last life the points reach the best-score file.
TEST(Formation, ClearAndLossInOneFrameCountOnce) {
    for (int lives : {3, 1}) {
        SCOPED_TRACE(lives);
        SkyraidHarness h(true);
        started(h);
        hold_fire();
        h.past_warp_in();
        player->lives = lives;
        pt::MoveMouseTo(320, 440);
        h.frame();
        for (auto& v : invaders) v->alive = 0;
        ishot_tag::create_it(320.0f, 420.0f);
        pt::ClearSoundLog();
        h.frame();
        ASSERT_EQ(game_state, kStateCannonLost);
        EXPECT_EQ(player->level, 2) << "the stage counts in the frame of the loss";
        EXPECT_EQ(player->score, 2 * 250 + 250) << "stage 2's bonus and the standing shields'";
        EXPECT_EQ(player->best_sc, 750);
        EXPECT_EQ(SkyraidHarness::cues_of("hiscore.ogg"), 1);
        EXPECT_EQ(SkyraidHarness::cues_of("warpin.ogg"), 1);
        EXPECT_EQ(warp_scale, 0.1f);
        h.frame();
        // The lost-cannon screen froze the fresh formation, not an empty sky.
        int lit = 0;
        for (int x = 60; x < 580; ++x) lit += platform::ReadImagePixel(img_screen, x, 90) >> 24 != 0;
        EXPECT_GT(lit, 100) << "the top row stands in the frozen scene";
        if (lives == 1) {
            ASSERT_EQ(game_state, kStateGameOver);
            h.frame();
            ASSERT_EQ(game_state, kStateTitle);
            pt::TapKey(platform::kKeyEscape);
            ASSERT_TRUE(h.run_to_exit());
            EXPECT_EQ(h.read_ints("data/hiscore.dat"), std::vector<int>{750});
            continue;
        }
        ASSERT_EQ(game_state, kStatePlay);
        EXPECT_EQ(player->lives, lives - 1);
        h.past_warp_in();
        h.frames(3);
        EXPECT_EQ(player->level, 2) << "counted once";
        EXPECT_EQ(player->score, 750);
        EXPECT_EQ(player->lives, lives - 1);
    }
}

// An invader whose timer runs out in the frame it is shot does not fire;
// two shots over one invader: the first kills and scores, the second flies
// on.
TEST(Formation, AShotInvaderNeitherFiresNorTakesTwoShots) {
    SkyraidHarness h(true);
    started(h);
    hold_fire();
    h.past_warp_in();
    blocker->enable = 0;
    invader_tag& v = *invaders[44];
    v.shot_tmr = 1;
    // Two shots placed right on it for the next frame's update.
    for (int i = 0; i < 2; ++i) {
        auto s = platform::CreateObject<pshot_tag>();
        s->x = static_cast<int>(v.x);
        s->y = static_cast<int>(v.y) + 4;
        pshot_list.AddLast(s);
    }
    const int score = player->score;
    h.frame();
    EXPECT_EQ(v.alive, 0);
    EXPECT_EQ(player->score - score, 10);
    EXPECT_EQ(pshot_list.Count(), 1);
    EXPECT_EQ(ishot_list.Count(), 0);
}
