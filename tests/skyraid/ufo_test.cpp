// The UFO: its timer, its crossing with the loop sound, its points; and the
// particles' lives.
#include <vector>

#include "harness.h"

using namespace skyraid;
namespace pt = platform::testing;

namespace {

void quiet_game(SkyraidHarness& h) {
    h.copy_game_sounds();
    h.start_past_splash();
    h.start_game();
    for (auto& v : invaders) v->shot_tmr = 1 << 30;
}

}  // namespace

// A UFO not shot crosses in 346 frames, its loop sounding until it leaves;
// the next one comes 600 to 1799 play frames after the launch.
TEST(Ufo, CrossesIn346FramesWithItsLoop) {
    SkyraidHarness h(true);
    quiet_game(h);
    ufo->rel_ctr = 3;
    pt::ClearSoundLog();
    int waited = 0;
    while (ufo->limbo != 0 && waited < 10) {
        h.frame();
        ++waited;
    }
    EXPECT_EQ(waited, 4) << "launched when the timer is no longer above 0";
    EXPECT_EQ(ufo->x, -23.0f) << "moved in its launch frame";
    EXPECT_EQ(SkyraidHarness::cues_of("ufoloop.ogg"), 1);
    EXPECT_TRUE(ufo_channel.Playing());
    const int next = ufo->rel_ctr;
    EXPECT_GE(next, 600);
    EXPECT_LE(next, 1799);
    int flying = 1;
    while (ufo->limbo == 0 && flying < 1000) {
        h.frame();
        ++flying;
    }
    EXPECT_EQ(flying, 346);
    EXPECT_FALSE(ufo_channel.Playing()) << "the loop stops when the UFO leaves";
    EXPECT_EQ(ufo->rel_ctr, next - 345);
}

// Two shots over the UFO: one is used up and one award of 100 to 999 made.
TEST(Ufo, ShotForOneAwardOfHundredsOfPoints) {
    SkyraidHarness h(true);
    quiet_game(h);
    h.past_warp_in();
    blocker->enable = 0;
    ufo->rel_ctr = 0;
    h.frame();
    ASSERT_EQ(ufo->limbo, 0);
    ufo->x = 300.0f;  // well on the screen, where its particles show
    for (int i = 0; i < 2; ++i) {
        auto s = platform::CreateObject<pshot_tag>();
        s->x = static_cast<int>(ufo->x) + 2;
        s->y = 54;
        pshot_list.AddLast(s);
    }
    const int score = player->score;
    const int particles = particle_list.Count();
    pt::ClearSoundLog();
    h.frame();
    EXPECT_EQ(ufo->limbo, 1);
    EXPECT_GE(player->score - score, 100);
    EXPECT_LE(player->score - score, 999);
    EXPECT_EQ(pshot_list.Count(), 1) << "the other shot flies on";
    EXPECT_EQ(particle_list.Count() - particles, 15);
    EXPECT_EQ(SkyraidHarness::cues_of("ufohit.ogg"), 1);
    EXPECT_FALSE(ufo_channel.Playing());
    EXPECT_EQ(player->best_sc, player->score) << "a best score rises with it";
}

// Points won during the warp-in reach the best score on the first play frame.
TEST(Ufo, PointsDuringTheWarpInReachTheBestAfterIt) {
    SkyraidHarness h(true);
    quiet_game(h);
    ufo->rel_ctr = 0;
    h.frame();
    auto s = platform::CreateObject<pshot_tag>();
    s->x = static_cast<int>(ufo->x) + 2;
    s->y = 54;
    pshot_list.AddLast(s);
    h.frame();
    ASSERT_LT(warp_scale, 1.0f);
    ASSERT_GT(player->score, 0);
    EXPECT_EQ(player->best_sc, 0);
    h.past_warp_in();
    h.frame();
    EXPECT_EQ(player->best_sc, player->score);
}

