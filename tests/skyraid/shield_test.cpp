// The shield strip: holes in the shape of the shots that touch it, punched
// in the next frame, only the last one when several land in one frame.
#include <set>
#include <utility>

#include "harness.h"

using namespace skyraid;
namespace pt = platform::testing;

namespace {

bool opaque(unsigned argb) { return (argb >> 24) >= 0x80; }

// Opaque pixels of the strip, as screen points (the strip covers y 325 to
// 394).
std::set<std::pair<int, int>> strip_pixels() {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 640; ++x)
            if (opaque(platform::ReadImagePixel(img_strip, x, y))) out.insert({x, y + 325});
    return out;
}

// The opaque pixels of a shot frame drawn centred at (x, y), as screen
// points.
std::set<std::pair<int, int>> shot_pixels(int frame, int x, int y) {
    std::set<std::pair<int, int>> out;
    for (int j = 0; j < 28; ++j)
        for (int i = 0; i < 12; ++i)
            if (opaque(platform::ReadImagePixel(img_shots, i, j, frame))) out.insert({x - 6 + i, y - 14 + j});
    return out;
}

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

// A shot that touches the strip is gone; the next frame the strip has a
// hole exactly the shape of the shot's picture 4 px above where it was.
TEST(Shield, AShotPunchesItsOwnShapeTheFrameAfter) {
    SkyraidHarness h(true);
    quiet_game(h);
    const auto whole = strip_pixels();
    auto s = platform::CreateObject<pshot_tag>();
    s->x = 320;
    s->y = 398;  // climbing into the middle shield's foot
    s->fr_ctr = 1;
    s->fr_tmr = 0;
    pshot_list.AddLast(s);
    int f = 0;
    while (pshot_list.Count() > 0 && f < 30) {
        h.frame();
        ++f;
    }
    ASSERT_EQ(blocker->hit, 1) << "touched, the hole pending";
    const int hx = static_cast<int>(blocker->bhit_x), hy = static_cast<int>(blocker->bhit_y);
    const int frame = blocker->bh_frame;
    EXPECT_EQ(strip_pixels(), whole) << "no hole in the frame of the hit";
    h.frame();
    EXPECT_EQ(blocker->hit, 0);
    std::set<std::pair<int, int>> expected;
    for (const auto& p : whole)
        if (!shot_pixels(frame, hx, hy).count(p)) expected.insert(p);
    EXPECT_EQ(strip_pixels(), expected);
    EXPECT_LT(expected.size(), whole.size());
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
