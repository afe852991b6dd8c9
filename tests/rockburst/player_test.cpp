// The ship: thrust and braking, drift and wrap, the fire cooldown with one
// pending press, the cloak and its sounds, the pause.
#include "harness.h"
#include "platform/pad.h"
#include "support/zero_calibrations.h"

using namespace rockburst;
namespace pt = platform::testing;
using platform::kKeyLeft, platform::kKeyRight, platform::kKeyUp, platform::kKeyLeftControl, platform::kKeyLeftAlt;

namespace {

class ShipTest : public RockburstTest {
protected:
    // One play step of the ship alone: inputs, then drift, drawing and wrap.
    static void step() {
        player->get_inputs();
        player->update();
    }
};

TEST_F(ShipTest, ThrustFromRestGains0018PerFrameWithoutLimit) {
    pt::PressKey(kKeyUp);
    float expected = 0;
    for (int f = 1; f <= 400; ++f) {
        step();
        expected = expected + 0.02f - 0.002f;
        ASSERT_FLOAT_EQ(player->speed, expected) << "frame " << f;
    }
    EXPECT_GT(player->speed, 7.0f) << "no top speed";
    EXPECT_EQ(player->direction, 0.0f);
    EXPECT_EQ(h.cues_of("thrust.ogg"), 1) << "the thrust sound plays once per press";
    pt::ReleaseKey(kKeyUp);
    step();
    EXPECT_EQ(player->thrust_on, 0);
    pt::PressKey(kKeyUp);
    step();
    EXPECT_EQ(h.cues_of("thrust.ogg"), 2);
    pt::ReleaseKey(kKeyUp);
}

TEST_F(ShipTest, ThrustBeyond45DegreesOfTheDriftBrakesUntil02ThenTurnsTheDrift) {
    struct Case {
        float direction, rotation;
        bool brakes;
    } cases[] = {
        {0, 90, true},     // right angles
        {90, 0, true},     // the other side
        {0, 45, false},    // exactly 45 degrees: thrust
        {0, 46, true},
        {0, 360, true},    // a full turn counts as 360 degrees away
        {350, -10, true},  // the same heading, but not reduced modulo 360
    };
    for (const Case& c : cases) {
        player->direction = c.direction;
        player->rotation = c.rotation;
        player->speed = 0.5f;
        player->thrust_on = 1;
        pt::PressKey(kKeyUp);
        player->get_inputs();
        pt::ReleaseKey(kKeyUp);
        if (c.brakes) {
            EXPECT_FLOAT_EQ(player->speed, 0.49f) << c.direction << " against " << c.rotation;
            EXPECT_EQ(player->direction, c.direction);
        } else {
            EXPECT_FLOAT_EQ(player->speed, 0.52f) << c.direction << " against " << c.rotation;
            EXPECT_EQ(player->direction, c.rotation);
        }
    }
    // Braking with friction loses 0.012 a frame down to 0.2, then the drift
    // swings to the heading at once.
    player->direction = 0, player->rotation = 90, player->speed = 0.5f;
    pt::PressKey(kKeyUp);
    int braking = 0;
    while (player->direction == 0 && braking < 100) {
        step();
        ++braking;
    }
    pt::ReleaseKey(kKeyUp);
    EXPECT_EQ(braking, 27);
    EXPECT_EQ(player->direction, 90.0f);
}

TEST_F(ShipTest, TurningFourDegreesAFrameAndBothKeysCancel) {
    pt::PressKey(kKeyLeft);
    step();
    EXPECT_EQ(player->rotation, -4.0f);
    pt::PressKey(kKeyRight);
    step();
    EXPECT_EQ(player->rotation, -4.0f);
    pt::ReleaseKey(kKeyLeft);
    step();
    step();
    pt::ReleaseKey(kKeyRight);
    EXPECT_EQ(player->rotation, 4.0f);
}

TEST_F(ShipTest, WrapsOnlyMoreThan20PixelsBeyondAnEdge) {
    struct Case {
        float x, y, want_x, want_y;
    } cases[] = {
        {-20, 220, -20, 220}, {-20.5f, 220, 660, 220}, {660, 220, 660, 220}, {660.5f, 220, -20, 220},
        {320, -20.5f, 320, 500}, {320, 500.5f, 320, -20}, {320, 500, 320, 500},
    };
    for (const Case& c : cases) {
        player->x = c.x, player->y = c.y, player->speed = 0;
        player->update();
        EXPECT_EQ(player->x, c.want_x) << c.x << "," << c.y;
        EXPECT_EQ(player->y, c.want_y) << c.x << "," << c.y;
    }
}

TEST_F(ShipTest, ShotsAreElevenFramesApartAndOnePressDuringTheCooldownIsKept) {
    pt::TapKey(kKeyLeftControl);
    step();
    ASSERT_EQ(shot_list.Count(), 1);
    EXPECT_EQ(player->shot_tmr, 10);
    // Two presses during the cooldown: one shot, as soon as it has run down.
    int fired_at = -1;
    for (int f = 1; f <= 30; ++f) {
        if (f == 3 || f == 5) pt::TapKey(kKeyLeftControl);
        step();
        if (fired_at < 0 && shot_list.Count() == 2) fired_at = f;
    }
    EXPECT_EQ(fired_at, 11);
    EXPECT_EQ(shot_list.Count(), 2);
    EXPECT_EQ(h.cues_of("shoot.ogg"), 2);
    // The shot starts centred on the ship along its heading.
    auto e = shot_list.ObjectEnumerator();
    auto first = e.NextObject();
    EXPECT_EQ(first->x, 319.0f);
    EXPECT_EQ(first->y, 219.0f);
}

TEST_F(ShipTest, CloakLasts200FramesWithItsSoundAtBothEnds) {
    pt::TapKey(kKeyLeftAlt);
    step();
    EXPECT_EQ(player->cloak_ctr, 200);
    EXPECT_EQ(h.cues_of("cloak.ogg"), 1);
    int grey_frames = 1;
    for (int f = 0; f < 400; ++f) {
        step();
        if (player->cloak_ctr == 0) break;
        ++grey_frames;
    }
    EXPECT_EQ(grey_frames, 200);
    EXPECT_EQ(h.cues_of("cloak.ogg"), 2) << "the last cloaked frame plays it again";
    // The next cloak can begin two frames after the last cloaked one.
    pt::TapKey(kKeyLeftAlt);
    step();
    EXPECT_EQ(player->cloak_ctr, 200);
}

TEST_F(ShipTest, CloakedShipIsDrawnGrey) {
    // The ship alone on a cleared screen, drawn white and then cloaked.
    auto brightest = [] {
        unsigned best = 0;
        for (int y = 200; y < 240; ++y)
            for (int x = 300; x < 340; ++x) {
                const unsigned p = pt::ReadPixel(x, y);
                best = std::max(best, ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff));
            }
        return best;
    };
    platform::ClearBackBuffer();
    player->update();
    const unsigned white = brightest();
    platform::ClearBackBuffer();
    player->cloak_ctr = 50;
    player->update();
    const unsigned cloaked = brightest();
    EXPECT_GT(white, 600u);
    EXPECT_LT(cloaked, white / 2 + 10);
    EXPECT_GT(cloaked, 0u);
}

