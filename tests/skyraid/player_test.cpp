// The cannon: snapping to the pointer, keys and pad, the fire rule; the
// player's shots climbing; the invaders' shots falling onto the cannon.
#include <vector>

#include "harness.h"
#include "support/zero_calibrations.h"

using namespace skyraid;
namespace pt = platform::testing;

namespace {

// A game in play past the warp-in, with the formation and its shots out of
// the way, so only the cannon and what a test adds are about.
void quiet_play(SkyraidHarness& h) {
    h.copy_game_sounds();
    h.start_past_splash();
    h.start_game();
    h.past_warp_in();
    for (auto& v : invaders) v->alive = 0;
    inv_alive = 0;
    ishot_tag::erase_all();
    pshot_tag::erase_all();
    ufo->limbo = 1;
    ufo->rel_ctr = 100000;
    blocker->enable = 0;
}

int shots() { return pshot_list.Count(); }

}  // namespace

TEST(Cannon, FollowsThePointerSidewaysOnly) {
    SkyraidHarness h(true);
    quiet_play(h);
    // Keep the cleared formation from bringing the next stage.
    invaders[0]->alive = 1;
    invaders[0]->y = -500;
    pt::MoveMouseTo(200, 300);
    h.frame();
    EXPECT_EQ(player->x, 200.0f);
    EXPECT_EQ(player->y, 440.0f);
    EXPECT_EQ(platform::PointerY(), 440) << "the pointer is put back on the cannon's row";
    pt::MoveMouseTo(200, 100);
    h.frame();
    EXPECT_EQ(player->x, 200.0f) << "moving the mouse up and down leaves the cannon";
    // The game sets no limit of its own: the pointer's range bounds it.
    pt::MoveMouseTo(0, 440);
    h.frame();
    EXPECT_EQ(player->x, 0.0f);
    pt::MoveMouseTo(639, 440);
    h.frame();
    EXPECT_EQ(player->x, 639.0f);
}

TEST(Cannon, ArrowKeysAndThePadMoveFourPixelsAFrame) {
    SkyraidHarness h(true);
    const int pad = SkyraidHarness::first_pad();
    quiet_play(h);
    invaders[0]->alive = 1;
    invaders[0]->y = -500;
    pt::MoveMouseTo(320, 440);
    h.frame();
    pt::PressKey(platform::kKeyLeft);
    h.frames(5);
    pt::ReleaseKey(platform::kKeyLeft);
    EXPECT_EQ(player->x, 300.0f);
    pt::PressKey(platform::kKeyRight);
    h.frames(2);
    pt::ReleaseKey(platform::kKeyRight);
    EXPECT_EQ(player->x, 308.0f);
    // The pad's axis moves it only at exactly the calibration value.
    pt::SetPadAxis(pad, 0, 0.5f);
    h.frames(3);
    EXPECT_EQ(player->x, 308.0f);
    pt::SetPadAxis(pad, 0, 1.0f);
    h.frames(3);
    EXPECT_EQ(player->x, 320.0f);
    pt::SetPadAxis(pad, 0, -1.0f);
    h.frames(1);
    EXPECT_EQ(player->x, 316.0f);
    pt::SetPadAxis(pad, 0, 0.0f);
    h.frame();
    EXPECT_EQ(player->x, 316.0f);
}

// Calibrations of 0 and no pad: the absent pad's axis reads 0.0, which is no
// held direction, so the cannon stays where the pointer put it.
TEST(Cannon, ZeroCalibrationsWithoutAPadLeaveTheCannonStill) {
    for (const auto& c : brindle_test::zero_calibrations()) {
        SCOPED_TRACE(c.name);
        SkyraidHarness h;
        h.write_settings(c.fields);
        quiet_play(h);
        ASSERT_EQ(platform::CountGamePads(), 0);
        invaders[0]->alive = 1;
        invaders[0]->y = -500;
        pt::MoveMouseTo(320, 440);
        h.frame();
        h.frames(10);
        EXPECT_EQ(player->x, 320.0f);
        EXPECT_EQ(platform::PointerX(), 320);
    }
}

