// The road of a game start: the bar starts the centred game's program in its
// folder, the front-end watches it, comes back, rescans and asks for
// initials after a new best score. The program is the stand-in game.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "frontend/directory.h"
#include "frontend/globals.h"
#include "game_folders.h"
#include "harness.h"
#include "platform/platform.h"

using namespace frontend;
namespace pt = platform::testing;
using game_folders::run_log;

namespace {

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int count_prefix(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

std::string settings_line(const std::vector<int>& fields) {
    std::string s = "settings";
    for (int v : fields) {
        s += ' ';
        s += std::to_string(v);
    }
    return s;
}

TEST(GameStart, TheGameRunsInItsFolderAndANewBestScoreAsksForInitials) {
    FrontendHarness h;
    h.copy_sounds();
    game_folders::add_game(h, "Another", "Another Game");
    // info.dat names "fakegame.exe"; the folder holds "fakegame".
    game_folders::add_fake_game(h, "Fake", "Fake Game", "fakegame", "fakegame.exe", "4711 100");
    auto fields = FrontendHarness::default_fields();
    fields[6] = 1;  // Fake is selected
    fields[2] = 0;  // the games run full screen
    h.write_settings(fields);
    h.start_quick();
    ASSERT_EQ(cur_folder, "Fake");
    const std::string start_dir_before = start_dir;

    h.frame_with_key(platform::kKeySpace);
    ASSERT_EQ(game_running, 1);
    EXPECT_EQ(game_count, 2);           // the count stays; the list is emptied
    EXPECT_EQ(game_list.Count(), 0);
    EXPECT_FALSE(music_channel.Playing());
    ASSERT_TRUE(game_folders::play_until_game_ends(h));

    const auto log = run_log(h, "Fake");
    EXPECT_TRUE(has_line(log, "args 0")) << h.read_bytes("Fake/data/run.log");
    EXPECT_TRUE(has_line(log, "cwd " + (h.root / "Fake").string()));
    EXPECT_TRUE(has_line(log, "stdin /dev/null"));
    EXPECT_TRUE(has_line(log, "stdout /dev/null"));
    EXPECT_TRUE(has_line(log, "stderr /dev/null"));
    // The settings were saved before the start: the game read them.
    EXPECT_TRUE(has_line(log, settings_line(fields))) << h.read_bytes("Fake/data/run.log");
    EXPECT_TRUE(has_line(log, "exit"));

    // Back in the arcade: its folder, its music, the rescanned carousel on
    // the game played, and the initials entry for the new best score.
    EXPECT_EQ(platform::GetCurrentFolder(), start_dir_before);
    EXPECT_TRUE(music_channel.Playing());
    EXPECT_EQ(game_list.Count(), 2);
    EXPECT_EQ(game_state, kStateInitials);
    EXPECT_EQ(initials, "");
    EXPECT_EQ(cur_title, "Fake Game");

    pt::TypeChar('J');
    h.frame();
    pt::TypeChar('o');
    h.frame();
    pt::TypeChar('e');
    h.frame();
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_EQ(h.read_bytes("Fake/data/initials.dat"), "Joe\r\nscore 4711\r\n");
    EXPECT_FALSE(h.exists("Another/data/initials.dat"));
    h.frame();
    EXPECT_EQ(cur_folder, "Fake");
    auto g = find_game("Fake");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->b_sc, "Top Score: 4711 ... Joe");
}

TEST(GameStart, AnEqualOrLowerScoreReturnsStraightToTheGameSelect) {
    // The initials (one line, as older arcades wrote them) get the score
    // they were shown with noted at the start; a score that fell without an
    // entry is not theirs.
    for (auto [score, line] : {std::pair{500, "Top Score: 500 ... OLD"}, std::pair{499, "Top Score: 499 ... ???"}}) {
        FrontendHarness h;
        game_folders::add_fake_game(h, "Fake", "Fake Game", "fakegame", "fakegame", std::to_string(score) + " 50");
        h.write_ints("Fake/data/hiscore.dat", {500});
        h.write_bytes("Fake/data/initials.dat", "OLD\r\n");
        h.start_quick();
        h.frame_with_key(platform::kKeyEnter);
        ASSERT_TRUE(game_folders::play_until_game_ends(h)) << score;
        EXPECT_EQ(game_state, kStateGameSelect) << score;
        EXPECT_EQ(h.read_bytes("Fake/data/initials.dat"), "OLD\r\nscore 500\r\n") << score;
        auto g = find_game("Fake");
        ASSERT_TRUE(g);
        EXPECT_EQ(g->b_sc, line);
    }
}

// The arcade closed while a game runs asks no initials; the best score the
// game saves at its exit is then shown without the previous holder's.
TEST(GameStart, ANewBestScoreSavedAfterTheArcadeClosedShowsNoInitials) {
    FrontendHarness h;
    game_folders::add_fake_game(h, "Fake", "Fake Game", "fakegame", "fakegame", "1138 -1");
    h.write_ints("Fake/data/hiscore.dat", {310});
    h.write_bytes("Fake/data/initials.dat", "J\r\n");
    h.start_quick();
    ASSERT_EQ(find_game("Fake")->b_sc, "Top Score: 310 ... J");
    h.frame_with_key(platform::kKeySpace);
    ASSERT_EQ(game_running, 1);
    pt::RequestClose();
    EXPECT_TRUE(h.run_to_exit());
    // What the game writes at its exit, after the arcade has gone.
    h.write_ints("Fake/data/hiscore.dat", {1138});

    frontend::reset_globals();
    h.start_quick();
    auto g = find_game("Fake");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->b_sc, "Top Score: 1138 ... ???");
    EXPECT_EQ(h.read_bytes("Fake/data/initials.dat"), "J\r\nscore 310\r\n") << "kept as it was";
}

