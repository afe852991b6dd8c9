// The title and pause menu: the rows, the item texts and their cycles, the
// choices, and the keys of the menu.
#include "harness.h"
#include "platform/pad.h"
#include "rockburst/menus.h"
#include "support/help_page.h"

#include <string>
#include <vector>

using namespace rockburst;
namespace pt = platform::testing;

namespace {

// Each test starts from a game past its splash in the title menu, with the sound log emptied so
// that cues_of counts only the cues the test itself causes.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.start_past_splash();
        ASSERT_EQ(game_state, kStateMenu);
        pt::ClearSoundLog();
    }
    RockburstHarness h;
};

// The cases follow row = (y - 210) / 40 in integer division: y 171 gives -39 / 40 = 0, so row 0
// spans 171 to 249. y 170 gives -1, and y 410 gives 5, which is past the last row; both map to -1.
TEST_F(MenuTest, RowsOfTheItemsTruncateTowardZero) {
    struct Case {
        int y, item;
    } cases[] = {{170, -1}, {171, 0}, {209, 0}, {249, 0}, {250, 1}, {289, 1}, {290, 2},
                 {369, 3}, {370, 4}, {409, 4}, {410, -1}, {0, -1}};
    for (const Case& c : cases) EXPECT_EQ(menu_item_at(c.y), c.item) << c.y;
}

// Only items 0 and 4 change wording when a game is paused; items 1 to 3 show the current options,
// all at their defaults here.
TEST_F(MenuTest, ItemTextsFollowTheOptionsAndThePausedGame) {
    EXPECT_EQ(menu_item_text(0), "Start Game");
    EXPECT_EQ(menu_item_text(1), "3D Graphics: Off");
    EXPECT_EQ(menu_item_text(2), "Sound Volume: Max");
    EXPECT_EQ(menu_item_text(3), "Music Volume: Max");
    EXPECT_EQ(menu_item_text(4), "Exit Game");
    game_paused = 1;
    EXPECT_EQ(menu_item_text(0), "Resume Current Game");
    EXPECT_EQ(menu_item_text(4), "Quit Current Game");
    // A mode without a label (never stored by the game) shows as off.
    game_paused = 0;
    mode_3d = 9;
    EXPECT_EQ(menu_item_text(1), "3D Graphics: Off");
    // The mode is set back so the cases after this one see the default.
    mode_3d = 0;
}

// Each click on item 1 steps mode_3d once. Four pairs plus Off make a cycle of five, so the fifth
// click leaves mode_3d at 0 again.
TEST_F(MenuTest, The3DItemCyclesThroughTheFourPairsAndBackToOff) {
    const char* labels[] = {"M\\G", "R\\G", "R\\C", "R\\B", "Off"};
    // These are the left-eye red levels in draw after each of the first four clicks. Only the
    // first pair uses 140.
    const int left_red[] = {140, 4, 4, 4};
    for (int i = 0; i < 5; ++i) {
        h.click_item(1);
        EXPECT_EQ(menu_item_text(1), std::string("3D Graphics: ") + labels[i]);
        // The fifth click shows Off, and no eye colour is checked for it.
        if (i < 4) {
            EXPECT_EQ(draw->leye_r, left_red[i]) << "the pair's colours are applied at once";
        }
    }
    EXPECT_EQ(mode_3d, 0);
}

// Both volumes start at Max. One click wraps to Off and the next gives 10%, so sfx_volume goes 0
// and then 0.1.
TEST_F(MenuTest, VolumesStepUpAndWrapToOff) {
    h.click_item(2);
    EXPECT_EQ(menu_item_text(2), "Sound Volume: Off");
    EXPECT_EQ(sfx_volume, 0.0f);
    EXPECT_EQ(h.cues_of("shoot.ogg"), 1) << "a sample at the new volume";
    h.click_item(2);
    EXPECT_EQ(menu_item_text(2), "Sound Volume: 10%");
    EXPECT_FLOAT_EQ(sfx_volume, 0.1f);

    h.click_item(3);
    EXPECT_EQ(menu_item_text(3), "Music Volume: Off");
    // Starting at -1 means the check fails if no volume event for the title track was logged at
    // all.
    float last_music_volume = -1;
    for (const auto& e : pt::SoundLog())
        if (e.what == "volume" && h.ends_with(e.sound, "t_track.ogg")) last_music_volume = e.value;
    EXPECT_EQ(last_music_volume, 0.0f) << "the playing track changes at once";
    // From Off, ten clicks pass 10% through 90% (nine steps) and then reach Max, so the music
    // setting has eleven values.
    for (int i = 0; i < 10; ++i) h.click_item(3);
    EXPECT_EQ(menu_item_text(3), "Music Volume: Max");
}

