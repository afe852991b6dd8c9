// Rocks and player shots: moving, wrapping, the strict hit boxes, splitting
// with its points and particles, and the pixel-exact test against the ship.
#include "harness.h"

using namespace rockburst;
namespace pt = platform::testing;

namespace {

using RockTest = RockburstTest;

TEST_F(RockTest, HitBoxesFollowTheRockPictureAtEachSize) {
    EXPECT_EQ(platform::GetImageWidth(img_rock), 74);
    EXPECT_EQ(platform::GetImageHeight(img_rock), 73);
    struct Case {
        float scale;
        int hw, hh, points;
    } cases[] = {{1.0f, 37, 36, 150}, {0.7f, 25, 25, 100}, {0.4f, 14, 14, 150}};
    for (const Case& c : cases) {
        EXPECT_EQ(astro_tag::half_width(c.scale), c.hw) << c.scale;
        EXPECT_EQ(astro_tag::half_height(c.scale), c.hh) << c.scale;
        EXPECT_EQ(astro_tag::points(c.scale), c.points) << c.scale;
    }
}

TEST_F(RockTest, AShotOnTheBoxEdgeMissesAndOneJustInsideHits) {
    // A still rock far from the ship; shots placed around its box.
    struct Case {
        float scale, dx, dy;
        bool hit;
    } cases[] = {
        {1.0f, -37, 0, false}, {1.0f, -36.9f, 0, true}, {1.0f, 37, 0, false},  {1.0f, 0, 36, false},
        {1.0f, 0, -35.9f, true}, {0.7f, 25, 0, false}, {0.7f, 24.9f, 24.9f, true}, {0.4f, 0, 14, false},
        {0.4f, 13.9f, -13.9f, true},
    };
    for (const Case& c : cases) {
        clear_play();
        add_rock(100, 100, c.scale);
        add_shot(100 + c.dx, 100 + c.dy);
        update_rocks();
        EXPECT_EQ(shot_list.Count(), c.hit ? 0 : 1) << c.scale << " at " << c.dx << "," << c.dy;
    }
}

TEST_F(RockTest, SplitsIntoSmallerRocksWithTheirPointsParticlesAndSound) {
    struct Case {
        float scale;
        int points, particles, fragments;
        float fragment_scale, fragment_speed;
    } cases[] = {{1.0f, 150, 6, 2, 0.7f, 1.0f}, {0.7f, 100, 5, 3, 0.4f, 1.5f}, {0.4f, 150, 4, 0, 0, 0}};
    for (const Case& c : cases) {
        clear_play();
        player->score = 1000;
        add_rock(100, 100, c.scale);
        add_shot(100, 100);
        // The pass over the rocks also updates the fragments appended during it.
        update_rocks();
        EXPECT_EQ(player->score, 1000 + c.points) << c.scale;
        EXPECT_EQ(particle_list.Count(), c.particles) << c.scale;
        EXPECT_EQ(rock_list.Count(), c.fragments) << c.scale;
        EXPECT_EQ(rock_count, 1 + c.fragments) << "fragments are counted in the same pass";
        for (auto e = rock_list.ObjectEnumerator(); e.HasNext();) {
            auto r = e.NextObject();
            EXPECT_EQ(r->scale, c.fragment_scale);
            EXPECT_EQ(r->speed, c.fragment_speed);
        }
        EXPECT_EQ(h.cues_of("astrohit.ogg"), 1);
    }
}

TEST_F(RockTest, TwoShotsInOneRockSplitItOnceAndTheLaterShotFliesOn) {
    add_rock(100, 100, 1.0f);
    auto first = add_shot(110, 100);
    auto second = add_shot(90, 100);
    // Both shots are in the rock's box; the second lies outside the medium
    // fragments' boxes, which appear at the rock's centre.
    second->x = 130;
    update_rocks();
    EXPECT_FALSE(shot_list.Contains(first.get()));
    EXPECT_TRUE(shot_list.Contains(second.get()));
    EXPECT_EQ(player->score, 150);
    EXPECT_EQ(rock_list.Count(), 2);
}

TEST_F(RockTest, TheUfoShotSplitsARockWithoutPoints) {
    add_rock(100, 100, 0.7f);
    ufo->shot_on = 1;
    ufo->shot_x = 101, ufo->shot_y = 99;
    update_rocks();
    EXPECT_EQ(ufo->shot_on, 0);
    EXPECT_EQ(player->score, 0);
    EXPECT_EQ(rock_list.Count(), 3);
    EXPECT_EQ(particle_list.Count(), 5);
}

TEST_F(RockTest, TheShipTestIsPixelExactAtTheDrawnScaleAndTurn) {
    // The ship at (320, 220) pointing up; a small rock off its upper right.
    // Their boxes overlap, but the ship's nose is narrow there: no hit.
    auto rock = add_rock(343, 199, 0.4f);
    const int rw = astro_tag::half_width(0.4f), rh = astro_tag::half_height(0.4f);
    const float sw = 31 * 0.9f / 2, sh = 33 * 0.7f / 2;
    ASSERT_LT(std::abs(rock->x - 320) , rw + sw) << "the boxes overlap";
    ASSERT_LT(std::abs(rock->y - 220), rh + sh);
    update_rocks();
    EXPECT_EQ(game_state, kStatePlay) << "a near miss";
    EXPECT_EQ(rock_list.Count(), 1);

    // Turned towards it, the ship's wing reaches the rock's pixels.
    player->rotation = 45;
    rock->x = 334, rock->y = 206;
    update_rocks();
    EXPECT_EQ(game_state, kStateShipLost);
    EXPECT_EQ(rock_list.Count(), 0);
    EXPECT_EQ(particle_list.Count(), 8) << "4 for the collision and 4 for the small rock's split";
    EXPECT_EQ(player->score, 0);
}

// A rock tests the player's shots first, then the UFO's shot, then the
// ship, then the UFO; the first that hits ends its update. A small rock on
// the ship and on the UFO shows which one took it.
TEST_F(RockTest, TheFirstOfItsHitTestsThatHitsTakesTheRock) {
    struct Case {
        const char* name;
        bool player_shot, ufo_shot, ufo;
        int score, particles, state, ufo_shot_on, ufo_active;
    } cases[] = {
        {"player shot before the UFO's shot, the ship and the UFO", true, true, true, 150, 4, kStatePlay, 1, 1},
        {"the UFO's shot before the ship and the UFO", false, true, true, 0, 4, kStatePlay, 0, 1},
        {"the ship before the UFO", false, false, true, 0, 8, kStateShipLost, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_play();
        if (c.ufo) {
            ufo->scale = 1.0f;
            ufo->warp_in();
            ufo->x = 330, ufo->y = 220;
        }
        add_rock(325, 220, 0.4f);
        if (c.player_shot) add_shot(325, 222);
        if (c.ufo_shot) ufo->shot_on = 1, ufo->shot_x = 324, ufo->shot_y = 219;
        update_rocks();
        EXPECT_EQ(rock_list.Count(), 0);
        EXPECT_EQ(player->score, c.score);
        EXPECT_EQ(particle_list.Count(), c.particles);
        EXPECT_EQ(game_state, c.state);
        EXPECT_EQ(ufo->shot_on, c.ufo_shot ? c.ufo_shot_on : 0);
        EXPECT_EQ(ufo_active, c.ufo_active);
        EXPECT_EQ(h.cues_of("astrohit.ogg"), 1) << "one hit";
        ufo_channel.Stop();
    }
}

TEST_F(RockTest, ACloakedShipOrOneAlreadyLostPassesThroughRocks) {
    for (int setup = 0; setup < 2; ++setup) {
        clear_play();
        if (setup == 0) player->cloak_ctr = 50;
        if (setup == 1) game_state = kStateShipLost;
        add_rock(320, 220, 1.0f);
        update_rocks();
        EXPECT_EQ(rock_list.Count(), 1) << setup;
        EXPECT_EQ(game_state, setup == 1 ? kStateShipLost : kStatePlay);
    }
}

TEST_F(RockTest, ARockThatDestroysTheShipAlsoRemovesTheUfoAndItsLoop) {
    ufo->scale = 1.0f;
    ufo->warp_in();
    ufo->x = 100, ufo->y = 100;
    ASSERT_EQ(ufo_active, 1);
    ASSERT_EQ(ufo_channel.Playing(), 1);
    add_rock(320, 220, 1.0f);
    update_rocks();
    EXPECT_EQ(game_state, kStateShipLost);
    EXPECT_EQ(ufo_active, 0);
    EXPECT_EQ(ufo_channel.Playing(), 0);
}

TEST_F(RockTest, ARockMeetingTheUfoDestroysItWithoutPoints) {
    ufo->scale = 1.0f;
    ufo->warp_in();
    ufo->x = 100, ufo->y = 300;
    add_rock(110, 300, 1.0f);
    update_rocks();
    EXPECT_EQ(ufo_active, 0);
    EXPECT_EQ(ufo_channel.Playing(), 0);
    EXPECT_EQ(player->score, 0);
    EXPECT_EQ(particle_list.Count(), 10);
    EXPECT_EQ(rock_list.Count(), 2);
}

TEST_F(RockTest, RocksMoveSpinAndWrapAfterBeingDrawn) {
    struct Case {
        float x, y, angle, want_x, want_y;
    } cases[] = {
        {-40.0f, 100, 270, 680, 100},  // -40.5 after its move: wraps to 680
        {-39.5f, 100, 270, -40, 100},  // exactly -40 stays
        {680, 100, 90, -40, 100},
        {100, 520, 180, 100, -40},
        {100, -40, 0, 100, 520},
    };
    for (const Case& c : cases) {
        clear_play();
        auto r = add_rock(c.x, c.y, 1.0f, 10, c.angle, 0.5f);
        update_rocks();
        EXPECT_FLOAT_EQ(r->x, c.want_x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(r->y, c.want_y) << c.x << "," << c.y;
        EXPECT_EQ(r->rotation, 11);
    }
}

TEST_F(RockTest, NewRocksStartAboveTheTopAwayFromStraightUp) {
    astro_tag::create_new(0, 200, 0, 0, 1.0f, 0.4f);
    ASSERT_EQ(rock_list.Count(), 200);
    for (auto e = rock_list.ObjectEnumerator(); e.HasNext();) {
        auto r = e.NextObject();
        EXPECT_EQ(r->y, -40.0f);
        EXPECT_GE(r->x, 20.0f);
        EXPECT_LE(r->x, 620.0f);
        EXPECT_TRUE((r->angle >= 15 && r->angle < 285) || (r->angle > -285 && r->angle <= -15)) << r->angle;
        EXPECT_GE(r->rotation, 0);
        EXPECT_LE(r->rotation, 358);
        EXPECT_EQ(r->scale, 1.0f);
        EXPECT_EQ(r->speed, 0.4f);
    }
    // After a lost ship they are sent back to the top, keeping x and size.
    auto first = rock_list.ObjectEnumerator().NextObject();
    const float x = first->x;
    astro_tag::reset_all();
    EXPECT_EQ(first->y, -14.0f);
    EXPECT_EQ(first->x, x);
    EXPECT_EQ(first->scale, 1.0f);
}

TEST_F(RockTest, ShotsFlyFourPixelsWrapAndLast111Updates) {
    auto shot = add_shot(638, 100, 90);
    shot->update();
    EXPECT_EQ(shot->x, 0.0f);  // 642 is past 640: back to 0
    EXPECT_EQ(shot->y, 100.0f);
    int updates = 1;
    while (shot_list.Contains(shot.get()) && updates < 500) {
        shot->update();
        ++updates;
    }
    EXPECT_EQ(updates, 111);
    auto up = add_shot(100, 2, 0);
    up->update();
    EXPECT_EQ(up->y, 480.0f);
}

}  // namespace
