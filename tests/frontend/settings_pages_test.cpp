// The settings pages: volumes and their wrap, the display settings with the
// skin and backdrop switches and the brightness, the sound and pad menu, and
// the page frame's rows and hover boxes.
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/globals.h"
#include "frontend/settings_pages.h"
#include "harness.h"
#include "platform/platform.h"

using namespace frontend;
namespace pt = platform::testing;

namespace {

// Starts the arcade at the game select, then sets the globals the page frame reads, so a page
// opens without clicking through the menus; `y` is the panel's top, from which click_row and
// row_is_red place every row.
void open_page(FrontendHarness& h, int page, int y, const std::string& title) {
    h.start_quick();
    game_state = kStateSettings;
    settings_page = page;
    panel_y = y;
    panel_title = title;
}

// A left click on row `row` of the current page, anywhere across it.
void click_row(FrontendHarness& h, int row, int x = 320) {
    // Row `row` starts 40 pixels below the panel's top and each row is 30 pixels tall; the click
    // lands 5 pixels into it, e.g. panel_y 180, row 2 gives 180 + 40 + 60 + 5 = 285.
    pt::MoveMouseTo(x, panel_y + 40 + 30 * row + 5);
    pt::ClickMouse(1);
    h.frame();
}

// The colour of the text of row `row` this frame: red when hot, else yellow.
bool row_is_red(int row) {
    // Scans the row's 24-pixel band from x 100 to 539; a single pixel equal to 0xFA0A0A is enough,
    // so the yellow rows around it cannot give a false match.
    for (int y = panel_y + 40 + 30 * row; y < panel_y + 40 + 30 * row + 24; ++y)
        for (int x = 100; x < 540; ++x)
            if (pt::ReadPixel(x, y) == 0xFA0A0A) return true;
    return false;
}

}  // namespace

// Sound starts at step 10, so the first click wraps it to 0; the second click steps it to 1 and
// must both play the click cue and set the volume to vol_table[1].
TEST(VolumesPage, SoundWrapsToOffSilentlyAndClicksAtTheNewVolume) {
    FrontendHarness h;
    h.copy_sounds();
    open_page(h, kPageVolumes, 180, "Sound and Music Settings (arcade only)");
    ASSERT_EQ(settings.s_val, 10);
    pt::ClearSoundLog();
    click_row(h, 0, 600);  // far right of the text: the row still acts
    EXPECT_EQ(settings.s_val, 0);
    EXPECT_EQ(settings.snd_vol, 0.0f);
    // At step 0 the click cue is not played, so the sound log holds no cue yet.
    EXPECT_EQ(FrontendHarness::cues_of("click_button.ogg"), 0);
    click_row(h, 0);
    EXPECT_EQ(settings.s_val, 1);
    EXPECT_EQ(FrontendHarness::cues_of("click_button.ogg"), 1);
    // The cue is checked against the log's volume entries, so the new volume must be set for the
    // click to be heard at it.
    bool at_new_volume = false;
    for (const auto& e : pt::SoundLog())
        if (e.what == "volume" && e.value == vol_table[1]) at_new_volume = true;
    EXPECT_TRUE(at_new_volume);
}

TEST(VolumesPage, MusicChangesThePlayingMusicAtOnceWithoutAClick) {
    FrontendHarness h;
    h.copy_sounds();
    open_page(h, kPageVolumes, 180, "Sound and Music Settings (arcade only)");
    // Starting at 9, one click reaches 10 (volume 1.0) and the next wraps to 0, giving exactly two
    // volume events and no click cue.
    settings.m_val = 9;
    pt::ClearSoundLog();
    click_row(h, 1);
    EXPECT_EQ(settings.m_val, 10);
    EXPECT_EQ(settings.mus_vol, 1.0f);
    click_row(h, 1);
    EXPECT_EQ(settings.m_val, 0);
    EXPECT_EQ(settings.mus_vol, 0.0f);
    EXPECT_EQ(FrontendHarness::cues_of("click_button.ogg"), 0);
    int volume_events = 0;
    for (const auto& e : pt::SoundLog())
        if (e.what == "volume") ++volume_events;
    EXPECT_EQ(volume_events, 2);
}

