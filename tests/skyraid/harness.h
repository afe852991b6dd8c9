// Test fixture for Skyraid game tests: the shared program harness with
// Skyraid's steps, the game's globals back at their start values, and the
// game's own ways into play.
//
//   SkyraidHarness h(true);          // with a settings file asking for a window
//   h.copy_game_sounds();            // the real sounds in the test's data folder
//   h.start_past_splash();           // start-up, the splash cut short
//   h.start_game();                  // "Start Game" clicked
//   h.past_warp_in();                // the formation's warp-in played out
//   h.frames(10);                    // ten passes of the frame loop
//   EXPECT_TRUE(h.run_to_exit());    // frames until quit_flag, then the exit
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "platform/testing.h"
#include "skyraid/blocker.h"
#include "skyraid/game.h"
#include "skyraid/globals.h"
#include "skyraid/invader.h"
#include "skyraid/particles.h"
#include "skyraid/player.h"
#include "skyraid/ufo.h"
#include "support/harness.h"

class SkyraidHarness : public brindle_test::GameHarness {
public:
    explicit SkyraidHarness(bool settings = false)
        : GameHarness("Skyraid",
                      {skyraid::configure_shell, skyraid::start_up, skyraid::run_frame, [] { skyraid::shut_down(); }},
                      settings) {
        platform::testing::SetLimits(60000, 50000000);
        skyraid::reset_globals();
        // The random numbers at their fixed starting state, as a fresh
        // program finds them: the stars are made from it.
        platform::SeedRandom(0);
        platform::testing::ClearSoundLog();
        platform::ClearKeyStates();
        platform::ClearMouseStates();
    }

    // The game's sounds, as the build made them, in the test's data folder.
    void copy_game_sounds() { copy_sounds("skyraid"); }

    // How many sound events of a kind ("cue", "stop"...) name a file ending
    // in `file_end`, or any file when it is empty.
    static int sound_events(const std::string& what, const std::string& file_end) {
        int n = 0;
        for (const auto& e : platform::testing::SoundLog())
            if (e.what == what && e.sound.size() >= file_end.size() &&
                e.sound.compare(e.sound.size() - file_end.size(), file_end.size(), file_end) == 0)
                ++n;
        return n;
    }
    static int cues_of(const std::string& file_end) { return sound_events("cue", file_end); }

    // Pad 0, attached when the test has none yet (after the harness is
    // made: it starts every test with no pads).
    static int first_pad() {
        if (platform::CountGamePads() == 0) platform::testing::AttachPad();
        return 0;
    }

    // Points of the screen, for comparing shapes.
    using Points = std::set<std::pair<int, int>>;
    static bool opaque(unsigned argb) { return (argb >> 24) >= 0x80; }
    // The opaque pixels of one frame of a mid-handled image drawn at (x, y),
    // as screen points.
    static Points image_pixels(const platform::TImage& img, int frame, int x, int y) {
        Points out;
        const int w = platform::GetImageWidth(img), h = platform::GetImageHeight(img);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (opaque(platform::ReadImagePixel(img, i, j, frame))) out.insert({x - w / 2 + i, y - h / 2 + j});
        return out;
    }
    // The opaque pixels of the shield strip, standing at (320, 360).
    static Points strip_pixels() { return image_pixels(skyraid::img_strip, 0, 320, 360); }

    // Clicks "Start Game" on the title menu (a frame to move the pointer,
    // one to click).
    void start_game() {
        platform::testing::MoveMouseTo(320, 245);
        frame();
        platform::testing::ClickMouse(platform::kMouseLeft);
        frame();
    }
    // Frames until the warp-in has ended and the formation moves.
    void past_warp_in() {
        for (int i = 0; i < 200 && skyraid::warp_scale < 1.0f; ++i) frame();
    }
};
