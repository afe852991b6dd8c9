/*
 * Draws the main menu each frame and maps the pointer's height to one of seven rows. On a left
 * click or pad 0's south button it runs that row's action: the game select, the update question,
 * two web pages, two settings pages, or quitting. It also holds the status-line texts. The hovered
 * row sets status_index to row + 7, so rows 0 to 6 show texts 7 to 13.
 */
#include "frontend/main_menu.h"

#include <string>

#include "frontend/globals.h"
#include "frontend/presentation.h"
#include "frontend/web.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

namespace {

// The menu's column: items 30 pixels apart from y 170, hot between x 216
// and 426.
constexpr int kMenuTop = 170;
constexpr int kMenuStep = 30;
constexpr int kMenuLeft = 216;
constexpr int kMenuRight = 426;
// Rows 0 to 6 lie from y 170 to y 350.
constexpr int kMenuItems = 7;

// Opens a web page with the console zoomed out; the skin and backdrop are
// reloaded when the window comes back (a new one may have been downloaded).
void open_page(const std::string& address) {
    // pause_when_suspended reads this flag once the window is active again. It then reloads the
    // custom pictures, clears the flag and zooms the console back in.
    reload_images = 1;
    play_sfx(alert_sound);
    // The zoom-out runs to its end, or until a click stops it, before the page is opened.
    zoom_console(0);
    OpenWebPage(address);
}

void open_settings_page(int page, int y, const std::string& title) {
    settings_page = page;
    panel_y = y;
    panel_title = title;
    play_sfx(click_sound);
    // The state changes last, after the page, its heading height and its title are in place.
    game_state = kStateSettings;
}

void menu_action(int row) {
    switch (row) {
        case 0:
            play_sfx(click_sound);
            game_state = kStateGameSelect;
            break;
        case 1:
            from_menu = 1;
            play_sfx(click_sound);
            game_state = kStateUpdateConfirm;
            break;
        case 2: open_page(kGalleryPage); break;
        // The help address is built from the folder the arcade started in.
        case 3: open_page(help_page_address(start_dir)); break;
        case 4: open_settings_page(kPageDisplay, 150, "Customize Display Settings"); break;
        case 5: open_settings_page(kPageSoundPads, 180, "Sound and Game Pad Settings"); break;
        case 6:
            play_sfx(click_sound);
            // With quit_flag set, pause_when_suspended no longer stops the arcade when it loses
            // focus.
            quit_flag = 1;
            break;
        default: break;  // below the last item: nothing
    }
}

}  // namespace

const std::vector<std::string>& status_texts() {
    // The table is built once, on the first call.
    static const std::vector<std::string> texts = {
        "",  // the version line, set at start-up
        "Left Click or B1 To Play - Right Click or B2 To Reset Top Score",
        "Download Games, BackDrops, Skins and Updates From Brindle Online",
        "Get Latest Help or Version Info For This Game Online",
        "Delete This Game From Your Hard Drive And Arcade",
        "Update Game Directory, Set Arcade and Game Settings Or Get Help",
        "Change The Current Game Selection",
        "Return To The Game Selection Screen",
        "Update The Game Directory If You've Recently Downloaded",
        "Download Custom BackDrops and Skins From Brindle Online",
        "Get Latest Brindle Arcade Help and Version Info Online",
        "Customize The Arcade Console and Game Graphics Settings",
        "Adjust Sound Volumes or Test/Calibrate Your Game Pads",
        "Save Current Settings And Exit Brindle Arcade",
    };
    return texts;
}

std::string status_text(int index) {
    // Index 0 is taken from version_line, since its table entry is empty.
    if (index == 0) return version_line;
    const auto& texts = status_texts();
    // Example: a pointer at y 380 gives row 7 and index 14, which has no text.
    if (index < 0 || index >= static_cast<int>(texts.size())) return "";
    return texts[static_cast<std::size_t>(index)];
}

void draw_main_menu() {
    draw_shadow_text("Main Menu", 320, 140, 250, 250, 250, 0, 1);
    // Stays -1 while the pointer is outside the column; status_index then keeps its last value.
    int row = -1;
    const int px = PointerX();
    const int py = PointerY();
    // Both x edges are included, and the column has no lower edge. Any height from 170 down gives
    // a row, and rows past 6 do nothing.
    if (px >= kMenuLeft && px <= kMenuRight && py >= kMenuTop) {
        // Example: y 235 gives (235 - 170) / 30 = 2, the first web page, with status text 9.
        row = (py - kMenuTop) / kMenuStep;
        status_index = row + 7;
    }
    for (int i = 0; i < kMenuItems; ++i) {
        const float y = static_cast<float>(kMenuTop + kMenuStep * i);
        const std::string& label = menu_labels.size() > static_cast<std::size_t>(i) ? menu_labels[static_cast<std::size_t>(i)] : std::string();
        if (i == row) {
            draw_shadow_text(label, 320, y, 250, 10, 10, 0, 1);
        } else {
            draw_shadow_text(label, 320, y, 250, 250, 10, 0, 1);
        }
        // One click acts once, right after the first item; the rest are
        // still drawn.
        if (MouseClickCount(kMouseLeft) != 0 || PadButtonPressCount(kPadSouth, 0) != 0) menu_action(row);
    }
}

void draw_status_line(int index) {
    SetBlendMode(kAlphaBlend);
    SetDrawAlpha(0.6f);
    SetDrawColour(50, 5, 100);
    // The bar is 20 pixels high from y 112, behind text drawn at y 110.
    FillRectangle(0, 112, 640, 20);
    if (index == 0) {
        // The version line is cyan; every help text is green.
        SetDrawColour(0, 255, 255);
    } else {
        SetDrawColour(10, 255, 10);
    }
    SetDrawAlpha(0.8f);
    const std::string text = status_text(index);
    // Centred on x 320, using integer halving of the text width.
    DrawTextAt(text, static_cast<float>(320 - MeasureTextWidth(text) / 2), 110);
    // Alpha and colour go back to 1 and white, so later drawing is not tinted; the blend mode
    // stays alpha blend.
    SetDrawAlpha(1.0f);
    SetDrawColour(255, 255, 255);
}

}  // namespace frontend
