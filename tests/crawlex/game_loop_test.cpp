// The state machine of Crawlex played through the real frame loop with
// scripted keys, pads and window events: quitting, pausing, the bonus count
// and the exit sequence.
#include <filesystem>
#include <string>
#include <vector>

#include "crawlex/game.h"
#include "crawlex/globals.h"
#include "crawlex/mushroom.h"
#include "crawlex/player.h"
#include "harness.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/pad.h"
#include "platform/testing.h"
#include "shell/shell.h"

namespace fs = std::filesystem;
using namespace crawlex;
namespace pt = platform::testing;

namespace {


// A looped track for data/crawlem.ogg, made by the asset build.
void install_music(CrawlexHarness& h) {
    const fs::path loop = brindle_test::built_file("generated/sample/loop.ogg");
    fs::copy_file(loop, h.game_dir / "data" / "crawlem.ogg", fs::copy_options::overwrite_existing);
}

// Starts a game as the title menu's "Start Game" does.
void start_game() {
    game_state = kStatePlay;
    player_tag::reset(1);
}

}  // namespace

TEST(GameLoop, EscapeOnTheTitleQuitsAndTheExitWritesBothFilesWithoutWaiting) {
    CrawlexHarness h(true);
    h.write_ints("data/hiscore.dat", {300});
    h.write_ints("data/anaglyph3d.dat", {15, 2});
    h.start_past_splash();
    EXPECT_EQ(game_state, kStateTitle);
    EXPECT_EQ(hiscore, 300);
    EXPECT_EQ(holo, 15);
    EXPECT_EQ(mode_3d, 2);
    holo = 20;
    h.frame_with_key(platform::kKeyEscape);
    EXPECT_EQ(quit_flag, 1);
    EXPECT_TRUE(h.finish());
    EXPECT_EQ(h.read_bytes("data/hiscore.dat"), std::string("\x2c\x01\0\0", 4));
    EXPECT_EQ(h.read_ints("data/anaglyph3d.dat"), (std::vector<int>{20, 2}));
    EXPECT_TRUE(pt::SleepLog().empty());
}

TEST(GameLoop, ClosingTheWindowDuringTheSplashRunsOneFrameAndStillWritesTheFiles) {
    CrawlexHarness h(true);
    const long before = pt::FrameCount();
    h.on_frame([&](long f) {
        if (f == before + 10) pt::RequestClose();
    });
    h.start();
    EXPECT_EQ(quit_flag, 1);
    EXPECT_EQ(pt::FrameCount() - before, 10);
    h.on_frame(nullptr);
    EXPECT_TRUE(h.run_to_exit(1));
    EXPECT_EQ(pt::FrameCount() - before, 11);
    EXPECT_EQ(h.read_ints("data/hiscore.dat"), (std::vector<int>{0}));
    EXPECT_EQ(h.read_ints("data/anaglyph3d.dat"), (std::vector<int>{0, 0}));
}

