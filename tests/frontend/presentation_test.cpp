// The presentation routines: shadowed text, the logo splash, the console
// zoom, the pad pointer, the wait for the pad's buttons and the dimmed
// snapshot while the window is inactive, and a close or the exit question
// answered while it is.
#include <string>
#include <vector>

#include "frontend/globals.h"
#include "frontend/presentation.h"
#include "game_folders.h"
#include "harness.h"
#include "platform/platform.h"

using namespace frontend;
namespace pt = platform::testing;

namespace {

// Counts the frames a blocking routine presents.
long frames_of(const std::function<void()>& run) {
    const long before = pt::FrameCount();
    run();
    return pt::FrameCount() - before;
}

}  // namespace

TEST(ShadowText, FiveShadowCopiesUnderTheTextInEitherShadowColour) {
    FrontendHarness h;
    h.start_quick();
    for (int dark : {0, 1}) {
        SCOPED_TRACE(dark);
        const unsigned shadow = dark != 0 ? 0x141414 : 0x320564;
        platform::SetClearColour(0, 0, 0);
        platform::ClearBackBuffer();
        platform::SetDrawAlpha(1.0f);
        draw_shadow_text("I", 100, 100, 250, 250, 10, dark, 0);
        // The stroke of "I" is a few pixels wide; the text's pixels lie on
        // top, and the shadow shows to the right of and below them, out to
        // four pixels.
        int text = 0, shade = 0, far_shade = 0;
        for (int y = 95; y < 140; ++y)
            for (int x = 95; x < 130; ++x) {
                const unsigned p = pt::ReadPixel(x, y);
                if (p == 0xFAFA0A) ++text;
                if (p == shadow) {
                    ++shade;
                    if (pt::ReadPixel(x - 4, y - 4) == 0xFAFA0A) ++far_shade;
                }
            }
        EXPECT_GT(text, 0);
        EXPECT_GT(shade, 0);
        EXPECT_GT(far_shade, 0) << "the last copy lies four pixels down and right";
        int r = 0, g = 0, b = 0;
        platform::GetDrawColour(r, g, b);
        EXPECT_EQ(r + g + b, 3 * 255) << "the colour goes back to white";
        EXPECT_EQ(platform::GetBlendMode(), platform::kAlphaBlend);
    }
}

TEST(ShadowText, CentringMovesTheTextByHalfItsWidth) {
    FrontendHarness h;
    h.start_quick();
    auto leftmost = [](const std::string& text, int centre) {
        platform::SetClearColour(0, 0, 0);
        platform::ClearBackBuffer();
        draw_shadow_text(text, 320, 200, 250, 250, 250, 0, centre);
        for (int x = 0; x < 640; ++x)
            for (int y = 195; y < 240; ++y)
                if (pt::ReadPixel(x, y) != 0) return x;
        return -1;
    };
    const std::string text = "Main Menu";
    EXPECT_EQ(leftmost(text, 1) - leftmost(text, 0), -(platform::MeasureTextWidth(text) / 2));
}

TEST(LogoSplash, FadesInForOneHundredAndOneFramesThenHoldsAndShrinksForThreeHundred) {
    FrontendHarness h;
    h.start_quick();
    pt::ClearSoundLog();
    float first_alpha = -1;
    h.on_frame([&](long) {
        if (first_alpha < 0) first_alpha = platform::GetDrawAlpha();
    });
    EXPECT_EQ(frames_of(show_logo), 101 + 300);
    EXPECT_EQ(platform::GetDrawAlpha(), 1.0f);
    float sx = 0, sy = 0;
    platform::GetDrawScale(sx, sy);
    EXPECT_EQ(sx, 1.0f);
    EXPECT_EQ(pt::SleepLog().back(), 1000);
}

