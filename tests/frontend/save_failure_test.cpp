// Saves that do not reach the disk are told: a line on standard error
// always, a warning box while the player is there, and the exit status when
// it was the save at the exit. A save whose file already holds what it would
// write says nothing.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "frontend/app.h"
#include "frontend/globals.h"
#include "game_folders.h"
#include "harness.h"
#include "platform/platform.h"

using namespace frontend;
namespace pt = platform::testing;

namespace {

struct Told {
    std::string line;                // standard error
    std::vector<std::string> boxes;  // the message boxes shown meanwhile
    int exit_code = -1;              // when the program ended, its status
};

// Runs `act` on a full disk and gathers what the player was told.
Told on_a_full_disk(const std::function<void()>& act) {
    Told told;
    const std::size_t boxes_before = pt::NotifyLog().size();
    pt::FillDisk(true);
    ::testing::internal::CaptureStderr();
    try {
        act();
    } catch (const pt::ProgramEnded& e) {
        told.exit_code = e.code;
    }
    told.line = ::testing::internal::GetCapturedStderr();
    pt::FillDisk(false);
    told.boxes.assign(pt::NotifyLog().begin() + static_cast<long>(boxes_before), pt::NotifyLog().end());
    return told;
}

std::string line_of(const std::string& text) { return platform::AppTitle() + ": " + text + "\n"; }

// The arcade with one game, "Game" (best score 300), at the game select,
// its settings file written at the first start.
void start_arcade(FrontendHarness& h) {
    game_folders::add_game(h, "Game", "The Game");
    h.write_ints("Game/data/hiscore.dat", {300});
    h.start_quick();
}

void click(FrontendHarness& h, int x, int y) {
    pt::MoveMouseTo(x, y);
    pt::ClickMouse(1);
    h.frame();
}

// Each way the settings are saved while the arcade is in use.
struct SettingsSave {
    const char* name;
    std::function<void(FrontendHarness&)> act;
};

const std::vector<SettingsSave>& settings_saves() {
    static const std::vector<SettingsSave> saves = {
        {"Return To Main Menu",
         [](FrontendHarness& h) {
             game_state = kStateSettings;
             settings_page = kPageDisplay;
             panel_y = 150;
             click(h, 320, 150 + 40 + 30 * 5 + 5);
             ASSERT_EQ(game_state, kStateMainMenu);
         }},
        {"Keep Settings - Exit",
         [](FrontendHarness& h) {
             game_state = kStateSettings;
             settings_page = kPagePads;
             panel_y = 180;
             click(h, 320, 180 + 40 + 30 * 2 + 5);
             ASSERT_EQ(settings_page, kPageSoundPads);
         }},
        {"Save Settings And Quit",
         [](FrontendHarness& h) {
             game_state = kStateMainMenu;
             click(h, 320, 175 + 30 * 6);
             ASSERT_EQ(quit_flag, 1);
             shut_down();
         }},
    };
    return saves;
}

}  // namespace

// A changed setting that cannot be saved is told with the file's name and
// the system's reason, in a box and on standard error, and the file keeps
// what it held; at "Save Settings And Quit" the arcade then ends with
// status 2. The same save with nothing changed says nothing.
TEST(SaveFailure, TheSettingsPagesAndTheQuitTellAChangeThatWasNotSaved) {
    const std::string told = "Config/settings.cfg was not saved: No space left on device";
    for (const SettingsSave& save : settings_saves()) {
        SCOPED_TRACE(save.name);
        for (const bool changed : {true, false}) {
            SCOPED_TRACE(changed ? "changed" : "unchanged");
            FrontendHarness h;
            start_arcade(h);
            const std::vector<int> before = h.read_settings();
            if (changed) settings.bbr = 95;
            const Told t = on_a_full_disk([&] { save.act(h); });
            EXPECT_EQ(h.read_settings(), before);
            if (changed) {
                EXPECT_EQ(t.line, line_of(told));
                EXPECT_EQ(t.boxes, std::vector<std::string>{told + "."});
            } else {
                EXPECT_EQ(t.line, "");
                EXPECT_TRUE(t.boxes.empty());
            }
            if (save.name == std::string("Save Settings And Quit")) {
                EXPECT_EQ(t.exit_code, changed ? platform::kExitSaveFailed : 0);
            } else {
                EXPECT_EQ(t.exit_code, -1);
            }
        }
    }
}

// The saves the arcade makes on its own, at its first start and around each
// game, tell on standard error alone: the player is told in a box when
// leaving a settings page or at the exit.
TEST(SaveFailure, TheArcadesOwnSavesTellOnlyOnStandardError) {
    FrontendHarness h;
    start_arcade(h);
    settings.bbr = 95;
    int saved = -1;
    const Told t = on_a_full_disk([&] { saved = settings_tag::save_file(); });
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(t.line, line_of("Config/settings.cfg was not saved: No space left on device"));
    EXPECT_TRUE(t.boxes.empty());
}

// A close by a signal (a logout) saves as the quit does but shows no box:
// no one may be there to answer it. The line and the status still tell.
TEST(SaveFailure, AnArcadeClosedByASignalTellsOnlyOnStandardError) {
    FrontendHarness h;
    start_arcade(h);
    settings.bbr = 95;
    const Told t = on_a_full_disk([&] {
        pt::RequestCloseBySignal(SIGTERM);
        for (int i = 0; i < 10 && close_requested == 0; ++i) h.frame();
        ASSERT_EQ(close_requested, 1);
        shut_down();
    });
    EXPECT_EQ(t.line, line_of("Config/settings.cfg was not saved: No space left on device"));
    EXPECT_TRUE(t.boxes.empty());
    EXPECT_EQ(t.exit_code, platform::kExitSaveFailed);
}

// Initials that cannot be written are told at once, naming the game's file.
TEST(SaveFailure, InitialsThatCannotBeWrittenAreTold) {
    FrontendHarness h;
    start_arcade(h);
    const std::string before = h.read_bytes("Game/data/initials.dat");
    game_state = kStateInitials;
    initials.clear();
    const Told t = on_a_full_disk([&] {
        for (char c : std::string("abc")) {
            pt::TypeChar(c);
            h.frame();
        }
    });
    ASSERT_EQ(game_state, kStateGameSelect);
    const std::string told = "Game/data/initials.dat was not saved: No space left on device";
    EXPECT_EQ(t.line, line_of(told));
    EXPECT_EQ(t.boxes, std::vector<std::string>{told + "."});
    EXPECT_EQ(h.read_bytes("Game/data/initials.dat"), before);
}