TEST(GameLoop, EscapeAndPauseInputsMoveBetweenTheStates) {
    struct Case {
        const char* name;
        int from;
        int input;  // a key, or -1 / -2 for the third button of pad 0 / pad 1
        int to;
        bool quits;
    };
    const std::vector<Case> cases = {
        {"Escape on the title quits", kStateTitle, platform::kKeyEscape, kStateTitle, true},
        {"Escape in the pause menu goes to the title", kStatePause, platform::kKeyEscape, kStateTitle, false},
        {"Escape in play pauses", kStatePlay, platform::kKeyEscape, kStatePause, false},
        {"Escape on game over does nothing", kStateGameOver, platform::kKeyEscape, kStateGameOver, false},
        {"Space in play pauses", kStatePlay, platform::kKeySpace, kStatePause, false},
        {"Space in the pause menu resumes", kStatePause, platform::kKeySpace, kStatePlay, false},
        {"Space on the title does nothing", kStateTitle, platform::kKeySpace, kStateTitle, false},
        {"Space on game over does nothing", kStateGameOver, platform::kKeySpace, kStateGameOver, false},
        {"pad 0 button 2 pauses", kStatePlay, -1, kStatePause, false},
        {"pad 1 button 2 resumes", kStatePause, -2, kStatePlay, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrawlexHarness h(true);
        const int pad0 = pt::AttachPad();
        const int pad1 = pt::AttachPad();
        h.start_past_splash();
        if (c.from == kStatePlay || c.from == kStatePause) start_game();
        game_state = c.from;
        if (c.input > 0) {
            h.frame_with_key(c.input);
        } else {
            pt::SetPadButton(c.input == -1 ? pad0 : pad1, platform::kPadWest, true);
            h.frame();
        }
        pt::SetPadButton(pad0, platform::kPadWest, false);
        pt::SetPadButton(pad1, platform::kPadWest, false);
        EXPECT_EQ(game_state, c.to);
        EXPECT_EQ(quit_flag, c.quits ? 1 : 0);
        if (c.from != c.to && c.to != kStatePlay) {
            // Into a menu: the pointer goes to the menu's centre.
            EXPECT_EQ(platform::PointerX(), 320);
            EXPECT_EQ(platform::PointerY(), 260);
        }
    }
}

TEST(GameLoop, PausingKeepsThePhaseAndTheMusicAndQuittingStopsTheMusic) {
    CrawlexHarness h(true);
    install_music(h);
    h.start_past_splash();
    start_game();
    play_music(1);
    ASSERT_EQ(music_channel.Playing(), 1);
    play_phase = 2;
    bonus_index = 37;
    h.frame_with_key(platform::kKeySpace);
    ASSERT_EQ(game_state, kStatePause);
    const int index = bonus_index;  // the pausing frame still counted one
    h.frames(3);
    EXPECT_EQ(music_channel.Playing(), 1) << "the music plays on through the pause";
    h.frame_with_key(platform::kKeySpace);
    EXPECT_EQ(game_state, kStatePlay);
    EXPECT_EQ(play_phase, 2);
    // The count stood still in the pause menu and goes on from there.
    EXPECT_EQ(bonus_index, index);
    h.frame();
    EXPECT_EQ(bonus_index, index + 1);

    // Escape pauses, a second Escape leaves for the title and stops the music.
    h.frame_with_key(platform::kKeyEscape);
    EXPECT_EQ(game_state, kStatePause);
    EXPECT_EQ(music_channel.Playing(), 1);
    h.frame_with_key(platform::kKeyEscape);
    EXPECT_EQ(game_state, kStateTitle);
    EXPECT_EQ(music_channel.Playing(), 0);
}

TEST(GameLoop, TheExitWaitsHalfASecondOnlyAfterStoppingPlayingMusic) {
    CrawlexHarness h(true);
    install_music(h);
    h.start_past_splash();
    play_music(1);
    quit_flag = 1;
    EXPECT_TRUE(h.run_to_exit(1));
    EXPECT_EQ(pt::SleepLog(), (std::vector<int>{500}));
    EXPECT_EQ(music_channel.Playing(), 0);
}

TEST(GameLoop, TheBestScoreRisesDuringPlaySoQuittingFromThePauseMenuKeepsIt) {
    CrawlexHarness h(true);
    h.write_ints("data/hiscore.dat", {1000});
    h.start_past_splash();
    start_game();
    p2->score = 1500;
    h.frame();
    EXPECT_EQ(hiscore, 1500);
    game_state = kStatePause;
    h.frame_with_key(platform::kKeyEscape);
    ASSERT_EQ(game_state, kStateTitle);
    h.frame_with_key(platform::kKeyEscape);
    EXPECT_EQ(quit_flag, 1);
    EXPECT_TRUE(h.finish());
    EXPECT_EQ(h.read_ints("data/hiscore.dat"), (std::vector<int>{1500}));
}

// A close request (as SIGTERM at logout sends) while the window is inactive
// ends the wait for the window; the game then quits through its exit
// sequence and keeps the best score reached.
TEST(GameLoop, AClosedInactiveWindowEndsTheGameAndKeepsItsBestScore) {
    CrawlexHarness h(true);
    h.write_ints("data/hiscore.dat", {1000});
    h.start_past_splash();
    start_game();
    p1->score = 2500;
    h.frame();
    // The window goes inactive at a frame; a hundred polls of waiting later
    // the close request comes.
    long close_at = -1;
    pt::SetPollHook([&](long poll) {
        if (poll == close_at) pt::RequestClose();
    });
    h.on_frame([&](long) {
        pt::SetFocus(false);
        close_at = pt::PollCount() + 100;
    });
    h.frame();
    h.on_frame(nullptr);
    EXPECT_GE(pt::PollCount(), close_at);
    EXPECT_TRUE(h.run_to_exit(2));
    pt::SetPollHook(nullptr);
    EXPECT_EQ(h.read_ints("data/hiscore.dat"), (std::vector<int>{2500}));
    pt::SetFocus(true);  // for the tests after this one in the same process
    platform::IsAppSuspended();
}

TEST(GameLoop, EscapeDuringTheBonusCountPauses) {
    CrawlexHarness h(true);
    h.start_past_splash();
    start_game();
    play_phase = 2;
    bonus_index = 10;
    h.frame_with_key(platform::kKeyEscape);
    EXPECT_EQ(game_state, kStatePause);
    EXPECT_EQ(play_phase, 2);
}