TEST(LogoSplash, SkipInputs) {
    struct Case {
        const char* name;
        long at_frame;            // the input comes after this frame is shown
        std::function<void()> input;
        long frames;              // frames shown in all
        bool ends_program;
    };
    const std::vector<Case> cases = {
        {"left click in the fade-in skips the whole splash", 10, [] { pt::ClickMouse(1); }, 10, false},
        {"pad button 0 in the fade-in", 10, [] { pt::SetPadButton(0, platform::kPadSouth, true); }, 10, false},
        {"a key does not skip", 10, [] { pt::TapKey(platform::kKeySpace); }, 401, false},
        {"a close request in the fade-in ends the program", 10, [] { pt::RequestClose(); }, 10, true},
        {"left click in the hold", 150, [] { pt::ClickMouse(1); }, 150, false},
        {"pad button 0 in the shrink", 350, [] { pt::SetPadButton(0, platform::kPadSouth, true); }, 350, false},
        // A close anywhere in the splash ends the arcade at once, as in the fade-in.
        {"a close request in the hold ends the program", 150, [] { pt::RequestClose(); }, 150, true},
        {"a close request in the shrink ends the program", 350, [] { pt::RequestClose(); }, 350, true},
        {"a close request in the last frame ends the program", 401, [] { pt::RequestClose(); }, 401, true},
        {"a close request with a click in the hold ends the program", 150,
         [] {
             pt::ClickMouse(1);
             pt::RequestClose();
         },
         150, true},
        {"a close request while inactive in the fade-in ends the program", 10,
         [] {
             pt::SetFocus(false);
             pt::RequestClose();
         },
         10, true},
        {"a close request while inactive in the hold ends the program", 150,
         [] {
             pt::SetFocus(false);
             pt::RequestClose();
         },
         150, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontendHarness h;
        h.start_quick();
        const int pad = pt::AttachPad();
        const long start = pt::FrameCount();
        h.on_frame([&](long f) {
            if (f - start == c.at_frame) c.input();
        });
        bool ended = false;
        long shown = 0;
        try {
            shown = frames_of(show_logo);
        } catch (const pt::ProgramEnded&) {
            ended = true;
            shown = pt::FrameCount() - start;
        }
        EXPECT_EQ(ended, c.ends_program);
        EXPECT_EQ(shown, c.frames);
        pt::SetPadButton(pad, platform::kPadSouth, false);
        pt::DetachPad(pad);
        // For the next case: the window active, no request left.
        pt::SetFocus(true);
        platform::IsAppSuspended();
        platform::CloseRequested();
    }
}

TEST(ConsoleZoom, InTakesSeventySixFramesAndOutFiftyOne) {
    FrontendHarness h;
    h.start_quick();
    std::vector<float> alphas;
    h.on_frame([&](long) { alphas.push_back(platform::GetDrawAlpha()); });
    EXPECT_EQ(frames_of([] { zoom_console(1); }), 76);
    EXPECT_EQ(alphas.back(), 1.0f) << "zooming in, the alpha is back to 1 before each flip";
    alphas.clear();
    EXPECT_EQ(frames_of([] { zoom_console(0); }), 51);
    ASSERT_EQ(alphas.size(), 51u);
    EXPECT_EQ(alphas[0], 1.0f);
    EXPECT_NEAR(alphas[1], 0.98f, 1e-6f) << "zooming out, the skin's alpha stays at each flip";
    EXPECT_NEAR(alphas.back(), 0.0f, 0.011f);
    EXPECT_EQ(platform::GetDrawAlpha(), 1.0f);
}

TEST(ConsoleZoom, ALeftOrRightClickEndsItAtOnce) {
    for (int button : {1, 2}) {
        for (int zoom_in : {1, 0}) {
            SCOPED_TRACE(std::to_string(button) + " " + std::to_string(zoom_in));
            FrontendHarness h;
            h.start_quick();
            const long start = pt::FrameCount();
            h.on_frame([&](long f) {
                if (f - start == 5) pt::ClickMouse(button);
            });
            EXPECT_EQ(frames_of([&] { zoom_console(zoom_in); }), 5);
            EXPECT_EQ(platform::MouseClickCount(button), 0);
        }
    }
}

TEST(PadPointer, TheStepGrowsWhileADirectionIsHeldAndResetsAfterAFrameWithout) {
    FrontendHarness h;
    h.start_quick();
    const int pad = pt::AttachPad();
    pt::MoveMouseTo(320, 240);
    pt::SetPadAxis(pad, 1, 1.0f);  // down
    std::vector<float> steps;
    for (int i = 0; i < 60; ++i) {
        steps.push_back(pointer_step);
        pad_pointer();
    }
    EXPECT_EQ(steps[0], 4.0f);
    EXPECT_FLOAT_EQ(steps[1], 4.2f);
    EXPECT_NEAR(steps[59], 15.8f, 1e-4f);
    pt::SetPadAxis(pad, 1, 0.0f);
    pad_pointer();
    EXPECT_EQ(pointer_step, 4.0f);
    pt::DetachPad(pad);
}

TEST(PadPointer, MovesAreTruncatedTowardZero) {
    struct Case {
        int axis;
        float value;
        int x, y;
    };
    const std::vector<Case> cases = {
        {0, -1.0f, 95, 200},   // left: the step rounded up
        {0, 1.0f, 104, 200},   // right: the step rounded down
        {1, -1.0f, 100, 195},  // up
        {1, 1.0f, 100, 204},   // down
    };
    for (const Case& c : cases) {
        FrontendHarness h;
        h.start_quick();
        const int pad = pt::AttachPad();
        pt::MoveMouseTo(100, 200);
        pointer_step = 4.2f;
        pt::SetPadAxis(pad, c.axis, c.value);
        pad_pointer();
        EXPECT_EQ(platform::PointerX(), c.x);
        EXPECT_EQ(platform::PointerY(), c.y);
        pt::DetachPad(pad);
    }
}

TEST(PadPointer, StandsStillWhileAGameRunsOnThePadPagesAndInTheInitials) {
    FrontendHarness h;
    h.start_quick();
    const int pad = pt::AttachPad();
    pt::SetPadAxis(pad, 0, 1.0f);
    pt::MoveMouseTo(100, 100);
    const std::vector<std::function<void()>> quiet = {
        [] { game_running = 1; }, [] { settings_page = kPageCalibrate; }, [] { settings_page = kPagePadTest; },
        [] { game_state = kStateInitials; }};
    for (const auto& set : quiet) {
        game_running = 0;
        settings_page = 0;
        game_state = kStateGameSelect;
        set();
        pad_pointer();
        EXPECT_EQ(platform::PointerX(), 100);
    }
    game_running = 0;
    settings_page = 0;
    game_state = kStateGameSelect;
    pad_pointer();
    EXPECT_EQ(platform::PointerX(), 104);
    pt::DetachPad(pad);
}

TEST(PadRelease, WaitsForBothButtonsAndEndsEvenWhenOneIsHeldForEver) {
    FrontendHarness h;
    h.start_quick();
    const int pad = pt::AttachPad();
    // Held for a while: released after some polls.
    pt::SetPadButton(pad, platform::kPadEast, true);
    const long start = pt::PollCount();
    pt::SetPollHook([&](long poll) {
        if (poll - start == 500) pt::SetPadButton(pad, platform::kPadEast, false);
    });
    wait_pad_release();
    EXPECT_GE(pt::PollCount() - start, 500);
    EXPECT_EQ(platform::PadButtonPressCount(platform::kPadEast, 0), 0) << "the press is discarded";
    pt::SetPollHook(nullptr);

    // Held for ever: the wait still ends.
    pt::SetPadButton(pad, platform::kPadSouth, true);
    wait_pad_release();
    EXPECT_EQ(platform::IsPadButtonHeld(platform::kPadSouth, 0), 1);
    pt::SetPadButton(pad, platform::kPadSouth, false);
    pt::DetachPad(pad);
}

TEST(InactiveWindow, ShowsTheLastFrameDimmedAndRestartsTheMusic) {
    FrontendHarness h;
    h.copy_sounds();
    h.start_quick();
    h.frame();
    const unsigned before = pt::ReadPixel(320, 300);
    ASSERT_NE(before, 0u);
    pt::SetFocus(false);
    std::vector<unsigned> seen;
    const long start = pt::FrameCount();
    h.on_frame([&](long f) {
        seen.push_back(pt::ReadPixel(320, 300));
        if (f - start == 3) pt::SetFocus(true);
    });
    pt::ClearSoundLog();
    pause_when_suspended(1);
    ASSERT_EQ(seen.size(), 3u);
    auto dim = [](unsigned c, int shift) { return ((c >> shift) & 0xff) * 100 / 255; };
    const unsigned shown = seen[0];
    for (int shift : {0, 8, 16}) EXPECT_NEAR(static_cast<int>((shown >> shift) & 0xff), static_cast<int>(dim(before, shift)), 1);
    EXPECT_EQ(FrontendHarness::cues_of("bn_arcade1.ogg"), 1) << "the music starts again from its beginning";
    EXPECT_EQ(music_channel.Playing(), 1);
}

TEST(InactiveWindow, ACloseRequestWhileInactiveEndsTheLoop) {
    FrontendHarness h;
    h.start_quick();
    pt::SetFocus(false);
    pt::RequestClose();
    pause_when_suspended(1);
    EXPECT_EQ(quit_flag, 1);
    pt::SetFocus(true);
}

// A close request that comes while the arcade waits for its window, in the
// game select or after the warning of a game that could not start (the box
// took the focus and it did not come back), ends the arcade at once through
// its exit: no screen is drawn again and the music is not cued again.
TEST(InactiveWindow, ACloseRequestDuringTheWaitEndsTheArcadeAtOnce) {
    for (bool refused_start : {false, true}) {
        SCOPED_TRACE(refused_start ? "after a refused start" : "in the game select");
        FrontendHarness h;
        h.copy_sounds();
        game_folders::add_game(h, "Game", "The Game", "nothing.exe");
        h.start_quick();
        h.frame();
        const std::size_t warnings = pt::NotifyLog().size();
        if (refused_start) {
            h.frame_with_key(platform::kKeySpace);
            ASSERT_EQ(game_running, 1);
        }

        // The focus goes at the warning, or before the next frame.
        bool inactive = false;
        std::size_t sounds_then = 0;
        auto lose_focus = [&] {
            pt::SetFocus(false);
            inactive = true;
            sounds_then = pt::SoundLog().size();
            std::filesystem::remove(h.root / "Config" / "settings.cfg");
        };
        if (refused_start) {
            h.on_poll([&](long) {
                if (!inactive && pt::NotifyLog().size() > warnings) lose_focus();
            });
        } else {
            lose_focus();
        }
        // Three frames presented with the window inactive (in the game
        // select the first is the frame's own), then the request; every
        // frame after it counts, and the window comes back after thirty so
        // that a broken wait cannot hang the test.
        long while_inactive = 0;
        long after_request = 0;
        h.on_frame([&](long) {
            if (!inactive) return;
            if (++while_inactive == 3) {
                pt::RequestClose();
            } else if (while_inactive > 3 && ++after_request == 30) {
                pt::SetFocus(true);
            }
        });
        int n = 0;
        do {
            h.frame();
        } while (quit_flag == 0 && close_requested == 0 && ++n < 10);
        h.on_frame(nullptr);
        h.on_poll(nullptr);
        ASSERT_GE(while_inactive, 3);
        EXPECT_TRUE(quit_flag != 0 || close_requested != 0);
        EXPECT_EQ(after_request, 0) << "frames after the request";
        int music_cues = 0;
        for (std::size_t i = sounds_then; i < pt::SoundLog().size(); ++i)
            if (pt::SoundLog()[i].what == "cue" && pt::SoundLog()[i].sound.ends_with("bn_arcade1.ogg")) ++music_cues;
        EXPECT_EQ(music_cues, 0);
        EXPECT_TRUE(h.finish());
        EXPECT_EQ(h.read_settings().size(), 18u) << "saved at the exit";
        // For the next case: the window active, the request taken.
        pt::SetFocus(true);
        platform::IsAppSuspended();
        platform::CloseRequested();
    }
}

// OK on "Exit Brindle Arcade?" ends the arcade also when the focus does not
// come back to its window after the box.
TEST(InactiveWindow, OkOnTheExitQuestionEndsTheArcadeWithTheWindowLeftInactive) {
    FrontendHarness h;
    h.copy_sounds();
    h.start_quick();
    h.frame();
    std::filesystem::remove(h.root / "Config" / "settings.cfg");
    pt::ScriptConfirmAnswers({1});
    const std::size_t asked = pt::ConfirmLog().size();
    bool inactive = false;
    h.on_poll([&](long) {
        if (!inactive && pt::ConfirmLog().size() > asked) {
            pt::SetFocus(false);
            inactive = true;
        }
    });
    long presented = 0;
    h.on_frame([&](long) {
        if (++presented == 30) pt::SetFocus(true);
    });
    pt::ClearSoundLog();
    h.frame_with_key(platform::kKeyEscape);
    h.on_frame(nullptr);
    h.on_poll(nullptr);
    ASSERT_TRUE(inactive);
    EXPECT_EQ(quit_flag, 1);
    EXPECT_EQ(presented, 1) << "the frame of the question only";
    EXPECT_EQ(FrontendHarness::cues_of("bn_arcade1.ogg"), 0);
    EXPECT_TRUE(h.finish());
    EXPECT_EQ(h.read_settings().size(), 18u);
    pt::SetFocus(true);
    platform::IsAppSuspended();
}

TEST(InactiveWindow, NothingHappensWhileAGameRuns) {
    FrontendHarness h;
    h.start_quick();
    game_running = 1;
    pt::SetFocus(false);
    EXPECT_EQ(frames_of([] { pause_when_suspended(1); }), 0);
    pt::SetFocus(true);
    game_running = 0;
}
