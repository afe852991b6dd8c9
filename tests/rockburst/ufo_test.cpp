// The UFO: its entry, crossing, hit box and points, its shot that does not
// wrap, ramming, and the loop sound that starts and stops with it.
#include "harness.h"

using namespace rockburst;
namespace pt = platform::testing;

namespace {

class UfoTest : public RockburstTest {
protected:
    // A UFO flying right at (x, y), its loop playing.
    static void fly(float x, float y, float scale = 1.0f) {
        ufo->scale = scale;
        ufo->warp_in();
        ufo->x = x, ufo->y = y, ufo->angle = 90;
    }
};

TEST_F(UfoTest, EntersAtEitherEdgeAndLeavesAfterBeingDrawnAtTheOther) {
    bool from_left = false, from_right = false;
    for (int i = 0; i < 40; ++i) {
        ufo->warp_in();
        EXPECT_TRUE(ufo->y >= 100 && ufo->y < 380) << ufo->y;
        if (ufo->x == -20) {
            from_left = true;
            EXPECT_EQ(ufo->angle, 90.0f);
        } else {
            from_right = true;
            EXPECT_EQ(ufo->x, 660.0f);
            EXPECT_EQ(ufo->angle, 270.0f);
        }
        ufo_channel.Stop();
    }
    EXPECT_TRUE(from_left && from_right);

    // From the left: first drawn at -18, gone at the update that takes it to 662.
    ufo->warp_in();
    ufo->x = -20, ufo->angle = 90, ufo->y = 120;
    ufo->update();
    EXPECT_EQ(ufo->x, -18.0f);
    int updates = 1;
    while (ufo_active == 1 && updates < 1000) {
        ufo->update();
        ++updates;
    }
    EXPECT_EQ(ufo->x, 662.0f);
    EXPECT_EQ(updates, 341);
    EXPECT_EQ(ufo_channel.Playing(), 0) << "the loop stops when it leaves";
}

TEST_F(UfoTest, HitBoxesShrinkWithItsScaleAndEdgesMiss) {
    struct Case {
        float scale;
        int hw, hh;
    } cases[] = {{1.0f, 15, 7}, {0.9f, 13, 6}, {0.8f, 12, 5}, {0.7f, 10, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(ufo_tag::half_width(c.scale), c.hw) << c.scale;
        EXPECT_EQ(ufo_tag::half_height(c.scale), c.hh) << c.scale;
        // After its step of 2 px the UFO stands at x 302; a shot on the box's
        // edge misses, one just inside hits.
        clear_play();
        fly(300, 300, c.scale);
        add_shot(302 + static_cast<float>(c.hw), 300);
        ufo->update();
        EXPECT_EQ(ufo_active, 1) << c.scale;
        clear_play();
        fly(300, 300, c.scale);
        add_shot(302, 300 - static_cast<float>(c.hh) + 0.1f);
        ufo->update();
        EXPECT_EQ(ufo_active, 0) << c.scale;
    }
}

TEST_F(UfoTest, ShotDown200TimesTheLevelOnceWithFourParticles) {
    player->level = 3;
    fly(300, 300);
    auto first = add_shot(301, 300);
    auto second = add_shot(303, 301);
    ufo->update();
    EXPECT_EQ(player->score, 600);
    EXPECT_EQ(ufo_active, 0);
    EXPECT_EQ(ufo_channel.Playing(), 0);
    EXPECT_EQ(particle_list.Count(), 4);
    EXPECT_FALSE(shot_list.Contains(first.get()));
    EXPECT_TRUE(shot_list.Contains(second.get()));
}

TEST_F(UfoTest, RammingDestroysTheShipUnlessItIsCloakedOrAlreadyLost) {
    // 0: in play, 1: cloaked, 2: in the lost-ship pause.
    for (int setup = 0; setup < 3; ++setup) {
        SCOPED_TRACE(setup);
        clear_play();
        player->cloak_ctr = setup == 1 ? 20 : 0;
        if (setup == 2) game_state = kStateShipLost;
        fly(318, 220);
        ufo->update();
        EXPECT_EQ(game_state, setup == 1 ? kStatePlay : kStateShipLost);
        EXPECT_EQ(ufo_active, setup == 0 ? 0 : 1);
        EXPECT_EQ(particle_list.Count(), setup == 0 ? 8 : 0);
        EXPECT_EQ(player->score, 0);
        ufo_channel.Stop();
    }
}

TEST_F(UfoTest, ANewUfoTakesAwayTheShotOfTheLastOne) {
    ufo->shot_on = 1, ufo->shot_x = 100, ufo->shot_y = 100;
    ufo->warp_in();
    EXPECT_EQ(ufo->shot_on, 0);
    ufo_channel.Stop();
}

TEST_F(UfoTest, APlayerShotIsTakenBeforeTheUfoRamsTheShip) {
    player->level = 2;
    fly(318, 220);  // on the ship
    add_shot(320, 221);
    ufo->update();
    EXPECT_EQ(game_state, kStatePlay);
    EXPECT_EQ(player->score, 400);
    EXPECT_EQ(particle_list.Count(), 4);
    EXPECT_EQ(ufo_active, 0);
    EXPECT_EQ(shot_list.Count(), 0);
}

// The ship's box against the UFO's shot: 13 x 11 to each side of its centre
// (the 31x33 picture at its drawn scale 0.9 x 0.7), edges missing.
TEST_F(UfoTest, ItsShotHitsTheShipInsideA13By11Box) {
    struct Case {
        float dx, dy;
        bool hit;
    } cases[] = {
        {12.9f, 0, true}, {13, 0, false}, {-12.9f, 0, true}, {-13, 0, false},
        {0, 10.9f, true}, {0, 11, false}, {0, -10.9f, true}, {0, -11, false},
        {12.9f, 10.9f, true}, {12.9f, 11, false},
    };
    for (const Case& c : cases) {
        clear_play();
        // Heading up: the shot's step of 6 px lands it on the point.
        ufo->shot_on = 1, ufo->shot_ang = 0;
        ufo->shot_x = 320 + c.dx, ufo->shot_y = 220 + c.dy + 6;
        ufo->shot_update();
        EXPECT_EQ(game_state, c.hit ? kStateShipLost : kStatePlay) << c.dx << "," << c.dy;
        EXPECT_EQ(ufo->shot_on, c.hit ? 0 : 1) << c.dx << "," << c.dy;
    }
}

// The UFO as drawn: its picture 0.1 narrower in scale than high, centred on
// it, plain and white.
TEST_F(UfoTest, ItIsDrawnOneTenthNarrowerThanItsScale) {
    for (float scale : {1.0f, 0.7f}) {
        SCOPED_TRACE(scale);
        platform::ClearBackBuffer();
        platform::SetBlendMode(platform::kMaskBlend);
        platform::SetDrawColour(255, 255, 255);
        platform::SetDrawScale(scale - 0.1f, scale);
        platform::DrawImageFrame(img_ufo, 202, 150, 0);
        platform::SetDrawScale(1, 1);
        const brindle_test::Box want = brindle_test::lit_box();
        ASSERT_FALSE(want.empty());
        EXPECT_NEAR(want.width(), 31 * (scale - 0.1f), 1.5f);
        EXPECT_NEAR(want.height(), 14 * scale, 1.5f);
        std::vector<unsigned> expected;
        for (int y = want.top; y <= want.bottom; ++y)
            for (int x = want.left; x <= want.right; ++x) expected.push_back(pt::ReadPixel(x, y));

        clear_play();
        platform::ClearBackBuffer();
        fly(200, 150, scale);
        ufo->update();
        const brindle_test::Box got = brindle_test::lit_box();
        EXPECT_EQ(got.left, want.left);
        EXPECT_EQ(got.right, want.right);
        EXPECT_EQ(got.top, want.top);
        EXPECT_EQ(got.bottom, want.bottom);
        std::vector<unsigned> drawn;
        for (int y = want.top; y <= want.bottom; ++y)
            for (int x = want.left; x <= want.right; ++x) drawn.push_back(pt::ReadPixel(x, y));
        EXPECT_EQ(drawn, expected);
        ufo_channel.Stop();
    }
}

TEST_F(UfoTest, FiresOneShotAtATimeThatDoesNotWrap) {
    fly(100, 300);
    ufo->update();
    ASSERT_EQ(ufo->shot_on, 1);
    EXPECT_EQ(ufo->shot_x, 102.0f);
    EXPECT_EQ(ufo->shot_y, 300.0f);
    EXPECT_TRUE(ufo->shot_ang >= 0 && ufo->shot_ang <= 358);
    const int heading = ufo->shot_ang;
    ufo->update();
    EXPECT_EQ(ufo->shot_ang, heading) << "no second shot while one flies";

    // Straight left from x 5: gone off the edge, never back at the far side.
    ufo->shot_ang = 270, ufo->shot_x = 5, ufo->shot_y = 100;
    ufo->shot_update();
    EXPECT_EQ(ufo->shot_on, 0);
    EXPECT_LT(ufo->shot_x, 0.0f);
}

TEST_F(UfoTest, ItsShotDestroysTheShipEvenAfterTheUfoHasGone) {
    ufo->shot_on = 1;
    ufo->shot_ang = 90;
    ufo->shot_x = 302, ufo->shot_y = 220;
    // The ship's box reaches 13 px to each side: x 308 lies inside it.
    ufo->shot_update();
    EXPECT_EQ(game_state, kStateShipLost);
    EXPECT_EQ(ufo->shot_on, 0);
    EXPECT_EQ(particle_list.Count(), 8);

    clear_play();
    player->cloak_ctr = 10;
    ufo->shot_on = 1, ufo->shot_ang = 90, ufo->shot_x = 302, ufo->shot_y = 220;
    ufo->shot_update();
    EXPECT_EQ(game_state, kStatePlay);
    EXPECT_EQ(ufo->shot_on, 1) << "it passes through a cloaked ship and flies on";
}

TEST_F(UfoTest, LoopPlaysAtTheEffectsVolumeAndPausesWithTheWindow) {
    sfx_volume = 0.0f;
    music_volume = 1.0f;
    fly(100, 300);
    ASSERT_EQ(h.cues_of("ufoloop.ogg"), 1);
    float volume = -1;
    for (const auto& e : pt::SoundLog())
        if (e.what == "volume" && e.channel != 0 && h.ends_with(e.sound, "ufoloop.ogg")) volume = e.value;
    EXPECT_EQ(volume, 0.0f) << "silent with the effects volume at Off";

    // Inactive window: the loop pauses with the music and resumes after.
    // The window comes back once the loop was seen paused (or after a
    // hundred polls, so that a pause that never comes cannot hang).
    bool paused_seen = false;
    long polls = 0;
    pt::SetPollHook([&](long) {
        if (!paused_seen && ufo_channel.Playing() == 0) {
            paused_seen = true;
            pt::SetFocus(true);
        }
        if (++polls == 100) pt::SetFocus(true);
    });
    pt::SetFocus(false);
    pause_when_suspended();
    pt::SetPollHook(nullptr);
    EXPECT_TRUE(paused_seen);
    EXPECT_EQ(ufo_channel.Playing(), 1);
    ufo_channel.Stop();
}

}  // namespace