// This follows one game through the menu: start, pause, resume, pause again, quit the current
// game, then exit from the title menu.
TEST_F(MenuTest, StartPauseResumeAndQuitTheGame) {
    h.click_item(0);
    ASSERT_EQ(game_state, kStatePlay);
    EXPECT_EQ(player->lives, 3);
    EXPECT_EQ(rock_list.Count(), 1);
    EXPECT_EQ(h.cues_of("p_track.ogg"), 1);
    EXPECT_EQ(h.cues_of("stage.ogg"), 1);
    // The score is set by hand after a few frames so the test can check that quitting keeps it.
    h.frames(5);
    player->score = 4321;

    pt::TapKey(platform::kKeyEscape);
    h.frame();
    ASSERT_EQ(game_state, kStateMenu);
    EXPECT_EQ(game_paused, 1);
    // This second frame checks that the Escape already used to pause is not read again by the menu
    // as a quit.
    h.frame();
    EXPECT_EQ(quit_flag, 0) << "the Escape that paused does not also quit";

    // Space resumes, with the play track from its start.
    pt::TapKey(platform::kKeySpace);
    h.frame();
    EXPECT_EQ(game_state, kStatePlay);
    EXPECT_EQ(h.cues_of("p_track.ogg"), 2);

    pt::TapKey(platform::kKeySpace);
    h.frame();
    ASSERT_EQ(game_paused, 1);
    // While paused, item 4 ends the game. The menu goes back to its title form, and the pointer is
    // set to (310, 220).
    h.click_item(4);  // "Quit Current Game"
    EXPECT_EQ(game_state, kStateMenu);
    EXPECT_EQ(game_paused, 0);
    EXPECT_EQ(platform::PointerX(), 310);
    EXPECT_EQ(platform::PointerY(), 220);
    EXPECT_EQ(menu_item_text(0), "Start Game");
    EXPECT_EQ(player->score, 4321) << "the old score stays until a new game";
    EXPECT_EQ(quit_flag, 0);

    // Space only resumes a paused game. In the title menu it leaves the state unchanged, and item
    // 4 then exits the program.
    pt::TapKey(platform::kKeySpace);
    h.frame();
    EXPECT_EQ(game_state, kStateMenu) << "Space without a paused game does nothing";
    h.click_item(4);  // "Exit Game"
    EXPECT_EQ(quit_flag, 1);
}

TEST_F(MenuTest, AClickOnResumeRestartsTheUfoLoopOnlyWhenTheUfoIsOnScreen) {
    h.click_item(0);
    ASSERT_EQ(game_state, kStatePlay);
    ufo_timer = 100000;
    // The loop runs twice, first with no UFO and then with one placed by hand. The expected
    // ufoloop cue count equals the pass number, 0 and then 1.
    for (int flying : {0, 1}) {
        SCOPED_TRACE(flying ? "UFO on screen" : "no UFO");
        if (flying) {
            ufo->warp_in();
            ufo->x = 40, ufo->y = 400, ufo->angle = 90;
        }
        pt::TapKey(platform::kKeyEscape);
        h.frame();
        ASSERT_EQ(game_paused, 1);
        // Pausing has stopped the UFO channel in both passes. The log is then cleared so the
        // counts below cover only the resume.
        ASSERT_EQ(ufo_channel.Playing(), 0);
        pt::ClearSoundLog();
        h.click_item(0);  // "Resume Current Game"
        EXPECT_EQ(game_state, kStatePlay);
        EXPECT_EQ(game_paused, 0);
        EXPECT_EQ(h.cues_of("p_track.ogg"), 1);
        EXPECT_EQ(h.cues_of("ufoloop.ogg"), flying);
        EXPECT_EQ(ufo_channel.Playing(), flying);
    }
    // The channel is stopped so that no looping sound outlasts the test.
    ufo_channel.Stop();
}

TEST_F(MenuTest, PadButtonTwoPausesPlayAndResumesIt) {
    const int pad = pt::AttachPad();
    ASSERT_GE(pad, 0);
    h.click_item(0);
    ASSERT_EQ(game_state, kStatePlay);
    ufo_timer = 100000;
    h.frame();
    // Each call holds the pad's west button for exactly one frame and then releases it, which
    // makes one press.
    auto press = [&] {
        pt::SetPadButton(pad, platform::kPadWest, true);
        h.frame();
        pt::SetPadButton(pad, platform::kPadWest, false);
    };
    pt::ClearSoundLog();
    press();
    EXPECT_EQ(game_state, kStateMenu);
    EXPECT_EQ(game_paused, 1);
    EXPECT_EQ(h.cues_of("t_track.ogg"), 1);
    // A frame with the button up changes nothing, so one press acts only once.
    h.frame();
    EXPECT_EQ(game_state, kStateMenu);
    press();
    EXPECT_EQ(game_state, kStatePlay);
    EXPECT_EQ(game_paused, 0);
    EXPECT_EQ(h.cues_of("p_track.ogg"), 1);
    h.frame();
    EXPECT_EQ(game_state, kStatePlay);
    pt::DetachPad(pad);
}