// The start waits 500 ms before it saves the settings and starts the game.
// Back from the game, the front-end first waits, without a frame, until the
// first pad's buttons 0 and 1 are up (a press made meanwhile is dropped);
// only then does it come back, and it saves its settings.
TEST(GameStart, TheReturnWaitsForThePadButtonsThenSavesTheSettings) {
    FrontendHarness h;
    game_folders::add_fake_game(h, "Fake", "Fake Game", "fakegame", "fakegame", "0 100");
    const std::vector<int> fields = FrontendHarness::default_fields();
    h.write_settings(fields);
    const int pad = pt::AttachPad();
    h.start_quick();
    // Over "Menu": a pad click left pending would open the main menu.
    pt::MoveMouseTo(583, 440);
    h.frame();
    const std::size_t sleeps = pt::SleepLog().size();
    h.frame_with_key(platform::kKeySpace);
    ASSERT_EQ(game_running, 1);
    EXPECT_EQ(std::vector<int>(pt::SleepLog().begin() + static_cast<long>(sleeps), pt::SleepLog().end()),
              (std::vector<int>{500}));

    // While the game runs: the settings file spoilt (the return writes it
    // anew), button 0 pressed and let go, button 1 held.
    h.write_bytes("Config/settings.cfg", "");
    // A long run of polls without a frame is the wait for the buttons:
    // note what the front-end has done so far, then let button 1 go.
    long frame = -1, polls = 0;
    bool waited = false;
    int list_then = -1, music_then = -1;
    std::string settings_then = "-";
    h.on_poll([&](long) {
        if (waited) return;
        if (pt::FrameCount() != frame) {
            frame = pt::FrameCount();
            polls = 0;
            return;
        }
        if (++polls < 500) return;
        waited = true;
        list_then = game_list.Count();
        music_then = music_channel.Playing();
        settings_then = h.read_bytes("Config/settings.cfg");
        pt::SetPadButton(pad, platform::kPadEast, false);
    });
    pt::SetPadButton(pad, platform::kPadEast, true);
    pt::SetPadButton(pad, platform::kPadSouth, true);
    h.frame();
    pt::SetPadButton(pad, platform::kPadSouth, false);
    ASSERT_TRUE(game_folders::play_until_game_ends(h));
    h.on_poll(nullptr);
    EXPECT_TRUE(waited) << "no wait for the held button";
    EXPECT_EQ(list_then, 0) << "the carousel came back before the buttons were up";
    EXPECT_EQ(music_then, 0);
    EXPECT_EQ(settings_then, "");
    EXPECT_EQ(h.read_settings(), fields) << "the return saves the settings";
    EXPECT_EQ(game_list.Count(), 1);
    h.frames(2);
    EXPECT_EQ(game_state, kStateGameSelect) << "the press made during the game acted";
}

TEST(GameStart, TheScoreCheckFollowsTheFolderPlayedWhenTheListChangedMeanwhile) {
    FrontendHarness h;
    game_folders::add_game(h, "Bravo", "Bravo");
    h.write_ints("Bravo/data/hiscore.dat", {100});
    game_folders::add_fake_game(h, "Fake", "Fake Game", "fakegame", "fakegame", "50 150");
    auto fields = FrontendHarness::default_fields();
    fields[6] = 1;
    h.write_settings(fields);
    h.start_quick();
    ASSERT_EQ(cur_folder, "Fake");
    h.frame_with_key(platform::kKeySpace);
    ASSERT_EQ(game_running, 1);
    // While the game runs a new game appears before it in the listing.
    game_folders::add_game(h, "Alpha", "Alpha");
    h.write_ints("Alpha/data/hiscore.dat", {999999});
    ASSERT_TRUE(game_folders::play_until_game_ends(h));
    // Fake (0 before, 50 now) is at index 2; index 1 holds Bravo (100).
    EXPECT_EQ(game_state, kStateInitials);
    EXPECT_EQ(settings.cur_game, 2);
    EXPECT_EQ(cur_folder, "Fake");
    h.frame_with_key(platform::kKeyEnter);
    EXPECT_EQ(h.read_bytes("Fake/data/initials.dat"), "???\r\nscore 50\r\n");
    EXPECT_EQ(h.read_bytes("Bravo/data/initials.dat"), "???\r\nscore 100\r\n");  // made by the scan, untouched
}

