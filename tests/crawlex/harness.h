// Test fixture for Crawlex game tests: the shared program harness with
// Crawlex's steps, and the game's globals back at their start values.
//
//   CrawlexHarness h;                 // <tmp>/Crawlex/data is there, <tmp>/Crawlex current
//   h.write_settings(CrawlexHarness::settings_fields());  // optional
//   h.on_frame([&](long f) { ... });  // runs at every PresentFrame
//   h.start();                        // start-up, splash included
//   h.start_past_splash();            // or with the splash cut short
//   h.frames(10);                     // ten passes of the frame loop
//   h.frame_with_key(kKeyEscape);     // one pass, Escape pressed in it
//   EXPECT_TRUE(h.run_to_exit());     // frames until quit_flag, then the exit
#pragma once

#include <string>

#include "crawlex/game.h"
#include "crawlex/globals.h"
#include "platform/keys.h"
#include "platform/testing.h"
#include "support/harness.h"

class CrawlexHarness : public brindle_test::GameHarness {
public:
    // With `settings`, the parent folder gets Config/settings.cfg with
    // settings_fields() (a window at 32 bits).
    explicit CrawlexHarness(bool settings = false)
        : GameHarness("Crawlex",
                      {crawlex::configure_shell, crawlex::start_up, crawlex::run_frame, [] { crawlex::shut_down(); }},
                      settings) {
        crawlex::reset_globals();
    }

    // The game's sounds, as the build made them, in the test's data folder.
    void copy_game_sounds() { copy_sounds("crawlex"); }
    static int cues_of(const std::string& file_end) { return brindle_test::cues_of(file_end); }
};
