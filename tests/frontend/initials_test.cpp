// The initials entry: its texts and blinking mark, typed characters, the
// pad's letter wheel, the file it writes and the carousel line that shows
// it, and the keys that end it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frontend/directory.h"
#include "frontend/globals.h"
#include "frontend/initials.h"
#include "frontend/presentation.h"
#include "game_folders.h"
#include "harness.h"
#include "platform/platform.h"

using namespace frontend;
namespace pt = platform::testing;

namespace {

// The front-end at the initials entry for the game "Game", best score 300.
struct InitialsFixture : ::testing::Test {
    FrontendHarness h;
    void SetUp() override {
        game_folders::add_game(h, "Game", "The Game");
        h.write_ints("Game/data/hiscore.dat", {300});
        h.start_quick();
        game_state = kStateInitials;
        initials.clear();
    }
    void type(const std::string& text) {
        for (char c : text) {
            pt::TypeChar(static_cast<unsigned char>(c));
            h.frame();
        }
    }
    // The initials line of data/initials.dat, CR LF included; the note of
    // the score they go with follows it.
    std::string written() const {
        const std::string file = h.read_bytes("Game/data/initials.dat");
        const std::size_t end = file.find("\r\n");
        return end == std::string::npos ? file : file.substr(0, end + 2);
    }
};

// Game starts so far: each waits 500 ms before the program runs.
long game_starts() { return std::count(pt::SleepLog().begin(), pt::SleepLog().end(), 500); }

// The pixels of a box of the back buffer.
std::vector<unsigned> pixels(int x0, int y0, int x1, int y1) {
    std::vector<unsigned> v;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) v.push_back(pt::ReadPixel(x, y));
    return v;
}

// The screen as the Part draws it: the title in white, the heading in
// yellow (250, 250, 10), both centred on x 320 at y 180 and 220, and the
// entry line at (260, 280) in (180, 180, 200), all with the purple shadow.
std::vector<unsigned> expected_screen(const std::string& title, const std::string& line) {
    platform::ClearBackBuffer();
    draw_shadow_text(title, 320, 180, 250, 250, 250, 0, 1);
    draw_shadow_text("- New Top Score! - Enter Your Initials -", 320, 220, 250, 250, 10, 0, 1);
    draw_shadow_text(line, 260, 280, 180, 180, 200, 0, 0);
    return pixels(0, 0, 639, 479);
}

// One frame of the entry alone, and the entry line it showed, out of the
// candidates (each drawn the Part's way); "?" when it was none of them.
std::string shown_line(const std::vector<std::string>& candidates) {
    platform::ClearBackBuffer();
    enter_initials();
    const auto shown = pixels(240, 270, 560, 310);
    for (const std::string& line : candidates) {
        platform::ClearBackBuffer();
        draw_shadow_text(line, 260, 280, 180, 180, 200, 0, 0);
        if (pixels(240, 270, 560, 310) == shown) return line;
    }
    return "?";
}

TEST_F(InitialsFixture, TheTitleTheHeadingAndTheEntryLine) {
    for (const char* typed : {"", "ab"}) {
        SCOPED_TRACE(typed);
        type(typed);
        blink_timer = 0;
        blink_phase = 0;
        platform::ClearBackBuffer();
        enter_initials();
        const auto shown = pixels(0, 0, 639, 479);
        EXPECT_TRUE(shown == expected_screen("The Game", "Initials >> " + std::string(typed) + "-"));
    }
}

// The mark changes every 20 frames: "-", then the pad wheel's letter while
// a pad is there to turn it, or nothing at all (the mark blinks) without one.
TEST_F(InitialsFixture, TheMarkBlinksEveryTwentyFramesWithTheWheelsLetterOnlyWithAPad) {
    for (bool with_pad : {false, true}) {
        SCOPED_TRACE(with_pad ? "a pad" : "no pad");
        const int pad = with_pad ? pt::AttachPad() : -1;
        initials = "Z";
        wheel_index = 2;
        blink_timer = 0;
        blink_phase = 0;
        const std::string lit = with_pad ? "Initials >> ZC" : "Initials >> Z";
        const std::vector<std::string> candidates = {"Initials >> Z-", "Initials >> ZC", "Initials >> ZA",
                                                     "Initials >> Z"};
        for (int frame = 1; frame <= 60; ++frame) {
            SCOPED_TRACE(frame);
            EXPECT_EQ(shown_line(candidates), frame <= 20 || frame > 40 ? "Initials >> Z-" : lit);
        }
        if (with_pad) pt::DetachPad(pad);
    }
}

