// Rock fragments: how many each event makes, their three kinds and how long
// each lives, the screen edges, and their eye pairs in 3D.
#include <algorithm>

#include "harness.h"

using namespace rockburst;
namespace pt = platform::testing;

namespace {

using RockburstParticleTest = RockburstTest;

// The fragment is added straight to particle_list at scale 0.8, the size create_new gives each new
// fragment.
std::shared_ptr<particle_tag> add_particle(float x, float y, float sc_stp, float ostp, float speed = 0) {
    auto p = std::make_shared<particle_tag>();
    p->x = x, p->y = y, p->scale = 0.8f, p->sc_stp = sc_stp, p->ostp = ostp, p->speed = speed;
    particle_list.AddLast(p);
    return p;
}

// Updates until the particle leaves the list; the number of updates it had.
int lifetime(const std::shared_ptr<particle_tag>& p, int limit = 5000) {
    // The count stops at limit, so a fragment that never leaves the list cannot hang the test.
    // Such a fragment returns limit.
    int n = 0;
    while (particle_list.Contains(p.get()) && n < limit) {
        p->update();
        ++n;
    }
    return n;
}

TEST_F(RockburstParticleTest, NewFragmentsComeInThreeKindsWithEqualChances) {
    // A count of 0 or below makes no fragments.
    particle_tag::create_new(0, 1, 1);
    particle_tag::create_new(-3, 1, 1);
    EXPECT_EQ(particle_list.Count(), 0);
    // With 3000 fragments each kind expects about 1000, and the check at the end allows plus or
    // minus 150.
    particle_tag::create_new(3000, 320, 240);
    ASSERT_EQ(particle_list.Count(), 3000);
    int kinds[3] = {};
    for (auto e = particle_list.ObjectEnumerator(); e.HasNext();) {
        auto p = e.NextObject();
        EXPECT_EQ(p->scale, 0.8f);
        EXPECT_EQ(p->offs, 0.0f);
        EXPECT_TRUE(p->speed >= 0.1f && p->speed < 4.0f);
        EXPECT_TRUE(p->angle >= 0 && p->angle < 359);
        // The sign of sc_stp decides the kind, and ostp always carries the same sign: +0.04, -0.04
        // or 0.
        if (p->sc_stp > 0) {
            EXPECT_EQ(p->ostp, 0.04f);
            ++kinds[0];
        } else if (p->sc_stp < 0) {
            EXPECT_EQ(p->ostp, -0.04f);
            ++kinds[2];
        } else {
            EXPECT_EQ(p->ostp, 0.0f);
            ++kinds[1];
        }
    }
    for (int k : kinds) EXPECT_NEAR(k, 1000, 150);
}

TEST_F(RockburstParticleTest, GrowingAndShrinkingFragmentsEndAtTheirSizeLimits) {
    auto shrinking = add_particle(320, 240, -0.01f, -0.04f);
    EXPECT_EQ(lifetime(shrinking), 72);
    // 72 updates at -0.04 each give offs = -2.88.
    EXPECT_NEAR(shrinking->offs, -2.88f, 0.001f) << "stepped once more after its last drawing at -2.84";
    auto growing = add_particle(320, 240, 0.01f, 0.04f);
    EXPECT_EQ(lifetime(growing), 222);
    auto steady = add_particle(320, 240, 0, 0, 0.1f);
    steady->angle = 90;
    const int n = lifetime(steady);
    // The nearest edge is 240 px from (320, 240), and at 0.1 a frame that takes 2400 updates in
    // any heading.
    EXPECT_GE(n, 2400) << "a slow steady fragment lives until it leaves the screen";
    EXPECT_LT(n, 5000);
}

// The edges themselves count as on screen: x from 0 to 640 and y from 0 to 480. Half a pixel
// beyond them, the fragment is removed during the update that draws it.
TEST_F(RockburstParticleTest, AFragmentOnTheEdgeStaysAndOnePastItGoesAfterBeingDrawn) {
    struct Case {
        float x, y;
        bool stays;
    } cases[] = {{0, 100, true}, {640, 100, true}, {100, 0, true}, {100, 480, true},
                 {-0.5f, 100, false}, {640.5f, 100, false}, {100, -0.5f, false}, {100, 480.5f, false}};
    for (const Case& c : cases) {
        auto p = add_particle(c.x, c.y, 0, 0);
        p->update();
        EXPECT_EQ(particle_list.Contains(p.get()), c.stays) << c.x << "," << c.y;
        // Removing the fragment means the next case does not start with this one still in the
        // list.
        particle_list.Remove(p);
    }
}

TEST_F(RockburstParticleTest, In3DAFragmentIsTwoEyePairsDrawnTwice) {
    // A 3x3 white stand-in for the fragment picture.
    platform::TImage dot = platform::CreateBlankImage(3, 3, 1, platform::kMasked);
    platform::ClearBackBuffer();
    platform::SetBlendMode(platform::kSolidBlend);
    platform::SetDrawColour(255, 255, 255);
    platform::FillRectangle(0, 0, 3, 3);
    platform::GrabImageFromScreen(dot, 0, 0, 0);
    platform::CentreImageHandle(dot);
    img_frag = dot;

    mode_3d = 1;
    // After this call, draw holds the eye colours of mode 1 that the checks below read.
    load_save_3d_mode(0);
    auto p = add_particle(100, 100, 0, 0);
    p->rotation = 0;
    p->scale = 1.0f;
    // An offs of 5 puts the two eye copies at x 95 and x 105, with nothing drawn at the centre.
    p->offs = 5;
    platform::ClearBackBuffer();
    p->update();
    // Each eye copy is drawn twice, so each channel doubles and is capped at 255: 140 becomes 255,
    // and 4 becomes 8.
    auto twice = [](int v) { return static_cast<unsigned>(std::min(255, 2 * v)); };
    EXPECT_EQ(pt::ReadPixel(95, 100), twice(draw->leye_r) << 16 | twice(draw->leye_g) << 8 | twice(draw->leye_b));
    EXPECT_EQ(pt::ReadPixel(105, 100), twice(draw->reye_r) << 16 | twice(draw->reye_g) << 8 | twice(draw->reye_b));
    EXPECT_EQ(pt::ReadPixel(100, 100), 0u);

    mode_3d = 0;
    p->offs = 5;
    platform::ClearBackBuffer();
    p->update();
    // Without 3D the fragment is a single copy at its own position, so x 95 stays black.
    EXPECT_EQ(pt::ReadPixel(100, 100), 0xfafafau) << "one plain copy in near-white";
    EXPECT_EQ(pt::ReadPixel(95, 100), 0u);
}

TEST_F(RockburstParticleTest, ACollisionWithALargeRockMakesTenFragments) {
    // A large rock placed on the ship at (320, 220) makes ten fragments. After clearing, a rock
    // hit by a shot away from the ship makes six.
    add_rock(320, 220, 1.0f);
    update_rocks();
    EXPECT_EQ(particle_list.Count(), 10);
    clear_play();
    add_rock(100, 100, 1.0f);
    add_shot(100, 100);
    update_rocks();
    EXPECT_EQ(particle_list.Count(), 6);
}

}  // namespace
