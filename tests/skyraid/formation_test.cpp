// The formation: the warp-in, the march with its drops, the shields
// switched off at the 21st drop and the invasion at the 39th, points, and
// the stage clear with its bonus.
#include <algorithm>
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

// A fresh formation: ten columns 55 px apart from x 70, five rows 30 px
// apart from y 90; the top row's kind, two rows of the second kind and two
// of the third; every invader's timer 300 to 1299 frames.
TEST(Formation, AFreshFormation) {
    SkyraidHarness h(true);
    started(h);
    const int kinds[] = {5, 3, 3, 1, 1};
    int low = 1 << 30, high = -1;
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        const invader_tag& v = *invaders[static_cast<std::size_t>(i)];
        EXPECT_EQ(v.x, 70.0f + 55.0f * static_cast<float>(i % 10));
        EXPECT_EQ(v.y, 90.0f + 30.0f * static_cast<float>(i / 10));
        EXPECT_EQ(v.alive, 1);
        EXPECT_EQ(v.frame, kinds[i / 10]);
        EXPECT_EQ(v.fr_ctr, 0);
        EXPECT_EQ(v.fr_tmr, 10.0f);
        low = std::min(low, v.shot_tmr), high = std::max(high, v.shot_tmr);
    }
    EXPECT_GE(low, 300);
    EXPECT_LE(high, 1299);
    EXPECT_GT(high - low, 500) << "timers drawn one by one";
    EXPECT_EQ(inv_speed, 0.2f);
    EXPECT_EQ(inv_dx, 0.2f) << "moving right first";
}

// An invader fires when its timer runs out, from 13 px below its centre,
// and draws a fresh timer; the shot falls 4 px a frame, moved first in the
// frame it was fired in, and is gone once past y 480.
TEST(Formation, InvaderShotsFallFromUnderTheInvader) {
    SkyraidHarness h(true);
    started(h);
    hold_fire();
    h.past_warp_in();
    blocker->enable = 0;
    pt::MoveMouseTo(600, 440);
    h.frame();
    invader_tag& v = *invaders[44];
    v.y = 211.0f;  // the shot then passes y 480 exactly
    v.shot_tmr = 2;
    h.frame();
    EXPECT_EQ(ishot_list.Count(), 0);
    h.frame();
    ASSERT_EQ(ishot_list.Count(), 1);
    const auto shot = ishot_list.ObjectEnumerator().NextObject();
    EXPECT_EQ(shot->x, v.x);
    EXPECT_EQ(shot->y, 211.0f + 13.0f + 4.0f);
    EXPECT_GE(v.shot_tmr, 300);
    EXPECT_LE(v.shot_tmr, 1299);
    // Drawn at 224, 228, ... 480: 65 frames, the first the firing one.
    int frames = 1;
    while (ishot_list.Contains(shot.get()) && frames < 200) {
        const float y = shot->y;
        h.frame();
        if (ishot_list.Contains(shot.get())) {
            EXPECT_EQ(shot->y, y + 4.0f);
        }
        ++frames;
    }
    EXPECT_EQ(frames, 65);
}

// A hit is tested on the invader's base picture, whichever of its two is
// shown: a shot touching only the shown second picture misses, one touching
// only the base picture hits.
TEST(Formation, HitsAreTestedOnTheBasePicture) {
    SkyraidHarness h(true);
    started(h);
    hold_fire();
    h.past_warp_in();
    blocker->enable = 0;
    inv_dx = 0;
    const auto overlap = [](const SkyraidHarness::Points& a, const SkyraidHarness::Points& b) {
        for (const auto& p : a)
            if (b.count(p)) return true;
        return false;
    };
    int tried = 0;
    for (int index : {5, 15, 35}) {
        invader_tag& v = *invaders[static_cast<std::size_t>(index)];
        SCOPED_TRACE(v.frame);
        const int ix = static_cast<int>(v.x), iy = static_cast<int>(v.y);
        const auto base = SkyraidHarness::image_pixels(img_sprites, v.frame, ix, iy);
        const auto shown = SkyraidHarness::image_pixels(img_sprites, v.frame + 1, ix, iy);
        for (bool on_base : {true, false}) {
            // A shot place touching one picture and not the other.
            int sx = 0, sy = 0;
            bool found = false;
            for (int dy = -30; dy <= 30 && !found; ++dy)
                for (int dx = -30; dx <= 30 && !found; ++dx) {
                    const auto shot = SkyraidHarness::image_pixels(img_shots, 0, ix + dx, iy + dy);
                    if (overlap(shot, base) == on_base && overlap(shot, shown) != on_base) {
                        sx = ix + dx, sy = iy + dy;
                        found = true;
                    }
                }
            if (!found) continue;
            ++tried;
            v.alive = 1;
            v.fr_ctr = 1;
            v.fr_tmr = 10.0f;
            auto s = platform::CreateObject<pshot_tag>();
            s->x = sx, s->y = sy + 4;  // it climbs 4 px before the invaders are tested
            pshot_list.AddLast(s);
            h.frame();
            EXPECT_EQ(v.alive, on_base ? 0 : 1) << (on_base ? "touching the base picture" : "touching the shown one");
            pshot_tag::erase_all();
        }
    }
    EXPECT_GE(tried, 2);
}