TEST(VolumesPage, ExitGoesToTheSoundAndPadMenuAndSavesNothing) {
    FrontendHarness h;
    open_page(h, kPageVolumes, 180, "Sound and Music Settings (arcade only)");
    // The file is read before a change is made, so the check below shows that leaving this page
    // does not save even a changed sound step.
    const std::string before = h.read_bytes("Config/settings.cfg");
    click_row(h, 0);
    click_row(h, 2);
    EXPECT_EQ(settings_page, kPageSoundPads);
    EXPECT_EQ(panel_title, "Sound and Game Pad Settings");
    EXPECT_EQ(h.read_bytes("Config/settings.cfg"), before);
}

// Row 0 toggles the depth code 1, 0, 1 and row 1 the display flag; brightness starts at 255, wraps
// to 55 and climbs by 20, so eleven clicks end on 255 again. Only row 5 saves, on the way to the
// main menu.
TEST(DisplayPage, EachRowStepsAndWrapsAndReturnSaves) {
    FrontendHarness h;
    open_page(h, kPageDisplay, 150, "Customize Display Settings");
    click_row(h, 0);
    EXPECT_EQ(settings.g_dpth, 0);
    click_row(h, 0);
    EXPECT_EQ(settings.g_dpth, 1);
    click_row(h, 1);
    EXPECT_EQ(settings.d_win, 0);
    std::vector<int> seen;
    for (int i = 0; i < 11; ++i) {
        click_row(h, 4);
        seen.push_back(settings.bbr);
    }
    EXPECT_EQ(seen, (std::vector<int>{55, 75, 95, 115, 135, 155, 175, 195, 215, 235, 255}));
    click_row(h, 5);
    EXPECT_EQ(game_state, kStateMainMenu);
    const std::vector<int> saved = h.read_settings();
    EXPECT_EQ(saved[2], 0);   // d_win
    EXPECT_EQ(saved[16], 1);  // g_dpth
    EXPECT_EQ(saved[17], 255);
}