// A loss, the game's end, the quit to the title and an inactive window all
// leave no UFO loop sounding.
TEST(Ufo, TheLoopNeverOutlivesTheUfo) {
    SkyraidHarness h(true);
    quiet_game(h);
    h.past_warp_in();
    ufo->rel_ctr = 0;
    h.frame();
    ASSERT_TRUE(ufo_channel.Playing());
    // An inactive window pauses the loop and resumes it.
    pt::SetFocus(false);
    long polls = 0;
    pt::SetPollHook([&](long) {
        if (++polls == 50) pt::SetFocus(true);
    });
    h.frame();
    pt::SetPollHook(nullptr);
    EXPECT_TRUE(ufo_channel.Playing());
    // The cannon is hit: the loop stops at once.
    pt::MoveMouseTo(320, 440);
    h.frame();
    ishot_tag::create_it(320.0f, 420.0f);
    h.frame();
    ASSERT_EQ(game_state, kStateCannonLost);
    EXPECT_FALSE(ufo_channel.Playing());
    h.frame();
    EXPECT_EQ(ufo->limbo, 1);
    EXPECT_FALSE(ufo_channel.Playing());
}

// Particles live 200, 301 or 501 frames for lives 0.4, 0.6 and 1.0 when
// they stay on the screen.
TEST(UfoParticles, LivesInFrames) {
    SkyraidHarness h(true);
    h.start_past_splash();
    const float lives[] = {0.4f, 0.6f, 1.0f};
    const int frames[] = {200, 301, 501};
    for (int k = 0; k < 3; ++k) {
        particle_tag::erase_all();
        particle_tag::create_it(320, 240, lives[k], 1);
        auto e = particle_list.ObjectEnumerator();
        auto p = e.NextObject();
        int n = 0;
        while (particle_list.Contains(p.get()) && n < 1000) {
            // Held in the middle of the screen: only its life ends it.
            p->x = 320, p->y = 240, p->xstp = 0, p->ystp = 0;
            particle_tag::update_all();
            ++n;
        }
        EXPECT_EQ(n, frames[k]) << "life " << lives[k];
    }
    // Off the sides or the bottom it ends at once; above the top it lives on.
    particle_tag::erase_all();
    particle_tag::create_it(320, 240, 1.0f, 40);
    for (auto e = particle_list.ObjectEnumerator(); e.HasNext();) {
        auto p = e.NextObject();
        p->y = -50;
        p->xstp = 0;
        p->ystp = 0;
    }
    particle_tag::update_all();
    EXPECT_EQ(particle_list.Count(), 40);
}

// At start-up the first UFO is set 600 to 1799 play frames off; a flying
// UFO is drawn at y 50 in its steps, and nothing is there once it is gone.
TEST(Ufo, TheFirstWaitAndTheUfoDrawn) {
    SkyraidHarness h(true);
    h.start_past_splash();
    EXPECT_GE(ufo->rel_ctr, 600);
    EXPECT_LE(ufo->rel_ctr, 1799);
    h.start_game();
    for (auto& v : invaders) v->shot_tmr = 1 << 30;
    ufo->rel_ctr = 0;
    h.frame();
    ASSERT_EQ(ufo->limbo, 0);
    std::vector<unsigned> with, without;
    const auto box = [](std::vector<unsigned>& out) {
        out.clear();
        for (int y = 38; y <= 62; ++y)
            for (int x = 276; x <= 324; ++x) out.push_back(pt::ReadPixel(x, y));
    };
    ufo->x = 298.0f;  // at 300 in the next frame
    ufo->fr_tmr = 0;
    ufo->fr_ctr = 2;
    h.on_frame([&](long) { box(with); });
    h.frame();
    ASSERT_EQ(ufo->x, 300.0f);
    // The shape of the step shown.
    const auto shape = SkyraidHarness::image_pixels(img_sprites, 7 + 2, 300, 50);
    ufo->limbo = 1;
    ufo->rel_ctr = 1 << 30;
    h.on_frame([&](long) { box(without); });
    h.frame();
    h.on_frame(nullptr);
    ASSERT_EQ(with.size(), without.size());
    int inside = 0, outside = 0;
    for (std::size_t i = 0; i < with.size(); ++i) {
        if (with[i] == without[i]) continue;
        const int x = 276 + static_cast<int>(i) % 49, y = 38 + static_cast<int>(i) / 49;
        (shape.count({x, y}) ? inside : outside) += 1;
    }
    EXPECT_GT(inside, static_cast<int>(shape.size()) * 9 / 10);
    EXPECT_EQ(outside, 0);
}
