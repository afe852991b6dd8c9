// The player ships: movement limits, the one-shot rule, shots, versus on two
// pads, the reset of a game or a life, and the wait for released buttons.
#include <string>
#include <vector>

#include "crawlex/globals.h"
#include "crawlex/player.h"
#include "harness.h"
#include "support/zero_calibrations.h"
#include "platform/platform.h"
#include "shell/bndraw.h"

using namespace crawlex;
namespace pt = platform::testing;

namespace {


// Start-up, then a one-player game started from the title menu.
void start_game(CrawlexHarness& h) {
    h.copy_game_sounds();
    h.start();
    pt::MoveMouseTo(320, 260);
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    ASSERT_EQ(game_state, kStatePlay);
}

// Start-up with two pads, versus switched on in the title menu, then a game.
void start_versus(CrawlexHarness& h, int& pad0, int& pad1) {
    pad0 = pt::AttachPad();
    pad1 = pt::AttachPad();
    h.copy_game_sounds();
    h.start();
    pt::MoveMouseTo(320, 340);
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    ASSERT_EQ(versus, 1);
    pt::MoveMouseTo(320, 260);
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    ASSERT_EQ(game_state, kStatePlay);
}

}  // namespace

TEST(Player, OnePlayerShipFollowsThePointerInsideItsArea) {
    CrawlexHarness h(true);
    start_game(h);
    struct Case {
        int px, py;
        float x, y;
    };
    const Case cases[] = {
        {320, 100, 320, 410}, {100, 440, 175, 440}, {600, 470, 465, 450},
        {300, 430, 300, 430}, {0, 0, 175, 410},     {639, 479, 465, 450},
    };
    for (const Case& c : cases) {
        pt::MoveMouseTo(c.px, c.py);
        p1->get_inputs();
        EXPECT_EQ(p1->x, c.x) << c.px << "," << c.py;
        EXPECT_EQ(p1->y, c.y) << c.px << "," << c.py;
        // The pointer is put back on the ship.
        EXPECT_EQ(platform::PointerX(), static_cast<int>(c.x));
        EXPECT_EQ(platform::PointerY(), static_cast<int>(c.y));
    }
}

// Calibrations of 0 and no pad: the absent pads' axes read 0.0, which is no
// held direction, so neither the pointer nor a ship moves, alone or in
// versus.
TEST(Player, ZeroCalibrationsWithoutAPadMoveNoShip) {
    for (const auto& c : brindle_test::zero_calibrations()) {
        SCOPED_TRACE(c.name);
        CrawlexHarness h;
        h.write_settings(c.fields);
        start_game(h);
        ASSERT_EQ(platform::CountGamePads(), 0);
        for (int v : {0, 1}) {
            SCOPED_TRACE(v == 0 ? "one player" : "versus");
            versus = v;
            pt::MoveMouseTo(300, 430);
            p1->x = 300;
            p1->y = 430;
            p2->x = 400;
            p2->y = 430;
            for (int i = 0; i < 10; ++i) p1->get_inputs();
            EXPECT_EQ(p1->x, 300.0f);
            EXPECT_EQ(p1->y, 430.0f);
            EXPECT_EQ(p2->x, 400.0f);
            EXPECT_EQ(p2->y, 430.0f);
        }
    }
}