// A living invader dropped below y 310 switches the shields off, whatever
// its row; a dead one does not; below 400 each living invader is an
// invasion with its own blast and 15 particles at the cannon.
TEST(Formation, LowInvadersSwitchTheShieldsOffAndInvade) {
    SkyraidHarness h(true);
    started(h);
    hold_fire();
    h.past_warp_in();
    struct Case {
        const char* what;
        int index;
        bool alive;
        float y;
        int shields, blasts;
    };
    const Case cases[] = {
        {"top row to 311", 5, true, 306.0f, 0, 0},
        {"top row to 310", 5, true, 305.0f, 1, 0},
        {"dead at 311", 45, false, 306.0f, 1, 0},
        {"dead at 401", 45, false, 396.0f, 1, 0},
        {"living at 401", 27, true, 396.0f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        invader_tag::reset_all(0);
        game_state = kStatePlay;
        player->lives = 3;
        player->x = 200.0f;
        particle_tag::erase_all();
        invader_tag& v = *invaders[static_cast<std::size_t>(c.index)];
        v.alive = c.alive ? 1 : 0;
        v.y = c.y;
        pt::ClearSoundLog();
        invader_tag::drop_all();
        EXPECT_EQ(v.y, c.y + 5.0f);
        EXPECT_EQ(blocker->enable, c.shields);
        EXPECT_EQ(SkyraidHarness::cues_of("blockhit.ogg"), 1 - c.shields);
        EXPECT_EQ(SkyraidHarness::cues_of("explode.ogg"), c.blasts);
        EXPECT_EQ(game_state, c.blasts ? kStateCannonLost : kStatePlay);
        EXPECT_EQ(player->lives, c.blasts ? 1 : 3);
        EXPECT_EQ(particle_list.Count(), 15 * c.blasts);
    }
    // Two living invaders past 400 in one drop: two blasts, 30 particles
    // thrown from the cannon.
    invader_tag::reset_all(0);
    particle_tag::erase_all();
    invaders[40]->y = 396.0f;
    invaders[47]->y = 398.0f;
    pt::ClearSoundLog();
    invader_tag::drop_all();
    EXPECT_EQ(SkyraidHarness::cues_of("explode.ogg"), 2);
    ASSERT_EQ(particle_list.Count(), 30);
    for (auto e = particle_list.ObjectEnumerator(); e.HasNext();) {
        const auto p = e.NextObject();
        EXPECT_EQ(p->x, 200.0f);
        EXPECT_EQ(p->y, 440.0f);
    }
}

// The stage clear erases the shots in flight but not the particles, which
// go on moving through the warp-in; the strip keeps its holes into the next
// stage; the cannon moves and fires during the warp-in.
TEST(Formation, TheStageClearKeepsHolesAndTheCannonPlays) {
    SkyraidHarness h(true);
    started(h);
    hold_fire();
    h.past_warp_in();
    pt::MoveMouseTo(20, 440);
    h.frame();
    auto s = platform::CreateObject<pshot_tag>();
    s->x = 320, s->y = 402;
    pshot_list.AddLast(s);
    while (pshot_list.Count() > 0) h.frame();
    h.frame();
    const auto holed = SkyraidHarness::strip_pixels();
    ASSERT_LT(holed.size(), SkyraidHarness::image_pixels(img_shield, 0, 0, 0).size() * 3) << "a hole";
    for (std::size_t i = 1; i < invaders.size(); ++i) invaders[i]->alive = 0;
    shot_onto(*invaders[0]);
    auto flying = platform::CreateObject<pshot_tag>();
    flying->x = 600, flying->y = 300;
    pshot_list.AddLast(flying);
    ishot_tag::create_it(20.0f, 100.0f);
    h.frame();
    ASSERT_EQ(invaders[0]->alive, 0);
    ASSERT_EQ(pshot_list.Count(), 1);
    ASSERT_EQ(ishot_list.Count(), 1);
    ASSERT_GT(particle_list.Count(), 0);
    h.frame();
    ASSERT_EQ(player->level, 2);
    EXPECT_EQ(pshot_list.Count(), 0);
    EXPECT_EQ(ishot_list.Count(), 0);
    ASSERT_GT(particle_list.Count(), 0) << "the explosion plays on";
    const auto p = particle_list.ObjectEnumerator().NextObject();
    const float px = p->x, py = p->y, pxs = p->xstp, pys = p->ystp;
    h.frame();
    ASSERT_LT(warp_scale, 1.0f);
    EXPECT_FLOAT_EQ(p->x, px + pxs);
    EXPECT_FLOAT_EQ(p->y, py + pys);
    EXPECT_EQ(SkyraidHarness::strip_pixels(), holed) << "the holes stay";
    EXPECT_EQ(blocker->enable, 1);
    // Moving and firing in the warp-in.
    const float x = player->x;
    pt::PressKey(platform::kKeyRight);
    h.frames(3);
    pt::ReleaseKey(platform::kKeyRight);
    EXPECT_EQ(player->x, x + 12.0f);
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    ASSERT_EQ(pshot_list.Count(), 1);
    h.frame();
    EXPECT_EQ(pshot_list.ObjectEnumerator().NextObject()->y, 436);
    EXPECT_LT(warp_scale, 1.0f);
}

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

// Shot down row by row for 40, 20, 20, 10 and 10 points; each kill speeds the
// formation up from its next turn.
TEST(Formation, PointsByRowAndSpeedUp) {
    SkyraidHarness h(true);
    started(h);
    hold_fire();
    h.past_warp_in();
    blocker->enable = 0;
    const int rows[] = {0, 1, 2, 3, 4};
    const int points[] = {40, 20, 20, 10, 10};
    for (int k = 0; k < 5; ++k) {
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