// Escape during the entry asks "Exit Brindle Arcade?": OK ends the arcade
// and writes no initials, Cancel goes on with the entry; an Enter pressed
// while the question was up ends nothing.
TEST_F(InitialsFixture, EscapeAndOkWriteNothingAndCancelGoesOn) {
    type("ab");
    pt::ScriptConfirmAnswers({0, 1});
    pt::TapKey(platform::kKeyEscape);
    pt::TapKey(platform::kKeyEnter);
    h.frame();
    EXPECT_EQ(quit_flag, 0);
    EXPECT_EQ(game_state, kStateInitials);
    EXPECT_EQ(initials, "ab");
    pt::TapKey(platform::kKeyEscape);
    pt::TapKey(platform::kKeyEnter);
    h.frame();
    EXPECT_EQ(quit_flag, 1);
    EXPECT_EQ(game_state, kStateInitials);
    EXPECT_TRUE(h.finish());
    EXPECT_EQ(written(), "???\r\n");
}

TEST_F(InitialsFixture, ThreeTypedCharactersEndTheEntryAsTyped) {
    type("ab");
    EXPECT_EQ(game_state, kStateInitials);
    EXPECT_EQ(written(), "???\r\n");  // the scan's mark, until the entry ends
    type("c");
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_EQ(h.read_bytes("Game/data/initials.dat"), "abc\r\nscore 300\r\n");
    EXPECT_EQ(find_game("Game")->b_sc, "Top Score: 300 ... abc");
}

TEST_F(InitialsFixture, EnterEndsTheEntryAndNothingEnteredWritesTheMark) {
    type("a");
    h.frame_with_key(platform::kKeyEnter);
    EXPECT_EQ(written(), "a\r\n");
    game_state = kStateInitials;
    initials.clear();
    h.frame_with_key(platform::kKeyEnter);
    EXPECT_EQ(written(), "???\r\n");
    game_state = kStateInitials;
    initials.clear();
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_EQ(written(), "???\r\n");
}

// Characters typed faster than the frames come are all taken, one a frame,
// in order; an Enter typed right after a letter still ends the entry.
TEST_F(InitialsFixture, CharactersTypedWithinOneFrameAreAllTakenInOrder) {
    for (char c : std::string("XYZ")) pt::TypeChar(c);
    h.frames(3);
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_EQ(written(), "XYZ\r\n");

    game_state = kStateInitials;
    initials.clear();
    pt::TypeChar('a');
    pt::TapKey(platform::kKeyEnter);
    h.frame();
    EXPECT_EQ(initials, "a");
    h.frame();
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_EQ(written(), "a\r\n");
}

// What was typed before the entry opened, such as the Enter that started the
// game or a stray letter in the game select, is no initial.
TEST(Initials, OnlyWhatIsTypedOnceTheEntryIsOpenCounts) {
    FrontendHarness h;
    game_folders::add_fake_game(h, "Fake", "Fake Game", "fakegame", "fakegame", "4711 50");
    h.start_quick();
    pt::TypeChar('q');
    h.frame();
    h.frame_with_key(platform::kKeyEnter);
    ASSERT_EQ(game_running, 1);
    ASSERT_TRUE(game_folders::play_until_game_ends(h));
    ASSERT_EQ(game_state, kStateInitials);
    h.frame();
    EXPECT_EQ(game_state, kStateInitials);
    EXPECT_EQ(initials, "");
    for (char c : std::string("abc")) pt::TypeChar(c);
    h.frames(3);
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_EQ(h.read_bytes("Fake/data/initials.dat"), "abc\r\nscore 4711\r\n");
}