TEST(Player, OneShotInFlightAndANewPressForTheNext) {
    CrawlexHarness h(true);
    start_game(h);
    pt::MoveMouseTo(300, 440);
    pt::ClearSoundLog();

    // Ctrl held down fires once.
    pt::PressKey(platform::kKeyLeftControl);
    p1->get_inputs();
    ASSERT_EQ(p1->shoot, 1);
    EXPECT_EQ(p1->shotx, 300);
    EXPECT_EQ(p1->shoty, 440);
    EXPECT_EQ(CrawlexHarness::cues_of("p1shot.ogg"), 1);

    // Presses while the shot flies are used up and ignored.
    pt::ClickMouse(platform::kMouseLeft);
    p1->get_inputs();
    std::vector<int> drawn_at;
    while (p1->shoot == 1 && drawn_at.size() < 100) {
        p1->update();
        drawn_at.push_back(p1->shoty);
        p1->get_inputs();
    }
    // 15 pixels up per frame from 440; the frame drawn at 20 is the last.
    ASSERT_EQ(drawn_at.size(), 28u);
    EXPECT_EQ(drawn_at.front(), 425);
    EXPECT_EQ(drawn_at.back(), 20);
    p1->get_inputs();
    EXPECT_EQ(p1->shoot, 0) << "a held key or an old press fired again";
    EXPECT_EQ(CrawlexHarness::cues_of("p1shot.ogg"), 1);

    // A new press fires; so does the left button and the first pad button.
    pt::ReleaseKey(platform::kKeyLeftControl);
    pt::TapKey(platform::kKeyLeftControl);
    p1->get_inputs();
    EXPECT_EQ(p1->shoot, 1);
    p1->shoot = 0;
    pt::ClickMouse(platform::kMouseLeft);
    p1->get_inputs();
    EXPECT_EQ(p1->shoot, 1);
}

TEST(Player, VersusShipsStayOnTheirSideAndOnlyPadsSteerAndFire) {
    CrawlexHarness h(true);
    int pad0 = -1, pad1 = -1;
    start_versus(h, pad0, pad1);
    EXPECT_EQ(p1->state, 1);
    EXPECT_EQ(p2->state, 1);
    EXPECT_EQ(platform::PointerX(), 220);
    EXPECT_EQ(platform::PointerY(), 440);

    // Both ships pushed toward the middle and up.
    pt::SetPadAxis(pad0, 0, 1.0f);
    pt::SetPadAxis(pad0, 1, -1.0f);
    pt::SetPadAxis(pad1, 0, -1.0f);
    pt::SetPadAxis(pad1, 1, -1.0f);
    for (int i = 0; i < 40; ++i) p1->get_inputs();
    EXPECT_EQ(p1->x, 315);
    EXPECT_EQ(p1->y, 410);
    EXPECT_EQ(p2->x, 325);
    EXPECT_EQ(p2->y, 410);

    // And outward and down.
    pt::SetPadAxis(pad0, 0, -1.0f);
    pt::SetPadAxis(pad0, 1, 1.0f);
    pt::SetPadAxis(pad1, 0, 1.0f);
    pt::SetPadAxis(pad1, 1, 1.0f);
    for (int i = 0; i < 60; ++i) p1->get_inputs();
    EXPECT_EQ(p1->x, 175);
    EXPECT_EQ(p1->y, 450);
    EXPECT_EQ(p2->x, 465);
    EXPECT_EQ(p2->y, 450);

    // A stick short of full deflection does not move a ship.
    pt::SetPadAxis(pad0, 0, 0.5f);
    p1->get_inputs();
    EXPECT_EQ(p1->x, 175);

    // Keyboard and mouse fire nothing; each pad's first button fires its ship.
    pt::TapKey(platform::kKeyLeftControl);
    pt::ClickMouse(platform::kMouseLeft);
    p1->get_inputs();
    EXPECT_EQ(p1->shoot, 0);
    EXPECT_EQ(p2->shoot, 0);
    pt::SetPadButton(pad1, platform::kPadSouth, true);
    p1->get_inputs();
    EXPECT_EQ(p1->shoot, 0);
    EXPECT_EQ(p2->shoot, 1);
    EXPECT_EQ(p2->shotx, 465);
    pt::SetPadButton(pad0, platform::kPadSouth, true);
    p1->get_inputs();
    EXPECT_EQ(p1->shoot, 1);
}

