// The main menu and the status line: the hot rectangle's edges, each item's
// action, the help texts and their fit in the bar.
#include <string>
#include <vector>

#include "frontend/globals.h"
#include "frontend/main_menu.h"
#include "frontend/web.h"
#include "harness.h"
#include "platform/platform.h"
#include "support/help_page.h"

using namespace frontend;
namespace pt = platform::testing;

namespace {

// Starts with the splash and zoom cut short, then sets the menu state directly, so each test
// begins on the menu without clicking through the carousel.
void open_menu(FrontendHarness& h) {
    h.start_quick();
    game_state = kStateMainMenu;
}

}  // namespace

TEST(MainMenu, TheHotRectangleAndItsRows) {
    FrontendHarness h;
    open_menu(h);
    struct Case {
        int x, y;
        int status;  // the help text the frame shows: 0 when nothing is hot
    };
    // The hot rectangle spans x 216 to 426, and its rows are 30 pixels tall from y 170; the help
    // text is 7 plus the row. For example, y 350 gives row (350 - 170) / 30 = 6 and so text 13,
    // while y 380 gives row 7 and so index 14.
    const std::vector<Case> cases = {
        {215, 180, 0},  {216, 180, 7},  {426, 180, 7},  {427, 180, 0},  {320, 169, 0}, {320, 170, 7},
        {320, 199, 7},  {320, 200, 8},  {320, 229, 8},  {320, 350, 13}, {320, 379, 13},
        {320, 380, 14},  // below the last item: no text, no item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        pt::MoveMouseTo(c.x, c.y);
        h.frame();
        EXPECT_EQ(status_index, c.status);
    }
    // Index 14 is what the frame sets below the last item, and it has an empty help text, so the
    // bar shows nothing there.
    EXPECT_EQ(status_text(14), "");
}

