// Particles and score pop-ups: creation, movement, removal.
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "crawlex/colours.h"
#include "field_fixture.h"

using namespace crawlex;

namespace {

// Copies the list into a vector, so a test can index the particles and keep shared pointers to
// them after update_all has removed them from the list.
std::vector<std::shared_ptr<particle_tag>> all_particles() {
    std::vector<std::shared_ptr<particle_tag>> out;
    for (auto e = particle_list.ObjectEnumerator(); e.HasNext();) out.push_back(e.NextObject());
    return out;
}

// Scale 0.3 and colour id 2 are fixed defaults; a test that needs a larger drawing sets sc itself
// afterwards.
std::shared_ptr<particle_tag> add_particle(float x, float y, float xstp, float ystp) {
    auto p = std::make_shared<particle_tag>();
    p->x = x, p->y = y, p->xstp = xstp, p->ystp = ystp, p->sc = 0.3f, p->clrid = 2;
    particle_list.AddLast(p);
    return p;
}

}  // namespace

using CrawlexParticleTest = FieldTest;

// A count of 0 or below adds nothing. A count of 40 adds 40 particles at the same point, each with
// a sideways step in [-4.5, 4.5) and an upward step in [-4.5, -1.5).
TEST_F(CrawlexParticleTest, ExplodeMakesCountParticlesFlyingUpward) {
    particle_tag::explode(300, 200, 0.25f, 4, 0);
    particle_tag::explode(300, 200, 0.25f, 4, -3);
    EXPECT_EQ(particle_list.Count(), 0);

    particle_tag::explode(300, 200, 0.25f, 4, 40);
    auto ps = all_particles();
    ASSERT_EQ(ps.size(), 40u);
    for (const auto& p : ps) {
        EXPECT_EQ(p->x, 300.0f);
        EXPECT_EQ(p->y, 200.0f);
        EXPECT_EQ(p->sc, 0.25f);
        EXPECT_EQ(p->clrid, 4);
        EXPECT_GE(p->xstp, -4.5f);
        EXPECT_LT(p->xstp, 4.5f);
        EXPECT_GE(p->ystp, -4.5f);
        EXPECT_LT(p->ystp, -1.5f);
    }
}

TEST_F(CrawlexParticleTest, GravityAndDragMoveAParticleUntilItFallsOut) {
    // Straight up from y 100: it rises above the border, comes back down and
    // is removed once it is below y 460.
    auto p = add_particle(320, 100, 0.0f, -4.5f);
    // One update moves y by the old step, 100 - 4.5 = 95.5, and then adds 0.1 of gravity, giving a
    // step of -4.4.
    particle_tag::update_all();
    EXPECT_FLOAT_EQ(p->y, 95.5f);
    EXPECT_FLOAT_EQ(p->ystp, -4.4f);
    EXPECT_FLOAT_EQ(p->xstp, 0.02f);  // a step of exactly 0 swings to 0.02
    float highest = p->y;
    int frames = 1;
    // The cap of 1000 frames stops the loop if the particle never leaves. p keeps the object alive
    // after removal, so its last y can still be read.
    while (particle_list.Contains(p.get()) && frames < 1000) {
        EXPECT_LE(p->y, 460.0f) << "a particle below y 460 must already be gone";
        particle_tag::update_all();
        highest = std::min(highest, p->y);
        ++frames;
    }
    EXPECT_FALSE(particle_list.Contains(p.get()));
    EXPECT_LT(highest, 30.0f);
    EXPECT_GT(p->y, 460.0f);
    // The small sideways step swings around 0 instead of growing.
    EXPECT_LT(std::abs(p->xstp), 0.05f);
}

TEST_F(CrawlexParticleTest, ParticlesLeavingAtTheSidesAreRemovedAtOnce) {
    struct Case {
        float x, xstp;
        bool removed;
    } cases[] = {
        {474.0f, 2.0f, true},    // passes 475 on the right
        {176.0f, -2.0f, true},   // passes 175 on the left
        {474.0f, 1.0f, false},   // reaches 475 exactly: still inside
        {320.0f, 4.0f, false},
    };
    // destroy_all runs before each case, so the list holds only that case's particle. For example,
    // 474 + 2 = 476 passes 475 and is removed, while 474 + 1 = 475 stays.
    for (const auto& c : cases) {
        particle_tag::destroy_all();
        auto p = add_particle(c.x, 200, c.xstp, -2.0f);
        particle_tag::update_all();
        EXPECT_EQ(particle_list.Contains(p.get()), !c.removed) << "x " << c.x << " step " << c.xstp;
    }
}

