// Test fixture for front-end tests: the shared arcade harness with the
// arcade folder (Config/ made unless asked not to) as the current folder,
// and the real frame loop run one frame at a time.
//
//   FrontendHarness h;                 // <tmp> is the current folder
//   h.write_settings(FrontendHarness::default_fields());  // optional
//   h.copy_sounds();                   // the Config sounds the build made
//   h.on_frame([&](long f) { ... });   // runs at every PresentFrame
//   h.start();                         // start-up, splash and zoom included
//   h.start_quick();                   // or with splash and zoom cut short
//   h.frames(10);                      // ten passes of the frame loop
//   h.frame_with_key(kKeyEscape);      // one pass, Escape pressed before it
//   EXPECT_TRUE(h.run_to_exit());      // frames until the loop ends, then the exit
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/app.h"
#include "frontend/globals.h"
#include "platform/pad.h"
#include "platform/testing.h"
#include "support/harness.h"

class FrontendHarness : public brindle_test::ArcadeHarness {
public:
    explicit FrontendHarness(bool config = true) : ArcadeHarness("", false, config) {
        platform::testing::ScriptConfirmAnswers({});
        // The front-end's waits for the pad's buttons are busy loops that
        // give up after a while on the clock: time passes as they poll.
        platform::testing::SetClockPerPoll(1);
        frontend::reset_globals();
    }

    // The 18 integers of a new settings file.
    static std::vector<int> default_fields() { return settings_fields(); }
    std::vector<int> read_settings() const { return read_ints("Config/settings.cfg"); }

    // The front-end's Config sounds as the build made them.
    void copy_sounds() { ArcadeHarness::copy_sounds("frontend", "Config"); }
    // A PNG the build made, as a custom picture or a screenshot.
    static std::filesystem::path generated(const std::string& relative) {
        return brindle_test::built_file(std::filesystem::path("generated") / relative);
    }
    static int cues_of(const std::string& file_end) { return brindle_test::cues_of(file_end); }

    void start() { frontend::start_up(); }
    // Start-up with the logo splash and the console zoom each cut short by a
    // click in their first frame; the frame hook set before stays afterwards.
    void start_quick() {
        platform::testing::SetFrameHook([](long) { platform::testing::ClickMouse(platform::kMouseLeft); });
        frontend::start_up();
        platform::testing::SetFrameHook(nullptr);
    }
    void frame() { frontend::run_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frontend::run_frame();
    }
    // One frame with a key tapped just before it.
    void frame_with_key(int vk) {
        platform::testing::TapKey(vk);
        frontend::run_frame();
    }
    // The exit code the exit sequence is to end with: 0, or
    // platform::kExitSaveFailed where the settings are meant not to save.
    int expected_exit = 0;
    // Frames until the loop would end (at most max_frames), then the exit
    // sequence. True when the program ended through EndProgram with code
    // expected_exit.
    bool run_to_exit(long max_frames = 20000) {
        long n = 0;
        do {
            frontend::run_frame();
        } while (frontend::quit_flag == 0 && frontend::close_requested == 0 && ++n < max_frames);
        if (frontend::quit_flag == 0 && frontend::close_requested == 0) {
            ADD_FAILURE() << "the front-end did not end within " << max_frames << " frames";
            return false;
        }
        return finish();
    }
    // The exit sequence alone.
    bool finish() {
        try {
            frontend::shut_down();
        } catch (const platform::testing::ProgramEnded& e) {
            return e.code == expected_exit;
        }
        ADD_FAILURE() << "the exit sequence returned without ending the program";
        return false;
    }
};
