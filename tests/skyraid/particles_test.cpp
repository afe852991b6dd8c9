// The fragments of an explosion: how many each hit throws out, from where
// and with one shared life; how each one flies, falls, spins and drifts,
// where it is drawn, and the edges that end it.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "harness.h"

using namespace skyraid;
namespace pt = platform::testing;

namespace {

// A game in play past the warp-in with nothing about but the cannon: one
// invader left far above the screen (so the stage is not cleared), no
// shots, no UFO, the shield strip standing.
void quiet_play(SkyraidHarness& h) {
    h.copy_game_sounds();
    h.start_past_splash();
    h.start_game();
    h.past_warp_in();
    for (auto& v : invaders) {
        v->alive = 0;
        v->shot_tmr = 1 << 30;
    }
    invaders[0]->alive = 1;
    invaders[0]->y = -1000;
    inv_dx = 0;
    ishot_tag::erase_all();
    pshot_tag::erase_all();
    particle_tag::erase_all();
    ufo->limbo = 1;
    ufo->rel_ctr = 100000;
    ASSERT_EQ(blocker->enable, 1);
}

std::vector<std::shared_ptr<particle_tag>> particles() {
    std::vector<std::shared_ptr<particle_tag>> out;
    for (auto e = particle_list.ObjectEnumerator(); e.HasNext();) out.push_back(e.NextObject());
    return out;
}

}  // namespace

// Each hit throws its own number of fragments from the point of the hit,
// all with one life drawn for the hit. They were made and moved once in the
// frame of the hit, so each stands less than 4 px from that point.
TEST(Particles, EachHitThrowsItsShareFromThePointOfTheHit) {
    struct Case {
        const char* hit;
        std::function<void()> set_up;
        std::function<bool()> happened;
        int count;
        float life_low, life_high;
    };
    const std::vector<Case> cases = {
        {"invader shot down",
         [] {
             invaders[1]->alive = 1, invaders[1]->x = 200, invaders[1]->y = 150;
             auto s = platform::CreateObject<pshot_tag>();
             s->x = 200, s->y = 190;
             pshot_list.AddLast(s);
         },
         [] { return invaders[1]->alive == 0; }, 10, 0.6f, 1.0f},
        {"player shot on the shield",
         [] {
             auto s = platform::CreateObject<pshot_tag>();
             s->x = 320, s->y = 398;
             pshot_list.AddLast(s);
         },
         [] { return blocker->hit == 1; }, 5, 0.4f, 0.6f},
        {"invader shot on the shield",
         [] { ishot_tag::create_it(290.0f, 314.0f); },
         [] { return blocker->hit == 1; }, 5, 0.4f, 0.6f},
        {"cannon hit",
         [] {
             blocker->enable = 0;
             ishot_tag::create_it(player->x, 380.0f);
         },
         [] { return game_state == kStateCannonLost; }, 15, 0.6f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit);
        SkyraidHarness h(true);
        quiet_play(h);
        pt::MoveMouseTo(c.count == 15 ? 320 : 20, 440);
        h.frame();
        c.set_up();
        // A shot's hit is where it stood when it touched.
        float hit_x = 0, hit_y = 0;
        int f = 0;
        while (!c.happened() && f < 60) {
            if (pshot_list.Count() > 0) {
                auto s = pshot_list.ObjectEnumerator().NextObject();
                hit_x = static_cast<float>(s->x), hit_y = static_cast<float>(s->y);
            } else if (ishot_list.Count() > 0) {
                auto s = ishot_list.ObjectEnumerator().NextObject();
                hit_x = s->x, hit_y = s->y;
            }
            h.frame();
            ++f;
        }
        ASSERT_TRUE(c.happened()) << "after " << f << " frames";
        // An invader is hit where it stands, the cannon too.
        if (std::string(c.hit) == "cannon hit") hit_x = player->x, hit_y = player->y;
        if (std::string(c.hit) == "invader shot down") hit_x = invaders[1]->x, hit_y = invaders[1]->y;
        const auto thrown = particles();
        ASSERT_EQ(static_cast<int>(thrown.size()), c.count);
        const float life = thrown[0]->scale + 0.002f;
        EXPECT_GE(life, c.life_low - 1e-4f);
        EXPECT_LT(life, c.life_high);
        int still = 0;
        for (const auto& p : thrown) {
            EXPECT_FLOAT_EQ(p->scale, thrown[0]->scale) << "one life for the whole hit";
            EXPECT_LT(std::fabs(p->x - hit_x), 4.0f);
            EXPECT_LT(std::fabs(p->y - hit_y), 4.0f);
            still += p->x == hit_x && p->y == hit_y;
        }
        EXPECT_LT(still, c.count) << "thrown out in all directions, not left in a heap";
    }
}

// One frame of a fragment: it moves by its speeds, then gravity pulls it
// down by 0.06 and the sideways drag is uneven (a rightward speed loses
// 0.01, a leftward or zero one gains 0.02); it spins 15 degrees and is drawn
// where it now is. Past the left, right or bottom edge it ends, drawing
// nothing.
TEST(Particles, FlyFallSpinDriftAndEndAtTheEdges) {
    SkyraidHarness h(true);
    quiet_play(h);
    struct Case {
        float x, y, xstp, ystp;
        bool ends;
        float xstp_after;
    };
    const std::vector<Case> cases = {
        {100, 100, 1.0f, -2.0f, false, 0.99f},   {300, 200, -1.5f, 3.0f, false, -1.48f},
        {500, 300, 0.0f, 0.0f, false, 0.02f},    {0.5f, 240, -0.5f, 0, false, -0.48f},
        {1, 240, -2.0f, 0, true, 0},             {639.5f, 240, 1.0f, 0, true, 0},
        {320, 479, 0, 2.0f, true, 0},            {320, -30, 0, -2.0f, false, 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        particle_tag::erase_all();
        particle_tag::create_it(c.x, c.y, 0.8f, 1);
        auto p = particles().front();
        p->xstp = c.xstp, p->ystp = c.ystp, p->rotation = 100;
        platform::ClearBackBuffer();
        particle_tag::update_all();
        if (c.ends) {
            EXPECT_EQ(particle_list.Count(), 0);
            EXPECT_FALSE(brindle_test::lit(0, 0, 639, 479)) << "nothing drawn";
            continue;
        }
        ASSERT_EQ(particle_list.Count(), 1);
        EXPECT_FLOAT_EQ(p->x, c.x + c.xstp);
        EXPECT_FLOAT_EQ(p->y, c.y + c.ystp);
        EXPECT_FLOAT_EQ(p->ystp, c.ystp + 0.06f);
        EXPECT_FLOAT_EQ(p->xstp, c.xstp_after);
        EXPECT_EQ(p->rotation, 115);
        EXPECT_FLOAT_EQ(p->scale, 0.798f);
        if (p->y >= 0) {
            const int px = static_cast<int>(std::lround(p->x)), py = static_cast<int>(std::lround(p->y));
            EXPECT_TRUE(brindle_test::lit_around(std::max(px, 6), py, 6)) << "drawn where it now is";
        }
    }
}