// A value of 1 shows as "1up"; any other value shows as its number.
TEST_F(CrawlexParticleTest, PopUpsShowTheirTextForExactly100Frames) {
    points_tag::init(300, 200, 1);
    points_tag::init(310, 210, 600);
    std::vector<std::shared_ptr<points_tag>> pops;
    for (auto e = points_list.ObjectEnumerator(); e.HasNext();) pops.push_back(e.NextObject());
    ASSERT_EQ(pops.size(), 2u);
    EXPECT_EQ(pops[0]->pnt, "1up");
    EXPECT_EQ(pops[0]->x, 300);
    EXPECT_EQ(pops[0]->y, 200);
    EXPECT_EQ(pops[1]->pnt, "600");

    // After 99 updates both pop-ups remain with tmr 99; the 100th update removes them both.
    for (int f = 1; f <= 99; ++f) points_tag::update_all();
    EXPECT_EQ(points_list.Count(), 2);
    EXPECT_EQ(pops[0]->tmr, 99);
    points_tag::update_all();
    EXPECT_EQ(points_list.Count(), 0);
}

// Each frame the pop-up is white, red, blue or magenta, or keeps the colour
// the previous drawing left; never green or yellow.
TEST_F(CrawlexParticleTest, PopUpsFlickerWithoutGreenOrYellow) {
    // With 3D off, set_colour gives the plain palette colours, which tint reads back below.
    mode_3d = 0;
    using Rgb = std::tuple<int, int, int>;
    // Reads back the draw colour that set_colour picks for an id, so the expected set follows the
    // palette rather than fixed RGB values.
    auto tint = [](int id) {
        set_colour(id);
        int r = 0, g = 0, b = 0;
        platform::GetDrawColour(r, g, b);
        return Rgb{r, g, b};
    };
    const Rgb before{10, 20, 30};
    const std::set<Rgb> allowed{{255, 255, 255}, tint(1), tint(3), tint(4), before};
    std::set<Rgb> seen;
    points_tag::init(300, 200, 300);
    for (int f = 1; f <= 99; ++f) {
        // The draw colour is reset to 10,20,30 before each update, so a frame that sets no colour
        // records `before`.
        platform::SetDrawColour(10, 20, 30);
        points_tag::update_all();
        int r = 0, g = 0, b = 0;
        platform::GetDrawColour(r, g, b);
        seen.insert({r, g, b});
    }
    // The sets must be equal, not just one a subset: every allowed colour must appear within the
    // 99 frames.
    EXPECT_EQ(seen, allowed);
}

TEST_F(CrawlexParticleTest, ClearingAllObjectsEmptiesEveryList) {
    particle_tag::explode(300, 200, 0.3f, 1, 5);
    points_tag::init(300, 200, 200);
    add_segment(300, 100, 90, 90);
    clear_all_objects();
    EXPECT_EQ(particle_list.Count(), 0);
    EXPECT_EQ(points_list.Count(), 0);
    EXPECT_EQ(crawler_list.Count(), 0);
}

TEST_F(CrawlexParticleTest, ParticlesAboveTheBorderLineFlyOnUndrawn) {
    mode_3d = 0;
    struct Case {
        float y;
        bool drawn;
    } cases[] = {{20.0f, false}, {30.0f, false}, {31.0f, true}, {200.0f, true}};
    for (const auto& c : cases) {
        particle_tag::destroy_all();
        platform::ClearBackBuffer();
        auto p = add_particle(320, c.y, 0.0f, -2.0f);
        // Scale 1.0 makes the drawn particle large enough to light pixels within 4 of its
        // position.
        p->sc = 1.0f;
        particle_tag::update_all();
        const int y = static_cast<int>(c.y);
        EXPECT_EQ(lit_around(320, y, 4), c.drawn) << "y " << c.y;
        EXPECT_FLOAT_EQ(p->y, c.y - 2.0f) << "it moves whether drawn or not";
    }
}

TEST_F(CrawlexParticleTest, ParticlesAndPopUpsKeepMovingDuringTheBonusCount) {
    // Phase 2 with bonus_index and bonus_tick at 0 starts the bonus count. Three frames later the
    // count is still running, yet the particle has moved right and up and the pop-up's timer reads
    // 3.
    play_phase = 2;
    bonus_index = 0;
    bonus_tick = 0;
    auto p = add_particle(320, 200, 1.0f, -2.0f);
    points_tag::init(300, 200, 100);
    auto e = points_list.ObjectEnumerator();
    auto pop = e.NextObject();
    for (int f = 1; f <= 3; ++f) update_game();
    EXPECT_EQ(play_phase, 2);
    EXPECT_GT(p->x, 320.0f);
    EXPECT_LT(p->y, 200.0f);
    EXPECT_EQ(pop->tmr, 3);
}
