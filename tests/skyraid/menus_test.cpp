// The title and pause menus: items, selection zones, option cycles, and
// what a click, Escape, Space, the right button and the pad do.
#include <string>
#include <vector>

#include "harness.h"
#include "platform/pad.h"
#include "skyraid/menus.h"
#include "support/help_page.h"

using namespace skyraid;
namespace pt = platform::testing;

namespace {

// Clicks the item at pointer height y for one frame.
void click_at(SkyraidHarness& h, int y) {
    pt::MoveMouseTo(320, y);
    h.frame();
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
}

// A game in play with the UFO crossing, then paused with Space.
void pause_with_ufo_flying(SkyraidHarness& h) {
    h.copy_game_sounds();
    h.start_past_splash();
    h.start_game();
    ufo->rel_ctr = 0;
    h.frames(3);
    ASSERT_EQ(ufo->limbo, 0);
    pt::TapKey(platform::kKeySpace);
    h.frame();
    ASSERT_EQ(game_state, kStatePause);
}

}  // namespace

TEST(Menus, SelectionZones) {
    const std::pair<int, int> cases[] = {{200, -1}, {201, 0}, {210, 0}, {279, 0}, {280, 1}, {319, 1},
                                         {320, 2}, {399, 3}, {400, 4}, {439, 4}, {440, 5}};
    for (auto [y, sel] : cases) EXPECT_EQ(menu_selection(y), sel) << "pointer y " << y;
}

TEST(Menus, ItemsAndTheirCycles) {
    SkyraidHarness h(true);
    h.copy_game_sounds();
    h.start_past_splash();
    EXPECT_EQ(menu_text(0), "Start Game");
    EXPECT_EQ(menu_text(1), "3D Graphics: Off");
    EXPECT_EQ(menu_text(2), "Music Volume: Max");
    EXPECT_EQ(menu_text(3), "SoundFX Volume: Max");
    EXPECT_EQ(menu_text(4), "Exit Skyraid");

    // 3D: Off, M\G, R\G, R\C, R\B, Off.
    const char* modes[] = {"M\\G", "R\\G", "R\\C", "R\\B", "Off"};
    for (const char* m : modes) {
        click_at(h, 285);
        EXPECT_EQ(menu_text(1), std::string("3D Graphics: ") + m);
    }
    // A mode no colour pair exists for shows as its number; the next click
    // takes it to off.
    mode_3d = -2;
    EXPECT_EQ(menu_text(1), "3D Graphics: -2");
    click_at(h, 285);
    EXPECT_EQ(mode_3d, 0);
    // Music: Off after Max, then 10% ... eleven clicks back to Max, the
    // playing music following at once.
    click_at(h, 325);
    EXPECT_EQ(menu_text(2), "Music Volume: Off");
    EXPECT_EQ(music_volume, 0.0f);
    click_at(h, 325);
    EXPECT_EQ(menu_text(2), "Music Volume: 10%");
    for (int i = 0; i < 9; ++i) click_at(h, 325);
    EXPECT_EQ(menu_text(2), "Music Volume: Max");
    EXPECT_NEAR(music_volume, 1.0f, 1e-5f);
    // Sound effects: each step plays the best-score sound at the new volume.
    pt::ClearSoundLog();
    click_at(h, 365);
    EXPECT_EQ(menu_text(3), "SoundFX Volume: Off");
    EXPECT_EQ(SkyraidHarness::cues_of("hiscore.ogg"), 1);
    EXPECT_EQ(sfx_volume, 0.0f);

    // In the pause menu the first and last items change.
    h.start_game();
    pt::TapKey(platform::kKeyEscape);
    h.frame();
    ASSERT_EQ(game_state, kStatePause);
    EXPECT_EQ(menu_text(0), "Resume Game");
    EXPECT_EQ(menu_text(4), "Quit This Game");
}

// The click that starts a game fires no shot, and a Space or pad press
// still counted from the menu does not open the new game into the pause.
TEST(Menus, StartGameTakesNoPressAlong) {
    SkyraidHarness h(true);
    const int pad = SkyraidHarness::first_pad();
    h.start_past_splash();
    pt::MoveMouseTo(320, 245);
    h.frame();
    pt::TapKey(platform::kKeySpace);
    pt::SetPadButton(pad, platform::kPadEast, true);
    h.frame();
    pt::SetPadButton(pad, platform::kPadEast, false);
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    ASSERT_EQ(game_state, kStatePlay);
    EXPECT_EQ(pshot_list.Count(), 0);
    h.frames(3);
    EXPECT_EQ(game_state, kStatePlay);
    EXPECT_EQ(pshot_list.Count(), 0);
}