TEST_F(InitialsFixture, OnlyPrintableAsciiIsTakenAndBackspaceDropsTheLast) {
    h.frame_with_key(platform::kKeyBackspace);  // nothing to drop
    EXPECT_EQ(initials, "");
    for (int code : {7, 27, 127, 169, 255, 0x263a}) {
        pt::TypeChar(code);
        h.frame();
    }
    EXPECT_EQ(initials, "");
    type("x~");
    h.frame_with_key(platform::kKeyBackspace);
    EXPECT_EQ(initials, "x");
    type(" !");
    EXPECT_EQ(written(), "x !\r\n");
}

TEST_F(InitialsFixture, AGameFolderGoneMeanwhileLosesTheInitialsAndSaysSo) {
    std::filesystem::remove_all(h.root / "Game");
    type("abc");
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_FALSE(h.exists("Game"));
    EXPECT_EQ(pt::NotifyLog(),
              std::vector<std::string>{"Game/data/initials.dat was not saved: No such file or directory."});
    EXPECT_EQ(game_count, 0);
}

TEST_F(InitialsFixture, WithoutAPadTheWheelStandsStillWhateverTheCalibration) {
    // A left value calibrated to 0 matches the axis of a missing pad (0.0).
    settings.gp_l = 0;
    const int wheel = wheel_index;
    h.frames(5);
    EXPECT_EQ(wheel_index, wheel);
    EXPECT_EQ(game_state, kStateInitials);
}

TEST_F(InitialsFixture, ThePadWheelMovesOnceAPushWrapsAndPicksLetters) {
    const int pad = pt::AttachPad();
    wheel_index = 0;
    pt::SetPadAxis(pad, 0, -1.0f);  // held left for many frames: one step, frames go on
    h.frame();
    EXPECT_EQ(wheel_index, 25);  // from "A" back to "Z"
    EXPECT_EQ(blink_phase, 1);   // shown at once
    const long before = pt::FrameCount();
    h.frames(120);
    EXPECT_EQ(pt::FrameCount() - before, 120);
    EXPECT_EQ(wheel_index, 25);
    pt::SetPadAxis(pad, 0, 0.0f);
    h.frame();
    pt::SetPadAxis(pad, 0, 1.0f);
    h.frame();
    EXPECT_EQ(wheel_index, 0);  // from "Z" on to "A"
    pt::SetPadAxis(pad, 0, 0.0f);
    h.frame();
    pt::SetPadAxis(pad, 0, 1.0f);
    h.frame();
    pt::SetPadAxis(pad, 0, 0.0f);
    EXPECT_EQ(wheel_index, 1);
    for (int i = 0; i < 2; ++i) {  // "B", "B", then one dropped with button 1
        pt::SetPadButton(pad, platform::kPadSouth, true);
        h.frame();
        pt::SetPadButton(pad, platform::kPadSouth, false);
        h.frame();
    }
    pt::SetPadButton(pad, platform::kPadEast, true);
    h.frame();
    pt::SetPadButton(pad, platform::kPadEast, false);
    h.frame();
    EXPECT_EQ(initials, "B");
    pt::SetPadButton(pad, platform::kPadSouth, true);
    h.frame();
    pt::SetPadButton(pad, platform::kPadSouth, false);
    h.frame();
    pt::SetPadButton(pad, platform::kPadSouth, true);
    h.frame();
    pt::SetPadButton(pad, platform::kPadSouth, false);
    EXPECT_EQ(written(), "BBB\r\n");
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_EQ(wheel_index, 1);  // kept for the next entry
    pt::DetachPad(pad);
}

}  // namespace