// The flame alone (the ship's picture left out): 15 px behind the ship's
// centre, turned with it, its width kept and its length scaled by 0.5 to
// 1.5 each frame.
TEST_F(ShipTest, TheThrustFlameStandsFifteenPixelsBehindTheShip) {
    img_ship = platform::TImage();
    struct Case {
        float rotation;
        int x, y;  // the flame's centre
        bool along_y;
    } cases[] = {{0, 320, 235, true}, {90, 305, 220, false}, {180, 320, 205, true}, {270, 335, 220, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        // The flame's picture turned the same way at its natural size.
        platform::ClearBackBuffer();
        platform::SetBlendMode(platform::kMaskBlend);
        platform::SetDrawColour(255, 255, 255);
        platform::SetDrawTransform(c.rotation, 1, 1);
        platform::DrawImageFrame(img_fire, 320, 240, 0);
        platform::SetDrawTransform(0, 1, 1);
        const brindle_test::Box natural = brindle_test::lit_box();
        ASSERT_FALSE(natural.empty());
        const int natural_across = c.along_y ? natural.width() : natural.height();
        const int natural_along = c.along_y ? natural.height() : natural.width();
        for (int f = 0; f < 8; ++f) {
            player->x = 320, player->y = 220, player->speed = 0;
            player->rotation = c.rotation;
            player->thrust_on = 1;
            platform::ClearBackBuffer();
            player->update();
            const brindle_test::Box b = brindle_test::lit_box();
            ASSERT_FALSE(b.empty());
            EXPECT_NEAR((b.left + b.right) / 2.0, c.x, 1.0);
            EXPECT_NEAR((b.top + b.bottom) / 2.0, c.y, 1.0);
            const int across = c.along_y ? b.width() : b.height();
            const int along = c.along_y ? b.height() : b.width();
            EXPECT_NEAR(across, natural_across, 1);
            EXPECT_GE(along, natural_along / 2 - 1);
            EXPECT_LE(along, natural_along * 3 / 2 + 1);
        }
        player->thrust_on = 0;
        platform::ClearBackBuffer();
        player->update();
        EXPECT_TRUE(brindle_test::lit_box().empty()) << "no flame without thrust";
    }
}

TEST_F(ShipTest, PadDirectionsAndButtonsCountOnlyAtTheirCalibration) {
    const int pad = pt::AttachPad();
    ASSERT_GE(pad, 0);
    pt::SetPadAxis(pad, 0, -1.0f);
    pt::SetPadAxis(pad, 1, -1.0f);
    step();
    EXPECT_EQ(player->rotation, -4.0f);
    EXPECT_EQ(player->thrust_on, 1);
    pt::SetPadAxis(pad, 0, -0.5f);  // half way: no turn
    step();
    EXPECT_EQ(player->rotation, -4.0f);
    pt::SetPadAxis(pad, 0, 0);
    pt::SetPadAxis(pad, 1, 0);
    pt::SetPadButton(pad, platform::kPadSouth, true);
    pt::SetPadButton(pad, platform::kPadEast, true);
    step();
    pt::SetPadButton(pad, platform::kPadSouth, false);
    pt::SetPadButton(pad, platform::kPadEast, false);
    EXPECT_EQ(shot_list.Count(), 1);
    EXPECT_EQ(player->cloak_ctr, 200);
    pt::DetachPad(pad);
}

TEST_F(ShipTest, PauseKeysOpenThePauseMenuWithTheTitleMusic) {
    for (int key : {platform::kKeySpace, platform::kKeyEscape}) {
        game_state = kStatePlay;
        game_paused = 0;
        pt::ClearSoundLog();
        pt::TapKey(key);
        player->get_inputs();
        EXPECT_EQ(game_state, kStateMenu);
        EXPECT_EQ(game_paused, 1);
        EXPECT_EQ(h.cues_of("t_track.ogg"), 1);
        EXPECT_EQ(platform::PointerX(), 310);
        EXPECT_EQ(platform::PointerY(), 220);
    }
}

TEST_F(ShipTest, RespawnedShipStandsStillInTheMiddle) {
    player->x = 10, player->y = 20, player->rotation = 77, player->speed = 3, player->direction = 40;
    player->shot_tmr = 5, player->thrust_on = 1, player->cloak_ctr = 9, player->score = 1234;
    player_tag::reset(0);
    EXPECT_EQ(player->x, 320.0f);
    EXPECT_EQ(player->y, 220.0f);
    EXPECT_EQ(player->rotation, 0.0f);
    EXPECT_EQ(player->speed, 0.0f);
    EXPECT_EQ(player->direction, 0.0f);
    EXPECT_EQ(player->shot_tmr, 0);
    EXPECT_EQ(player->thrust_on, 0);
    EXPECT_EQ(player->cloak_ctr, 9) << "the cloak runs on";
    EXPECT_EQ(player->score, 1234);
}

}  // namespace