// A player who is out of the game has no ship to fire from.
TEST(Player, AVersusPlayerOutOfLivesDoesNotFire) {
    CrawlexHarness h(true);
    int pad0 = -1, pad1 = -1;
    start_versus(h, pad0, pad1);
    for (player_tag* out : {p2.get(), p1.get()}) {
        player_tag* in = out == p1.get() ? p2.get() : p1.get();
        out->lives = 0;
        out->state = 0;
        in->state = 1;
        out->shoot = in->shoot = 0;
        pt::ClearSoundLog();
        pt::SetPadButton(pad0, platform::kPadSouth, true);
        pt::SetPadButton(pad1, platform::kPadSouth, true);
        p1->get_inputs();
        EXPECT_EQ(out->shoot, 0);
        EXPECT_EQ(in->shoot, 1);
        EXPECT_EQ(CrawlexHarness::cues_of("shot.ogg"), 1);
        pt::SetPadButton(pad0, platform::kPadSouth, false);
        pt::SetPadButton(pad1, platform::kPadSouth, false);
        p1->get_inputs();
    }
}

TEST(Player, ResetStartsAGameOrTheNextLife) {
    CrawlexHarness h(true);
    h.copy_game_sounds();
    h.start();
    h.frame();  // a title-menu frame
    pt::ClearSoundLog();
    game_state = kStatePlay;
    p1->score = 50;
    p2->score = 70;
    stage = 4;
    player_tag::reset(1);
    EXPECT_EQ(p1->lives, 3);
    EXPECT_EQ(p2->lives, 3);
    EXPECT_EQ(p1->score, 0);
    EXPECT_EQ(p2->score, 0);
    EXPECT_EQ(p1->state, 1);
    EXPECT_EQ(p2->state, 0);  // one-player game
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(seg_count, 10);
    EXPECT_EQ(crawl_speed, 1);
    EXPECT_EQ(play_phase, 1);
    EXPECT_EQ(platform::PointerX(), 320);
    EXPECT_EQ(platform::PointerY(), 440);
    EXPECT_EQ(CrawlexHarness::cues_of("crawlem.ogg"), 1);
    EXPECT_NE(p1_col, p2_col);

    // The next life keeps lives and scores; on the game-over screen the
    // music stays off.
    p1->lives = 2;
    p1->score = 120;
    p1->shoot = 1;
    game_state = kStateGameOver;
    player_tag::reset(0);
    EXPECT_EQ(p1->lives, 2);
    EXPECT_EQ(p1->score, 120);
    EXPECT_EQ(p1->shoot, 0);
    EXPECT_EQ(p1->x, 220);
    EXPECT_EQ(p2->x, 420);
    EXPECT_EQ(CrawlexHarness::cues_of("crawlem.ogg"), 1);
}

TEST(Player, FlushInputsWaitsForTheReleaseButEndsWhenAPadNeverLetsGo) {
    CrawlexHarness h(true);
    h.copy_game_sounds();
    h.start();
    const int pad0 = pt::AttachPad();
    pt::AttachPad();

    // Held until poll `release`: the wait lasts at least that long.
    pt::SetPadButton(pad0, platform::kPadEast, true);
    const long release = pt::PollCount() + 500;
    pt::SetPollHook([&](long poll) {
        if (poll == release) pt::SetPadButton(pad0, platform::kPadEast, false);
    });
    p1->flush_inputs();
    pt::SetPollHook(nullptr);
    EXPECT_GT(pt::PollCount(), release);
    EXPECT_LT(pt::PollCount(), release + 100);

    // Held for ever: the wait ends after a quarter of a second on the clock,
    // here a fake one that moves a millisecond at every poll.
    pt::SetPadButton(pad0, platform::kPadSouth, true);
    pt::SetPollHook([](long) { pt::AdvanceClock(1); });
    const int before = platform::MillisecondClock();
    p1->flush_inputs();
    pt::SetPollHook(nullptr);
    EXPECT_GE(platform::MillisecondClock() - before, player_tag::kMaxFlushMillis);
    EXPECT_LT(platform::MillisecondClock() - before, player_tag::kMaxFlushMillis + 20);
}
