// Test fixture for Rockburst: the shared program harness with Rockburst's
// steps, the game's sounds copied in, and the game's own globals back at
// their start values.
//
//   RockburstHarness h;               // <tmp>/Rockburst/data is there, <tmp>/Rockburst current
//   h.start_past_splash();            // start-up with the logo splash cut short
//   h.frames(10);                     // ten passes of the frame loop
//   EXPECT_TRUE(h.run_to_exit());     // passes until quit_flag, then the exit
//
// RockburstTest (below) is a started game in the title menu with nothing in
// play, for tests that set up objects and call their updates directly.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "platform/testing.h"
#include "rockburst/backdrop.h"
#include "rockburst/game.h"
#include "rockburst/globals.h"
#include "rockburst/particles.h"
#include "rockburst/player.h"
#include "rockburst/rocks.h"
#include "rockburst/ufo.h"
#include "support/harness.h"

class RockburstHarness : public brindle_test::GameHarness {
public:
    // With `settings`, the parent folder gets Config/settings.cfg asking for
    // a window at 32 bits.
    explicit RockburstHarness(bool settings = true)
        : GameHarness("Rockburst",
                      {rockburst::configure_shell, rockburst::start_up, rockburst::run_frame,
                       [] { rockburst::shut_down(); }},
                      settings) {
        // Whole games of several waves take more frames than most tests.
        platform::testing::SetLimits(200000, 200000000);
        copy_game_sounds();
        rockburst::reset_globals();
    }

    // The game's sounds, as the build made them, in the test's data folder.
    void copy_game_sounds() { copy_sounds("rockburst"); }
    static int cues_of(const std::string& file_end) { return brindle_test::cues_of(file_end); }
    static bool ends_with(const std::string& s, const std::string& end) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }

    // Clicks the menu item at row `item` (0 to 4).
    void click_item(int item) {
        platform::testing::MoveMouseTo(320, 210 + 40 * item + 5);
        platform::testing::ClickMouse(platform::kMouseLeft);
        frame();
    }
};

// A started game (splash skipped) in a game of play with nothing on screen:
// no rocks, shots, particles or UFO, the ship still at (320, 220). Tests set
// up the objects they need and call the updates themselves.
class RockburstTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.start_past_splash();
        clear_play();
    }

    static void clear_play() {
        using namespace rockburst;
        game_state = kStatePlay;
        game_paused = 0;
        player_tag::reset(1);
        clear_all_objects();
        player->cloak_ctr = 0;
        ufo_active = 0;
        ufo->shot_on = 0;
        ufo_timer = 100000;
        rock_count = 0;
        platform::testing::ClearSoundLog();
    }

    static std::shared_ptr<rockburst::astro_tag> add_rock(float x, float y, float scale, int rotation = 0,
                                                          float angle = 90, float speed = 0) {
        auto r = std::make_shared<rockburst::astro_tag>();
        r->x = x, r->y = y, r->scale = scale, r->rotation = rotation, r->angle = angle, r->speed = speed;
        rockburst::rock_list.AddLast(r);
        return r;
    }
    static std::shared_ptr<rockburst::shot_tag> add_shot(float x, float y, float angle = 0) {
        auto s = std::make_shared<rockburst::shot_tag>();
        s->x = x, s->y = y, s->angle = angle;
        rockburst::shot_list.AddLast(s);
        return s;
    }
    // One pass over the rocks, as the play frame makes it.
    static void update_rocks() {
        for (auto e = rockburst::rock_list.ObjectEnumerator(); e.HasNext();) {
            auto r = e.NextObject();
            r->update();
        }
    }

    RockburstHarness h;
};