TEST(DisplayPage, TheSkinAndBackdropSwitchesLoadTheCustomPictureOrFallBack) {
    struct Case {
        const char* name;
        std::function<void(FrontendHarness&, const std::string&)> make;
        bool custom_used;
    };
    // Each case prepares both custom files alike, since rows 2 and 3 load the skin and the
    // backdrop from their own paths.
    const std::vector<Case> cases = {
        {"a good picture",
         [](FrontendHarness& h, const std::string& path) {
             std::filesystem::copy_file(FrontendHarness::generated("frontend/icon.png"), h.root / path);
         },
         true},
        {"no file", [](FrontendHarness&, const std::string&) {}, false},
        {"a damaged file", [](FrontendHarness& h, const std::string& path) { h.write_bytes(path, "\x89PNG\r\n\x1a\nbroken"); },
         false},
        {"an empty file", [](FrontendHarness& h, const std::string& path) { h.write_bytes(path, ""); }, false},
        {"a folder", [](FrontendHarness& h, const std::string& path) { std::filesystem::create_directories(h.root / path); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontendHarness h;
        open_page(h, kPageDisplay, 150, "Customize Display Settings");
        c.make(h, "Config/backskin.png");
        c.make(h, "Config/backdrop.png");
        click_row(h, 2);
        click_row(h, 3);
        EXPECT_EQ(settings.a_skin, 1);
        EXPECT_EQ(settings.b_drp, 1);
        // The icon is 64 pixels wide and the default pictures 640, so the width tells which
        // picture was loaded.
        const int expected = c.custom_used ? 64 : 640;  // the icon stands in for a custom picture
        EXPECT_EQ(platform::GetImageWidth(skin_image), expected);
        EXPECT_EQ(platform::GetImageWidth(backdrop_image), expected);
        h.frame();  // the next frame draws with them
        // Back to the defaults.
        click_row(h, 2);
        click_row(h, 3);
        EXPECT_EQ(platform::GetImageWidth(skin_image), 640);
        EXPECT_EQ(platform::GetImageWidth(backdrop_image), 640);
    }
}

TEST(DisplayPage, RowZeroIsHotOnlyWithinTheBareDisplayLabel) {
    FrontendHarness h;
    open_page(h, kPageDisplay, 150, "Customize Display Settings");
    // Row 0 is hot only over the label without its value, centred on x 320, so 320 - bare/2 is its
    // first hot pixel and the pixel left of it is not; row 1 is measured over its full text.
    const int bare = platform::MeasureTextWidth("Game Display: ");
    const int full = platform::MeasureTextWidth("Game Display: Windowed");
    const int y = 150 + 40 + 5;
    pt::MoveMouseTo(320 - bare / 2, y);
    h.frame();
    EXPECT_TRUE(row_is_red(0));
    pt::MoveMouseTo(320 - bare / 2 - 1, y);
    h.frame();
    EXPECT_FALSE(row_is_red(0));
    // Row 1 uses the whole text.
    pt::MoveMouseTo(320 - full / 2, y + 30);
    h.frame();
    EXPECT_TRUE(row_is_red(1));
}

// Row 0 starts at 180 + 40 = 220; a click at 191 still opens the volumes page, one at 190 leaves
// the menu as it was.
TEST(PageFrame, APointerAboveTheFirstRowStillPicksItUpToTwentyNinePixels) {
    FrontendHarness h;
    open_page(h, kPageSoundPads, 180, "Sound and Game Pad Settings");
    pt::MoveMouseTo(320, 220 - 29);
    pt::ClickMouse(1);
    h.frame();
    EXPECT_EQ(settings_page, kPageVolumes);

    // The first click changed the page, so the page and panel are put back before the second try.
    settings_page = kPageSoundPads;
    panel_y = 180;
    pt::MoveMouseTo(320, 220 - 30);
    pt::ClickMouse(1);
    h.frame();
    EXPECT_EQ(settings_page, kPageSoundPads);
}

TEST(SoundPadMenu, ItsThreeRows) {
    FrontendHarness h;
    open_page(h, kPageSoundPads, 180, "Sound and Game Pad Settings");
    click_row(h, 1);
    EXPECT_EQ(settings_page, kPagePads);
    EXPECT_EQ(panel_title, "Game Pad Test/Calibration");
    settings_page = kPageSoundPads;
    panel_y = 180;
    // The sound step is changed after the snapshot, so the unchanged file shows that going back
    // saves nothing.
    const std::string before = h.read_bytes("Config/settings.cfg");
    settings.s_val = 2;
    click_row(h, 2);
    EXPECT_EQ(game_state, kStateMainMenu);
    EXPECT_EQ(h.read_bytes("Config/settings.cfg"), before) << "going back saves nothing";
}

// Each value is out of range in the file: 99 must show as 10, depth 7 as 0, backdrop -5 as 0,
// clamped when the file is loaded.
TEST(SettingsPages, ValuesFromADamagedFileShowInRange) {
    FrontendHarness h;
    std::vector<int> fields = FrontendHarness::default_fields();
    fields[4] = 99;   // s_val
    fields[16] = 7;   // g_dpth
    fields[1] = -5;   // b_drp
    h.write_settings(fields);
    open_page(h, kPageVolumes, 180, "Sound and Music Settings (arcade only)");
    h.frame();
    EXPECT_EQ(settings.s_val, 10);
    settings_page = kPageDisplay;
    panel_y = 150;
    h.frame();
    EXPECT_EQ(settings.g_dpth, 0);  // 16 bits, as the games read any code but 1
    EXPECT_EQ(settings.b_drp, 0);
}