// Keys of the entry never act on the game select that follows it: an arrow
// or the pad's Start pressed during the entry moves nothing, and an Enter or
// Space that follows the entry within half a second starts no game. Later
// the game select's keys act as ever.
TEST(InitialsEnd, KeysOfTheEntryNeverActOnTheGameSelect) {
    FrontendHarness h;
    game_folders::add_game(h, "A", "Game A");
    game_folders::add_game(h, "B", "Game B");
    h.write_ints("A/data/hiscore.dat", {300});
    h.start_quick();
    ASSERT_EQ(cur_folder, "A");
    const int pad = pt::AttachPad();
    game_state = kStateInitials;
    initials.clear();
    h.frame();
    pt::TapKey(platform::kKeyRight);
    pt::SetPadButton(pad, platform::kPadStart, true);
    h.frame();
    pt::SetPadButton(pad, platform::kPadStart, false);
    for (char c : std::string("ab")) {
        pt::TypeChar(c);
        h.frame();
    }
    pt::TypeChar('c');
    pt::TapKey(platform::kKeyEnter);
    h.frame();
    ASSERT_EQ(game_state, kStateGameSelect);
    EXPECT_EQ(h.read_bytes("A/data/initials.dat"), "abc\r\nscore 300\r\n");
    const long starts = game_starts();
    h.frame_with_key(platform::kKeyEnter);
    h.frames(8);
    h.frame_with_key(platform::kKeySpace);  // ten frames after the entry
    h.frames(3);
    EXPECT_EQ(game_starts(), starts);
    EXPECT_EQ(scroll_frames, 0);
    EXPECT_EQ(cur_folder, "A");
    EXPECT_EQ(find_game("A")->b_sc, "Top Score: 300 ... abc");
    h.frames(20);
    h.frame_with_key(platform::kKeyEnter);
    EXPECT_EQ(game_running, 1) << "an Enter on the game select itself starts the game";
    EXPECT_TRUE(game_folders::play_until_game_ends(h, 10));
    pt::DetachPad(pad);
}

// The Space and Enter that follow the entry are held back for the thirty
// frames from the one that ended it (that one and the next 29 of the game
// select): neither starts a game there, alone or both in one frame, and
// neither is counted past the block. From the 30th frame of the game
// select on, each starts the game again.
TEST(InitialsEnd, SpaceAndEnterStartNothingWithinTheBlockAloneOrTogether) {
    struct Case {
        std::vector<int> keys;  // tapped before the frame
        int at;                 // that frame of the game select, from 1
        bool starts;
    };
    const std::vector<Case> cases = {
        {{platform::kKeySpace, platform::kKeyEnter}, 15, false},
        {{platform::kKeySpace}, 15, false},
        {{platform::kKeyEnter}, 15, false},
        {{platform::kKeyEnter, platform::kKeySpace}, 29, false},
        {{platform::kKeySpace}, 30, true},
        {{platform::kKeyEnter}, 30, true},
    };
    for (const Case& c : cases) {
        std::string keys;
        for (int key : c.keys) keys += key == platform::kKeySpace ? "Space " : "Enter ";
        SCOPED_TRACE(keys + "in frame " + std::to_string(c.at));
        FrontendHarness h;
        game_folders::add_game(h, "A", "Game A");
        game_folders::add_game(h, "B", "Game B");
        h.start_quick();
        // The Enter of the case before, still typed: the game select takes
        // no characters.
        while (platform::NextTypedChar() != 0) {
        }
        game_state = kStateInitials;
        initials.clear();
        h.frame();
        ASSERT_EQ(game_state, kStateInitials);
        h.frame_with_key(platform::kKeyEnter);  // ends the entry
        ASSERT_EQ(game_state, kStateGameSelect);
        const long starts = game_starts();
        h.frames(c.at - 1);
        for (int key : c.keys) pt::TapKey(key);
        h.frame();
        EXPECT_EQ(game_starts() - starts, c.starts ? 1 : 0);
        if (c.starts) {
            EXPECT_TRUE(game_folders::play_until_game_ends(h, 10));
            continue;
        }
        // Nothing carried over: the frames after the block start nothing.
        h.frames(32 - c.at);
        EXPECT_EQ(game_starts(), starts);
        EXPECT_EQ(game_running, 0);
    }
}

// A push of the stick that one start of the front-end still holds is not
// carried into the next start: there the first push moves the wheel.
TEST(InitialsRestart, EveryStartBeginsWithTheStickLetGo) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "second start");
        FrontendHarness h;
        game_folders::add_game(h, "Game", "The Game");
        h.start_quick();
        game_state = kStateInitials;
        const int pad = pt::AttachPad();
        wheel_index = 0;
        pt::SetPadAxis(pad, 0, -1.0f);
        h.frame();
        EXPECT_EQ(wheel_index, 25);
    }
}