TEST(GameStart, OnlyOneGameStartsInAFrameWithSpaceAndAClickOnPlay) {
    FrontendHarness h;
    game_folders::add_fake_game(h, "Fake", "Fake Game", "fakegame", "fakegame", "0 50");
    h.start_quick();
    pt::MoveMouseTo(299, 440);  // Play
    pt::ClickMouse(platform::kMouseLeft);
    h.frame_with_key(platform::kKeySpace);
    ASSERT_TRUE(game_folders::play_until_game_ends(h));
    h.frames(3);
    EXPECT_EQ(game_running, 0);
    EXPECT_EQ(count_prefix(run_log(h, "Fake"), "args"), 1);
}

TEST(GameStart, StartWaitsForAScrollAndStartsTheGameItEndsOn) {
    FrontendHarness h;
    game_folders::add_fake_game(h, "A", "Game A", "fakegame", "fakegame", "0 20");
    game_folders::add_fake_game(h, "B", "Game B", "fakegame", "fakegame", "0 20");
    h.start_quick();
    h.frame_with_key(platform::kKeyRight);
    ASSERT_EQ(scroll_frames, 26);
    h.frame_with_key(platform::kKeySpace);
    EXPECT_EQ(game_running, 0);
    for (int i = 0; i < 40 && game_running == 0; ++i) h.frame();
    ASSERT_EQ(game_running, 1);
    ASSERT_TRUE(game_folders::play_until_game_ends(h));
    EXPECT_FALSE(h.exists("A/data/run.log"));
    EXPECT_EQ(count_prefix(run_log(h, "B"), "args"), 1);
}

TEST(GameStart, EscapeAndOkWhileAGameRunsEndTheArcadeAndTheGame) {
    FrontendHarness h;
    game_folders::start_endless_game(h);
    if (HasFatalFailure()) return;
    h.frame();
    ASSERT_EQ(game_running, 1);
    pt::ScriptConfirmAnswers({0, 1});
    h.frame_with_key(platform::kKeyEscape);  // Cancel: the watch goes on
    EXPECT_EQ(quit_flag, 0);
    EXPECT_EQ(game_running, 1);
    h.frame_with_key(platform::kKeyEscape);  // OK
    EXPECT_EQ(quit_flag, 1);
    EXPECT_EQ(pt::ConfirmLog().back(), "Exit Brindle Arcade?");
    h.write_bytes("Config/settings.cfg", "");
    EXPECT_TRUE(h.finish());
    EXPECT_TRUE(has_line(run_log(h, "Fake"), "terminated"));
    EXPECT_EQ(h.read_settings().size(), 18u);  // saved into the arcade's own Config
}

struct RefusedCase {
    const char* name;
    const char* app_file;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedStartTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedStartTest, TheArcadeComesBackWithTheAbortSoundAndSaysWhy) {
    const RefusedCase& c = GetParam();
    FrontendHarness h;
    h.copy_sounds();
    game_folders::add_fake_game(h, "Fake", "Fake Game", "fakegame", c.app_file, "0 20");
    h.write_bytes("Fake/notexec", "#!/bin/sh\n");
    chmod((h.root / "Fake/notexec").c_str(), 0644);
    h.write_bytes("Fake/data/hiscore.dat", std::string("\x05\0\0\0", 4));
    h.start_quick();
    const std::string home = platform::GetCurrentFolder();
    pt::ClearSoundLog();
    h.frame_with_key(platform::kKeySpace);
    ASSERT_TRUE(game_folders::play_until_game_ends(h, 10));
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_EQ(platform::GetCurrentFolder(), home);
    EXPECT_EQ(game_list.Count(), 1);
    EXPECT_EQ(FrontendHarness::cues_of("abort_error.ogg"), 1);
    ASSERT_FALSE(pt::NotifyLog().empty());
    EXPECT_NE(pt::NotifyLog().back().find("Can't start Fake Game"), std::string::npos) << pt::NotifyLog().back();
    EXPECT_FALSE(h.exists("Fake/data/run.log"));
    EXPECT_TRUE(h.exists("Fake/data/hiscore.dat"));
    h.frames(2);
    EXPECT_EQ(game_running, 0);
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedStartTest,
                         ::testing::Values(RefusedCase{"Empty", ""}, RefusedCase{"Missing", "nothing.exe"},
                                           RefusedCase{"NotExecutable", "notexec"},
                                           RefusedCase{"Absolute", "/bin/true"},
                                           RefusedCase{"ParentPath", "../Fake/fakegame"},
                                           RefusedCase{"SubPath", "data/../fakegame"},
                                           RefusedCase{"WithArguments", "fakegame --help"},
                                           RefusedCase{"ShellText", "fakegame;true"}),
                         [](const ::testing::TestParamInfo<RefusedCase>& i) { return std::string(i.param.name); });

}  // namespace