TEST(MainMenu, EachItemDoesWhatItSays) {
    struct Case {
        int row;
        int state;
        int page;        // settings_page after, or -1
        int panel;
        const char* title;
        bool quits;
        bool web;
    };
    const std::vector<Case> cases = {
        {0, kStateGameSelect, -1, 0, "", false, false},
        {1, kStateUpdateConfirm, -1, 0, "", false, false},
        {2, kStateMainMenu, -1, 0, "", false, true},
        {3, kStateMainMenu, -1, 0, "", false, true},
        {4, kStateSettings, kPageDisplay, 150, "Customize Display Settings", false, false},
        {5, kStateSettings, kPageSoundPads, 180, "Sound and Game Pad Settings", false, false},
        {6, kStateMainMenu, -1, 0, "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        FrontendHarness h;
        open_menu(h);
        // Rows that open no settings page must leave this at -1 for the case's page check to hold.
        settings_page = -1;
        const std::size_t pages = pt::WebPageLog().size();
        // Clicks 5 pixels into the row: row 4 is clicked at y 295, inside the band from 290 to
        // 319.
        pt::MoveMouseTo(320, 175 + 30 * c.row);
        pt::ClickMouse(1);
        h.frame();
        EXPECT_EQ(game_state, c.state);
        EXPECT_EQ(settings_page, c.page);
        if (c.page >= 0) {
            EXPECT_EQ(panel_y, c.panel);
            EXPECT_EQ(panel_title, c.title);
        }
        EXPECT_EQ(quit_flag, c.quits ? 1 : 0);
        EXPECT_EQ(pt::WebPageLog().size(), pages + (c.web ? 1 : 0));
        // Only the two web items, the gallery and the help page, set the image reload.
        EXPECT_EQ(reload_images, c.web ? 1 : 0);
        // Only row 1, the update confirmation, records that it was reached from the menu.
        EXPECT_EQ(from_menu, c.row == 1 ? 1 : 0);
    }
}

TEST(MainMenu, TheWebItemsOpenTheGalleryAndTheShippedHelpPage) {
    FrontendHarness h;
    open_menu(h);
    // Writes the help file first, because the help item's address points into Config.
    h.write_bytes("Config/help.html", "<html></html>");
    const std::size_t pages = pt::WebPageLog().size();
    for (int row : {2, 3}) {
        pt::MoveMouseTo(320, 175 + 30 * row);
        pt::ClickMouse(1);
        h.frame();
    }
    ASSERT_EQ(pt::WebPageLog().size(), pages + 2);
    EXPECT_EQ(pt::WebPageLog()[pages], kGalleryPage);
    const std::string help = pt::WebPageLog()[pages + 1];
    EXPECT_EQ(help, help_page_address(start_dir));
    // The help page is a local file address built from the start folder, not a site address.
    EXPECT_EQ(help.rfind("file://", 0), 0u);
    EXPECT_NE(help.find("Config/help.html"), std::string::npos);
}

TEST(MainMenu, PadButtonZeroClicksAtThePointersRowAndAClickBelowDoesNothing) {
    FrontendHarness h;
    open_menu(h);
    const int pad = pt::AttachPad();
    // y 385 is below the last row, which ends at 379, so this click must leave the menu as it is.
    pt::MoveMouseTo(320, 385);
    pt::ClickMouse(1);
    h.frame();
    EXPECT_EQ(game_state, kStateMainMenu);
    pt::MoveMouseTo(320, 175);
    // Pad button south acts as a click at the pointer's position, so here it chooses row 0 and
    // enters the game select.
    pt::SetPadButton(pad, platform::kPadSouth, true);
    h.frame();
    EXPECT_EQ(game_state, kStateGameSelect);
    pt::SetPadButton(pad, platform::kPadSouth, false);
    pt::DetachPad(pad);
}

TEST(StatusLine, EveryTextFitsTheBarAndMenuItemsFitTheMenu) {
    FrontendHarness h;
    h.start_quick();
    // Indices 0 to 13 are the version line and every help text that a menu row can show.
    for (int i = 0; i <= 13; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(status_text(i).empty());
        EXPECT_LE(platform::MeasureTextWidth(status_text(i)), 640);
    }
    for (const std::string& item : menu_labels) {
        SCOPED_TRACE(item);
        // 210 pixels is the width of the hot rectangle tested above.
        EXPECT_LE(platform::MeasureTextWidth(item), 426 - 216);
    }
}

TEST(StatusLine, TheVersionLineIsCyanAndHelpTextsGreen) {
    FrontendHarness h;
    h.start_quick();
    // Returns the counts of cyan and green pixels in the bar, as a pair in that order.
    auto brightest_green_text = [&](int index) {
        platform::ClearBackBuffer();
        draw_status_line(index);
        // The text's pixels: green high, red low, in the bar's rows.
        int cyan = 0, green = 0;
        for (int y = 110; y < 134; ++y)
            for (int x = 0; x < 640; ++x) {
                const unsigned p = pt::ReadPixel(x, y);
                // Pixels are read as 0xRRGGBB.
                const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
                // Cyan has green and blue high with red low; green has only green high, so the two
                // counts never overlap on one pixel.
                if (g > 150 && r < 40 && b > 150) ++cyan;
                if (g > 150 && r < 40 && b < 40) ++green;
            }
        return std::pair<int, int>(cyan, green);
    };
    auto version = brightest_green_text(0);
    EXPECT_GT(version.first, 0);
    EXPECT_EQ(version.second, 0);
    auto help = brightest_green_text(5);
    EXPECT_EQ(help.first, 0);
    EXPECT_GT(help.second, 0);
    EXPECT_EQ(status_text(0).rfind("v1.19", 0), 0u);
}

// A game's page path reaches the opener as written, escapes and queries
// included; only what no address holds as it is gets escaped.
TEST(WebAddress, AGamesPagePathKeepsItsEscapesAndQueryUnderTheSiteRoot) {
    struct Case {
        const char* path;
        const char* address;
    };
    // A leading slash is dropped to leave one slash after the root, and an existing %20 or a lone
    // % is kept as written. Tab, control bytes and DEL become uppercase %XX, and each UTF-8 byte
    // is escaped on its own. A full address is only appended as a path, and an empty path gives
    // the root.
    const std::vector<Case> cases = {
        {"games/crawlex.html", "https://brindle-arcade.example/games/crawlex.html"},
        {"/games/x.html", "https://brindle-arcade.example/games/x.html"},
        {"games/Rock%20Burst.html", "https://brindle-arcade.example/games/Rock%20Burst.html"},
        {"my game?id=1&x=2#top", "https://brindle-arcade.example/my%20game?id=1&x=2#top"},
        {"100%?q=a+b", "https://brindle-arcade.example/100%?q=a+b"},
        {"a\\b c", "https://brindle-arcade.example/a\\b%20c"},
        {"tab\tnul\x01" "del\x7f~", "https://brindle-arcade.example/tab%09nul%01del%7F~"},
        {"http://elsewhere.test/", "https://brindle-arcade.example/http://elsewhere.test/"},
        {"\xC3\xA9t\xC3\xA9", "https://brindle-arcade.example/%C3%A9t%C3%A9"},
        {"", "https://brindle-arcade.example/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(game_page_address(c.path), c.address);
    }
    // A space in the start folder is escaped here too.
    EXPECT_EQ(help_page_address("/opt/my arcade"), "file:///opt/my%20arcade/Config/help.html");
}

// The shipped help page says what every console button and main menu item
// does, and gives the version line the status line shows.
TEST(MainMenu, TheHelpPageNamesEveryItemAndTheVersionLine) {
    FrontendHarness h;
    open_menu(h);
    ASSERT_EQ(menu_labels.size(), 7u);
    brindle_test::expect_help_names("menu", menu_labels);
    brindle_test::expect_help_names("arcade", button_labels);
    brindle_test::expect_help_version("Brindle Arcade", version_line);
    // The window's title carries the same version.
    const std::string version = version_line.substr(0, version_line.find(' '));
    EXPECT_EQ(platform::AppTitle(), "Brindle Arcade - " + version);
}