// Pausing silences a flying UFO; resuming restarts its loop once.
TEST(Pause, ResumeRestartsTheUfoLoop) {
    SkyraidHarness h(true);
    pause_with_ufo_flying(h);
    EXPECT_FALSE(ufo_channel.Playing());
    const float x = ufo->x;
    h.frames(5);
    EXPECT_EQ(ufo->x, x) << "the UFO stands still in the pause";
    pt::ClearSoundLog();
    pt::ClickMouse(platform::kMouseRight);
    h.frame();
    EXPECT_EQ(game_state, kStatePlay);
    EXPECT_EQ(SkyraidHarness::cues_of("ufoloop.ogg"), 1);
    EXPECT_TRUE(ufo_channel.Playing());
    h.frame();
    EXPECT_EQ(ufo->x, x + 2.0f);
}

// One action per frame: a Resume click with Space, the right button and the
// pad's button acts once, and no loop is left sounding on a released
// channel.
TEST(Pause, OneActionPerFrame) {
    SkyraidHarness h(true);
    const int pad = SkyraidHarness::first_pad();
    pause_with_ufo_flying(h);
    pt::MoveMouseTo(320, 245);
    h.frame();
    pt::ClearSoundLog();
    pt::ClickMouse(platform::kMouseLeft);
    pt::ClickMouse(platform::kMouseRight);
    pt::TapKey(platform::kKeySpace);
    pt::SetPadButton(pad, platform::kPadEast, true);
    h.frame();
    pt::SetPadButton(pad, platform::kPadEast, false);
    EXPECT_EQ(game_state, kStatePlay);
    EXPECT_EQ(SkyraidHarness::cues_of("ufoloop.ogg"), 1) << "the loop started once";
    h.frames(3);
    EXPECT_EQ(game_state, kStatePlay) << "nothing left over pauses again";

    // "Quit This Game" with Space: the game is quit, not resumed.
    pt::TapKey(platform::kKeySpace);
    h.frame();
    ASSERT_EQ(game_state, kStatePause);
    pt::MoveMouseTo(320, 405);
    h.frame();
    pt::ClearSoundLog();
    pt::ClickMouse(platform::kMouseLeft);
    pt::TapKey(platform::kKeySpace);
    h.frame();
    EXPECT_EQ(game_state, kStateTitle);
    EXPECT_EQ(blocker->enable, 0) << "the title shows no shields";
    EXPECT_EQ(SkyraidHarness::cues_of("ufoloop.ogg"), 0);
    EXPECT_EQ(platform::PointerY(), 250);
    h.frames(2);
    EXPECT_EQ(game_state, kStateTitle);
}

// Escape in the frame of a menu click: with "Resume Game" the game goes to
// the title, its UFO silent; with "Quit This Game" the program ends, as
// Escape on the title does.
TEST(Pause, EscapeWithAMenuClick) {
    struct Case {
        const char* item;
        int y;
        int quit, hiscore_cues;
    };
    for (const Case& c : {Case{"Resume Game", 245, 0, 1}, Case{"Quit This Game", 405, 1, 2}}) {
        SCOPED_TRACE(c.item);
        SkyraidHarness h(true);
        pause_with_ufo_flying(h);
        pt::MoveMouseTo(320, c.y);
        h.frame();
        pt::ClearSoundLog();
        pt::ClickMouse(platform::kMouseLeft);
        pt::TapKey(platform::kKeyEscape);
        h.frame();
        EXPECT_EQ(game_state, kStateTitle);
        EXPECT_EQ(blocker->enable, 0);
        EXPECT_EQ(quit_flag, c.quit);
        EXPECT_EQ(SkyraidHarness::cues_of("hiscore.ogg"), c.hiscore_cues);
        EXPECT_EQ(SkyraidHarness::cues_of("ufoloop.ogg"), 0) << "no loop left playing on the title";
        EXPECT_FALSE(ufo_channel.Playing());
        if (c.quit != 0) {
            EXPECT_TRUE(h.finish());
        } else {
            h.frames(2);
            EXPECT_EQ(quit_flag, 0);
            EXPECT_EQ(game_state, kStateTitle);
        }
    }
}