// A settings file cut short before the pad calibration leaves the ship still
// when no pad is there (no turning, no thrust): a missing calibration is not
// read as 0, which an absent pad's axis would match as a held direction.
TEST(ShipAlone, AShortSettingsFileLeavesTheShipStillWithoutAPad) {
    RockburstHarness h(false);
    h.write_ints(h.root / "Config" / "settings.cfg", {0, 0, 1});  // a window, then cut short
    h.start_past_splash();
    h.click_item(0);
    ASSERT_EQ(game_state, kStatePlay);
    ASSERT_EQ(platform::CountGamePads(), 0);
    h.frames(30);
    EXPECT_EQ(player->rotation, 0.0f);
    EXPECT_EQ(player->speed, 0.0f) << "the ship thrusts on its own";
    EXPECT_EQ(player->thrust_on, 0);
}

// Calibrations of 0 and no pad: the absent pad's axes read 0.0, which is no
// held direction, so the ship neither turns nor thrusts.
TEST(ShipAlone, ZeroCalibrationsWithoutAPadLeaveTheShipStill) {
    for (const auto& c : brindle_test::zero_calibrations()) {
        SCOPED_TRACE(c.name);
        RockburstHarness h(false);
        h.write_settings(c.fields);
        h.start_past_splash();
        h.click_item(0);
        ASSERT_EQ(game_state, kStatePlay);
        ASSERT_EQ(platform::CountGamePads(), 0);
        h.frames(30);
        EXPECT_EQ(player->rotation, 0.0f);
        EXPECT_EQ(player->speed, 0.0f);
        EXPECT_EQ(player->thrust_on, 0);
    }
}