// Holding a button fires once; presses during the cooldown wait for it:
// shots are at least 11 frames apart.
TEST(Cannon, FireRule) {
    SkyraidHarness h(true);
    quiet_play(h);
    invaders[0]->alive = 1;
    invaders[0]->y = -500;
    pt::MoveMouseTo(320, 440);
    h.frame();
    pt::PressMouse(platform::kMouseLeft);
    h.frames(30);
    pt::ReleaseMouse(platform::kMouseLeft);
    EXPECT_EQ(shots(), 1) << "a held button fires once";
    pshot_tag::erase_all();
    h.frames(12);

    // Ten clicks within ten frames: one shot at once, the next 11 frames on.
    std::vector<long> fired_at;
    for (int f = 0; f < 30; ++f) {
        if (f < 10) pt::ClickMouse(platform::kMouseLeft);
        const int before = shots();
        h.frame();
        if (shots() > before) fired_at.push_back(f);
    }
    ASSERT_EQ(fired_at.size(), 2u);
    EXPECT_EQ(fired_at[1] - fired_at[0], 11);

    // Left Ctrl and the pad's first button fire too.
    pshot_tag::erase_all();
    h.frames(12);
    pt::TapKey(platform::kKeyLeftControl);
    h.frame();
    EXPECT_EQ(shots(), 1);
}

// A shot climbs 4 px a frame from the cannon and is gone past the top.
TEST(Shots, PlayerShotsClimbToTheTop) {
    SkyraidHarness h(true);
    quiet_play(h);
    invaders[0]->alive = 1;
    invaders[0]->y = -500;
    pt::MoveMouseTo(100, 440);
    h.frame();
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    ASSERT_EQ(shots(), 1);
    auto e = pshot_list.ObjectEnumerator();
    const auto shot = e.NextObject();
    EXPECT_EQ(shot->x, 100);
    EXPECT_EQ(shot->y, 440) << "first moved by the next frame";
    int frames_alive = 0;
    while (pshot_list.Contains(shot.get()) && frames_alive < 200) {
        h.frame();
        ++frames_alive;
    }
    EXPECT_EQ(frames_alive, 106) << "drawn at 440, 436, ... 20";
}

// An invader shot falls 4 px a frame; touching the cannon's opaque pixels
// ends play at once, with one explosion and the shot left in place.
TEST(Shots, AnInvaderShotHitsTheCannonByItsPixels) {
    SkyraidHarness h(true);
    quiet_play(h);
    invaders[0]->alive = 1;
    invaders[0]->y = -500;
    pt::MoveMouseTo(320, 440);
    h.frame();
    // Beside the cannon's visible 37 px: passes by.
    ishot_tag::create_it(320.0f + 18.0f + 5.0f + 1.0f, 380.0f);
    // Over the barrel: a hit.
    h.frames(40);
    EXPECT_EQ(game_state, kStatePlay) << "a shot just beside the cannon misses";
    ishot_tag::erase_all();
    pt::ClearSoundLog();
    ishot_tag::create_it(320.0f, 380.0f);
    ishot_tag::create_it(321.0f, 380.0f);
    int f = 0;
    while (game_state == kStatePlay && f < 40) {
        h.frame();
        ++f;
    }
    ASSERT_EQ(game_state, kStateCannonLost);
    EXPECT_EQ(SkyraidHarness::cues_of("explode.ogg"), 1) << "two shots over the cannon, one explosion";
    EXPECT_EQ(ishot_list.Count(), 2) << "the shots stay for the frozen scene";
    const long before = pt::FrameCount();
    h.frame();
    EXPECT_EQ(pt::FrameCount() - before, 251) << "the lost-cannon screen's 250 frames, then the main loop's";
    EXPECT_EQ(game_state, kStatePlay) << "the game goes on with a new cannon";
    EXPECT_EQ(player->lives, 2);
    EXPECT_EQ(SkyraidHarness::cues_of("rebirth.ogg"), 1);
    EXPECT_EQ(ishot_list.Count(), 0) << "a new cannon clears the shots";
    EXPECT_EQ(player->x, 320.0f);
}
