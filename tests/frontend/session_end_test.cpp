// The arcade when its desktop goes away under it: a close signal ends it as
// a closed window does, and a window system that goes away leaves the
// settings saved as a close at that moment would, the game it runs ended,
// and the arcade ended at once with code 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "frontend/globals.h"
#include "game_folders.h"
#include "harness.h"
#include "platform/platform.h"

using namespace frontend;
namespace pt = platform::testing;

namespace {

// Two games, the first selected; a file whose reserved first integer a save
// writes as 0, so a save shows even where it keeps every setting.
void two_games(FrontendHarness& h) {
    game_folders::add_game(h, "Alpha", "Alpha Game");
    game_folders::add_game(h, "Bravo", "Bravo Game");
    auto fields = FrontendHarness::default_fields();
    fields[0] = 99;
    h.write_settings(fields);
}

// Right, and frames until the carousel has come to rest on the second game.
void select_second_game(FrontendHarness& h) {
    h.frame_with_key(platform::kKeyRight);
    for (int i = 0; i < 100 && settings.cur_game != 1; ++i) h.frame();
    ASSERT_EQ(settings.cur_game, 1);
}

std::vector<int> saved_with_second_game() {
    auto fields = FrontendHarness::default_fields();
    fields[6] = 1;
    return fields;
}

// The exit code of a run that loses its window system in `step`, with what
// standard error said meanwhile.
int lose_in(const std::function<void()>& step, std::string& errors) {
    int code = -1;
    ::testing::internal::CaptureStderr();
    try {
        step();
    } catch (const pt::ProgramEnded& e) {
        code = e.code;
    }
    errors = ::testing::internal::GetCapturedStderr();
    return code;
}

}  // namespace

// SIGTERM, SIGINT and SIGHUP at the game select, after the selection
// changed: the same exit as a closed window, the selection saved.
TEST(SessionEnd, EachCloseSignalEndsTheArcadeAsAClosedWindowDoes) {
    for (int sig : {0, SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        pt::ResetPlatform();
        FrontendHarness h;
        two_games(h);
        h.start_quick();
        select_second_game(h);
        if (sig == 0) {
            pt::RequestClose();
        } else {
            pt::RequestCloseBySignal(sig);
        }
        EXPECT_TRUE(h.run_to_exit(2));
        EXPECT_EQ(h.read_settings(), saved_with_second_game());
        EXPECT_EQ(platform::EndsUnattended(), sig == 0 ? 0 : 1);
    }
}

// At the game select with a changed selection: the selection is saved, one
// line says why the arcade ended, and it ends with code 1.
TEST(SessionEnd, ALostWindowSystemAtTheGameSelectSavesTheSelection) {
    FrontendHarness h;
    two_games(h);
    h.start_quick();
    select_second_game(h);
    std::string errors;
    EXPECT_EQ(lose_in([&] { h.on_frame([](long) { pt::LoseWindowSystem(); }); h.frame(); }, errors), 1);
    EXPECT_EQ(h.read_settings(), saved_with_second_game());
    EXPECT_NE(errors.find("Brindle Arcade - v1.19: the window system on display "), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

// In the logo splash a close ends the arcade without saving, and so does a
// lost window system: the file stays as it was.
TEST(SessionEnd, ALostWindowSystemInTheSplashSavesNothing) {
    FrontendHarness h;
    two_games(h);
    const std::string before = h.read_bytes("Config/settings.cfg");
    std::string errors;
    EXPECT_EQ(lose_in([&] { h.on_frame([](long) { pt::LoseWindowSystem(); }); h.start(); }, errors), 1);
    EXPECT_EQ(h.read_bytes("Config/settings.cfg"), before);
}

// While a game runs (its folder current): the game is ended as a close ends
// it, and the settings go to the arcade's own Config folder.
TEST(SessionEnd, ALostWindowSystemWhileAGameRunsEndsTheGameAndSavesTheSettings) {
    FrontendHarness h;
    game_folders::start_endless_game(h);
    if (HasFatalFailure()) return;
    h.write_bytes("Config/settings.cfg", "");
    std::string errors;
    EXPECT_EQ(lose_in([&] { h.on_frame([](long) { pt::LoseWindowSystem(); }); h.frame(); }, errors), 1);
    const auto log = game_folders::run_log(h, "Fake");
    EXPECT_NE(std::find(log.begin(), log.end(), "terminated"), log.end()) << h.read_bytes("Fake/data/run.log");
    EXPECT_EQ(h.read_settings(), FrontendHarness::default_fields());
}

// SIGHUP while a game runs ends the arcade and the game as SIGTERM does,
// without asking for initials.
TEST(SessionEnd, HangUpWhileAGameRunsEndsTheGameAsTerminateDoes) {
    FrontendHarness h;
    game_folders::start_endless_game(h);
    if (HasFatalFailure()) return;
    pt::RequestCloseBySignal(SIGHUP);
    EXPECT_TRUE(h.run_to_exit(2));
    const auto log = game_folders::run_log(h, "Fake");
    EXPECT_NE(std::find(log.begin(), log.end(), "terminated"), log.end()) << h.read_bytes("Fake/data/run.log");
    EXPECT_NE(game_state, kStateInitials);
    EXPECT_EQ(h.read_settings().size(), 18u);
}