// The items as drawn: the one under the pointer at scale 1.4, 3 px higher
// and in (250, 250, 60); the others at 1.2 in (180, 180, 60); each centred
// on 325 by its scaled width over its shadow 2 px to the right.
TEST_F(MenuTest, TheSelectedItemIsLargerHigherAndBrighterThanTheOthers) {
    // y 300 falls in row 2, since (300 - 210) / 40 = 2. x 600 keeps the pointer clear of the
    // centred texts.
    pt::MoveMouseTo(600, 300);  // item 2, the pointer clear of the texts
    h.frame();
    // The whole 640x480 frame is copied first, because each item is then redrawn by hand on a
    // cleared buffer.
    std::vector<unsigned> frame;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) frame.push_back(pt::ReadPixel(x, y));
    for (int item = 0; item < 5; ++item) {
        SCOPED_TRACE("item " + std::to_string(item));
        const bool selected = item == 2;
        const float scale = selected ? 1.4f : 1.2f;
        const int level = selected ? 250 : 180;
        // The row top is 210 + 40 * item. The selected item is drawn 3 px higher, so item 2 sits
        // at 287.
        const float y = static_cast<float>(210 + 40 * item - (selected ? 3 : 0));
        const std::string text = menu_item_text(item);
        platform::ClearBackBuffer();
        platform::SetBlendMode(platform::kMaskBlend);
        platform::SetDrawScale(scale, scale);
        // Half the scaled text width, so the text is centred on x 325.
        const float half = static_cast<float>(platform::MeasureTextWidth(text)) * scale / 2;
        platform::SetDrawColour(level, level, 60);
        platform::DrawTextAt(text, 325 - half, y);
        platform::SetDrawScale(1, 1);
        // The colour is packed as 0xRRGGBB to match ReadPixel, for example (180 << 16 | 180 << 8 |
        // 60) for the items not selected.
        const unsigned colour = static_cast<unsigned>(level << 16 | level << 8 | 60);
        // Every pixel of the text drawn by hand shows in the frame in the
        // item's colour, and no other pixel of its rows has that colour; the
        // odd rows are the frame's scan lines.
        int text_pixels = 0, wrong = 0;
        // 28 px per unit of scale covers the text height. For item 2 this gives 287 + 39.2,
        // truncated to 326, plus 1, so 327.
        const int bottom = static_cast<int>(y + 28 * scale) + 1;
        // Only even rows are compared, from 2 px above the text down to the bottom bound.
        for (int py = static_cast<int>(y) - 2; py <= bottom; ++py)
            for (int px = 0; py % 2 == 0 && px < 640; ++px) {
                const bool want = pt::ReadPixel(px, py) == colour;
                const bool got = frame[static_cast<std::size_t>(py * 640 + px)] == colour;
                text_pixels += want;
                // A pixel counts as wrong in either direction: text missing from the frame, or the
                // item's colour where no text was drawn.
                wrong += want != got;
            }
        // More than 200 matching pixels shows the text really drew, so a wrong count of 0 is not
        // met by empty rows.
        EXPECT_GT(text_pixels, 200);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(MenuTest, APressPendingFromTheTitleMenuDoesNotPauseTheNewGame) {
    const int pad = pt::AttachPad();
    ASSERT_GE(pad, 0);
    // The pad's third button and Space, pressed on the title menu.
    pt::SetPadButton(pad, platform::kPadWest, true);
    pt::TapKey(platform::kKeySpace);
    h.frame();
    pt::SetPadButton(pad, platform::kPadWest, false);
    h.frame();
    h.click_item(0);
    ASSERT_EQ(game_state, kStatePlay);
    h.frames(3);
    EXPECT_EQ(game_state, kStatePlay);
    EXPECT_EQ(game_paused, 0);
    pt::DetachPad(pad);
}

TEST_F(MenuTest, AClickOutsideTheRowsOnlyClearsTheInput) {
    // y 120 gives (120 - 210) / 40 = -2, so no row is under the click.
    pt::MoveMouseTo(320, 120);
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    EXPECT_EQ(game_state, kStateMenu);
    EXPECT_EQ(quit_flag, 0);
    EXPECT_EQ(mode_3d, 0);
}

TEST_F(MenuTest, EscapeQuitsAlsoFromThePauseMenu) {
    // Escape quits from the menu whether or not a game is paused.
    game_paused = 1;
    pt::TapKey(platform::kKeyEscape);
    h.frame();
    EXPECT_EQ(quit_flag, 1);
}

}  // namespace

// The shipped help page names every item of the title and the pause menu
// and gives the version line the menu shows.
TEST_F(MenuTest, TheHelpPageNamesEveryItemAndTheVersionLine) {
    // Ten names are gathered: the five title items, then the five pause items, each passed through
    // item_name.
    std::vector<std::string> items;
    for (int paused : {0, 1}) {
        game_paused = paused;
        for (int i = 0; i < 5; ++i) items.push_back(brindle_test::item_name(menu_item_text(i)));
    }
    // The flag is set back before the checks, and the last name gathered is item 4 of the pause
    // menu.
    game_paused = 0;
    EXPECT_EQ(items.back(), "Quit Current Game");
    brindle_test::expect_help_names("rockburst", items);
    brindle_test::expect_help_version("Rockburst", version_line);
}