// A key held while the game leaves the menus stays held: the cannon goes on
// moving after "Start Game" and after each way of resuming.
TEST(Pause, AHeldArrowKeyStaysHeldIntoPlay) {
    {
        SCOPED_TRACE("Start Game");
        SkyraidHarness h(true);
        h.start_past_splash();
        pt::PressKey(platform::kKeyRight);
        h.start_game();
        ASSERT_EQ(game_state, kStatePlay);
        h.frames(5);
        EXPECT_EQ(player->x, 320.0f + 5 * 4.0f);
    }
    enum Way { kSpace, kRight, kPad, kClick };
    for (Way way : {kSpace, kRight, kPad, kClick}) {
        SCOPED_TRACE(way);
        SkyraidHarness h(true);
        const int pad = SkyraidHarness::first_pad();
        h.start_past_splash();
        h.start_game();
        pt::MoveMouseTo(320, 440);
        h.frame();
        pt::TapKey(platform::kKeySpace);
        h.frame();
        ASSERT_EQ(game_state, kStatePause);
        pt::PressKey(platform::kKeyLeft);
        pt::MoveMouseTo(320, 245);
        h.frame();
        if (way == kSpace) pt::TapKey(platform::kKeySpace);
        if (way == kRight) pt::ClickMouse(platform::kMouseRight);
        if (way == kPad) pt::SetPadButton(pad, platform::kPadEast, true);
        if (way == kClick) pt::ClickMouse(platform::kMouseLeft);
        h.frame();
        pt::SetPadButton(pad, platform::kPadEast, false);
        ASSERT_EQ(game_state, kStatePlay);
        h.frame();  // the cannon snaps to the pointer, then steps
        const float x = player->x;
        h.frames(3);
        EXPECT_EQ(player->x, x - 3 * 4.0f);
    }
}

TEST(Pause, EscapeLeavesForTheTitleAndTheMusicPlaysOn) {
    SkyraidHarness h(true);
    pause_with_ufo_flying(h);
    ASSERT_TRUE(music_channel.Playing());
    pt::TapKey(platform::kKeyEscape);
    h.frame();
    EXPECT_EQ(game_state, kStateTitle);
    EXPECT_EQ(blocker->enable, 0);
    EXPECT_TRUE(music_channel.Playing());
    EXPECT_FALSE(ufo_channel.Playing());
    // Escape on the title quits after the frame.
    pt::TapKey(platform::kKeyEscape);
    EXPECT_TRUE(h.run_to_exit());
}

// The pause screen is the frozen frame darkened, without its score line.
TEST(Pause, ShowsTheFrozenFrameDarkened) {
    SkyraidHarness h(true);
    h.start_past_splash();
    h.start_game();
    h.past_warp_in();
    h.frame();
    const unsigned before = pt::ReadPixel(320, 440);  // the cannon
    pt::TapKey(platform::kKeySpace);
    h.frame();
    ASSERT_EQ(game_state, kStatePause);
    h.frame();
    const unsigned after = pt::ReadPixel(320, 440);
    const auto channel = [](unsigned c, int s) { return static_cast<int>((c >> s) & 0xff); };
    // The cannon has all three channels, so each one's darkening shows.
    ASSERT_GT(channel(before, 16), 0);
    ASSERT_GT(channel(before, 8), 0);
    ASSERT_GT(channel(before, 0), 0);
    EXPECT_EQ(channel(after, 16), channel(before, 16) * 40 / 255) << "red darkened to 40/255";
    EXPECT_EQ(channel(after, 8), channel(before, 8) * 40 / 255) << "green darkened to 40/255";
    EXPECT_EQ(channel(after, 0), channel(before, 0) * 80 / 255) << "blue darkened to 80/255";
}

// The shipped help page names every item of the title and the pause menu
// and gives the version line the menu shows.
TEST(Menus, TheHelpPageNamesEveryItemAndTheVersionLine) {
    SkyraidHarness h(true);
    h.start_past_splash();
    ASSERT_EQ(game_state, kStateTitle);
    std::vector<std::string> items;
    for (int state : {kStateTitle, kStatePause}) {
        game_state = state;
        for (int i = 0; i < 5; ++i) items.push_back(brindle_test::item_name(menu_text(i)));
    }
    game_state = kStateTitle;
    EXPECT_EQ(items.back(), "Quit This Game");
    brindle_test::expect_help_names("skyraid", items);
    brindle_test::expect_help_version("Skyraid", version_line);
}
