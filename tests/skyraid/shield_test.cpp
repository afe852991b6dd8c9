// The shield strip: holes in the shape of the shots that touch it, punched
// in the next frame, only the last one when several land in one frame.
#include <set>
#include <utility>

#include "harness.h"

using namespace skyraid;
namespace pt = platform::testing;

namespace {

using Points = SkyraidHarness::Points;

Points strip_pixels() { return SkyraidHarness::strip_pixels(); }

void quiet_game(SkyraidHarness& h) {
    h.start_past_splash();
    h.start_game();
    h.past_warp_in();
    for (auto& v : invaders) {
        v->shot_tmr = 1 << 30;
        v->y = -1000;  // out of the shots' way, still alive
    }
    ufo->rel_ctr = 1 << 30;
    ASSERT_EQ(blocker->enable, 1);
}

}  // namespace

// A shot that touches the strip is gone at once with the thud and 5
// particles; the next frame the strip has a hole exactly the shape of the
// shot's picture: a player shot's shown frame 4 px above where it stood, an
// invader shot's frame 6 px below.
TEST(Shield, AShotPunchesItsOwnShapeTheFrameAfter) {
    struct Case {
        const char* what;
        bool player;
        int x, y, fr_ctr, frame, dy;
    };
    const Case cases[] = {
        {"player shot, frame 1", true, 320, 394, 1, 1, -4},
        {"player shot, frame 3", true, 110, 394, 3, 3, -4},
        {"invader shot, frame 4", false, 320, 314, 0, 4, 6},
        {"invader shot, frame 5", false, 530, 314, 1, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkyraidHarness h(true);
        h.copy_game_sounds();
        quiet_game(h);
        pt::MoveMouseTo(20, 440);  // the cannon away from the falling shots
        h.frame();
        const auto whole = strip_pixels();
        const auto in_flight = [&] { return c.player ? pshot_list.Count() > 0 : ishot_list.Count() > 0; };
        if (c.player) {
            auto s = platform::CreateObject<pshot_tag>();
            s->x = c.x, s->y = c.y, s->fr_ctr = c.fr_ctr, s->fr_tmr = 0;
            pshot_list.AddLast(s);
        } else {
            auto s = platform::CreateObject<ishot_tag>();
            s->x = static_cast<float>(c.x), s->y = static_cast<float>(c.y), s->fr_ctr = c.fr_ctr, s->fr_tmr = 0;
            ishot_list.AddLast(s);
        }
        pt::ClearSoundLog();
        int n = 0;
        while (in_flight() && n < 20) {
            h.frame();
            ++n;
        }
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 5) << "touched before its picture changes";
        // It moved 4 px in each frame before the one it touched in.
        const int y_hit = c.player ? c.y - 4 * (n - 1) : c.y + 4 * (n - 1);
        EXPECT_EQ(SkyraidHarness::cues_of("thud.ogg"), 1);
        EXPECT_EQ(particle_list.Count(), 5);
        EXPECT_EQ(strip_pixels(), whole) << "no hole in the frame of the hit";
        h.frame();
        Points expected;
        const auto shot = SkyraidHarness::image_pixels(img_shots, c.frame, c.x, y_hit + c.dy);
        for (const auto& p : whole)
            if (!shot.count(p)) expected.insert(p);
        EXPECT_LT(expected.size(), whole.size());
        EXPECT_EQ(strip_pixels(), expected);
    }
}

// Two shots touching the strip in one frame: only the last leaves a hole.
TEST(Shield, OnlyTheLastHoleOfAFrame) {
    SkyraidHarness h(true);
    quiet_game(h);
    const auto whole = strip_pixels();
    for (int x : {120, 520}) {
        auto s = platform::CreateObject<pshot_tag>();
        s->x = x;
        s->y = 398;
        pshot_list.AddLast(s);
    }
    while (pshot_list.Count() > 0) h.frame();
    h.frame();
    const auto holed = strip_pixels();
    int left = 0, right = 0;
    for (const auto& p : whole)
        if (!holed.count(p)) (p.first < 320 ? left : right) += 1;
    EXPECT_EQ(left, 0) << "the first shot leaves no hole";
    EXPECT_GT(right, 0);
}

// A channel dug by repeated shots from one place opens the way through.
TEST(Shield, RepeatedShotsDigAChannel) {
    SkyraidHarness h(true);
    quiet_game(h);
    pt::MoveMouseTo(320, 440);
    h.frame();
    int through = 0;
    for (int shot = 0; shot < 40 && through == 0; ++shot) {
        pt::ClickMouse(platform::kMouseLeft);
        for (int f = 0; f < 30; ++f) {
            h.frame();
            for (auto e = pshot_list.ObjectEnumerator(); e.HasNext();)
                if (e.NextObject()->y < 300) through += 1;
        }
    }
    EXPECT_GT(through, 0) << "a shot got through the channel";
}

// With the shields off nothing is tested: shots fly through their place.
TEST(Shield, SwitchedOffLetsShotsThrough) {
    SkyraidHarness h(true);
    quiet_game(h);
    blocker->enable = 0;
    pt::MoveMouseTo(120, 440);
    h.frame();
    pt::ClickMouse(platform::kMouseLeft);
    h.frames(40);
    ASSERT_EQ(pshot_list.Count(), 1);
    EXPECT_EQ(blocker->hit, 0);
}

// Holes last the whole game; the next game starts with a fresh strip, and
// the title between shows none.
TEST(Shield, ANewGameBringsAFreshStrip) {
    SkyraidHarness h(true);
    quiet_game(h);
    const auto whole = strip_pixels();
    auto s = platform::CreateObject<pshot_tag>();
    s->x = 320;
    s->y = 398;
    pshot_list.AddLast(s);
    while (pshot_list.Count() > 0) h.frame();
    h.frame();
    ASSERT_NE(strip_pixels(), whole);
    pt::TapKey(platform::kKeyEscape);
    h.frame();
    pt::TapKey(platform::kKeyEscape);
    h.frame();
    ASSERT_EQ(game_state, kStateTitle);
    EXPECT_EQ(blocker->enable, 0);
    h.start_game();
    EXPECT_EQ(blocker->enable, 1);
    EXPECT_EQ(strip_pixels(), whole);
}
