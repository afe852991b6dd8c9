// The initials entry: typed characters, the pad's letter wheel, the file it
// writes and the carousel line that shows it.
#include <gtest/gtest.h>

#include "frontend/directory.h"
#include "frontend/globals.h"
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
    std::string written() const { return h.read_bytes("Game/data/initials.dat"); }
};

TEST_F(InitialsFixture, ThreeTypedCharactersEndTheEntryAsTyped) {
    type("ab");
    EXPECT_EQ(game_state, kStateInitials);
    EXPECT_EQ(written(), "???\r\n");  // the scan's mark, until the entry ends
    type("c");
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_EQ(written(), "abc\r\n");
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
    EXPECT_EQ(h.read_bytes("Fake/data/initials.dat"), "abc\r\n");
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

TEST_F(InitialsFixture, AGameFolderGoneMeanwhileLosesTheInitialsQuietly) {
    std::filesystem::remove_all(h.root / "Game");
    type("abc");
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_FALSE(h.exists("Game"));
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
        pt::SetPadButton(pad, 0, true);
        h.frame();
        pt::SetPadButton(pad, 0, false);
        h.frame();
    }
    pt::SetPadButton(pad, 1, true);
    h.frame();
    pt::SetPadButton(pad, 1, false);
    h.frame();
    EXPECT_EQ(initials, "B");
    pt::SetPadButton(pad, 0, true);
    h.frame();
    pt::SetPadButton(pad, 0, false);
    h.frame();
    pt::SetPadButton(pad, 0, true);
    h.frame();
    pt::SetPadButton(pad, 0, false);
    EXPECT_EQ(written(), "BBB\r\n");
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_EQ(wheel_index, 1);  // kept for the next entry
    pt::DetachPad(pad);
}

}  // namespace
