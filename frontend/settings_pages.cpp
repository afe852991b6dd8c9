// The settings screen: the page frame, the volumes, the display settings and
// the sound and pad menu. The pad pages are in pad_pages.cpp.
#include "frontend/settings_pages.h"

#include "frontend/globals.h"
#include "frontend/media.h"
#include "frontend/page_frame.h"
#include "frontend/presentation.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

// The pad pages that settings_screen dispatches to.
void calibrate_page();
void pads_page();
void pad_test_page();

namespace {

// Indexed by the settings' 0/1 values: g_dpth 0 gives "16 Bit", d_win 1 gives "Windowed", and
// a_skin or b_drp 1 gives "Custom".
const std::vector<std::string> kDepthLabels = {"16 Bit", "32 Bit"};
const std::vector<std::string> kDisplayLabels = {"Full Screen", "Windowed"};
const std::vector<std::string> kSourceLabels = {"Default", "Custom"};

// The left edge of the text when it is centred on x 320, the middle of the 640-pixel back buffer.
// A text 200 pixels wide starts at 220.
int centred_left(const std::string& text) { return 320 - MeasureTextWidth(text) / 2; }

// A step up that wraps to 0 past the top.
void step_flag(int& value) {
    value += 1;
    if (value > 1) value = 0;
}

// Each click on a volume row steps it up by one and wraps past kTopVolumeStep to 0, so a row at
// the top goes back to 0 on its next click. The hover box for every row is measured on the exit
// row's text.
void volumes_page() {
    PageRows rows = page_rows();
    rows.box_left = centred_left("Exit Sound Settings");
    rows.box_width = MeasureTextWidth("Exit Sound Settings");
    draw_page_row(rows, 0, "Sound Volume: " + label_at(vol_labels, settings.s_val));
    draw_page_row(rows, 1, "Music Volume: " + label_at(vol_labels, settings.m_val));
    draw_page_row(rows, 2, "Exit Sound Settings");
    if (!page_clicked()) return;
    switch (rows.row) {
        case 0:
            settings.s_val += 1;
            if (settings.s_val > kTopVolumeStep) settings.s_val = 0;
            // The volume is looked up from the stepped and wrapped index, so the play_sfx below
            // already sounds at the new level.
            settings.snd_vol = vol_table[static_cast<std::size_t>(settings.s_val)];
            // The click sounds at the new volume; "Off" stays silent.
            if (settings.s_val != 0) play_sfx(click_sound);
            break;
        case 1:
            settings.m_val += 1;
            if (settings.m_val > kTopVolumeStep) settings.m_val = 0;
            settings.mus_vol = vol_table[static_cast<std::size_t>(settings.m_val)];
            // The new level goes straight to the music channel, so the change is heard without
            // restarting the music.
            music_channel.SetVolume(settings.mus_vol);
            break;
        case 2:
            // Leaving this page goes back to the sound and pad menu, with its title at y 180.
            show_page(kPageSoundPads, 180, "Sound and Game Pad Settings");
            play_sfx(click_sound);
            break;
        default: break;
    }
}

void display_page() {
    PageRows rows = page_rows();
    // The hover box is measured on row 1's text as it stands when each row
    // is drawn: the bare label while row 0 is drawn, the whole text after.
    std::string row1 = "Game Display: ";
    rows.box_left = centred_left(row1);
    rows.box_width = MeasureTextWidth(row1);
    draw_page_row(rows, 0, "Game Graphics: " + label_at(kDepthLabels, settings.g_dpth));
    row1 += label_at(kDisplayLabels, settings.d_win);
    rows.box_left = centred_left(row1);
    rows.box_width = MeasureTextWidth(row1);
    draw_page_row(rows, 1, row1);
    draw_page_row(rows, 2, "Arcade Console: " + label_at(kSourceLabels, settings.a_skin));
    draw_page_row(rows, 3, "Arcade BackDrop: " + label_at(kSourceLabels, settings.b_drp));
    draw_page_row(rows, 4, "BackDrop Brightness: " + StringFromInt(settings.bbr));
    draw_page_row(rows, 5, "Return To Main Menu");
    if (!page_clicked()) return;
    switch (rows.row) {
        case 0:
            play_sfx(click_sound);
            step_flag(settings.g_dpth);
            break;
        case 1:
            play_sfx(click_sound);
            step_flag(settings.d_win);
            break;
        case 2:
            play_sfx(click_sound);
            step_flag(settings.a_skin);
            // The skin is reloaded at once, so the new choice shows while the page is still open.
            load_skin();
            break;
        case 3:
            play_sfx(click_sound);
            step_flag(settings.b_drp);
            load_backdrop();
            break;
        case 4:
            // Brightness climbs in steps of 20 and wraps past 255 to 55. From the default 255,
            // clicks give 55, 75 and so on up to 235, then 255 again.
            settings.bbr += 20;
            play_sfx(click_sound);
            if (settings.bbr > 255) settings.bbr = 55;
            break;
        case 5:
            play_sfx(click_sound);
            // The record is written to the settings file before leaving, since the games read
            // their display settings from that file.
            settings_tag::save_file(true);
            game_state = kStateMainMenu;
            break;
        default: break;
    }
}

void sound_pads_menu() {
    PageRows rows = page_rows();
    rows.box_left = centred_left("Return To Main Menu");
    rows.box_width = MeasureTextWidth("Game Pad Calibration Settings");
    draw_page_row(rows, 0, "Sound and Music Settings");
    draw_page_row(rows, 1, "Game Pad Calibration Settings");
    draw_page_row(rows, 2, "Return To Main Menu");
    if (!page_clicked()) return;
    switch (rows.row) {
        case 0:
            // Each menu row opens its page with the panel title at y 180. The page itself is drawn
            // from the next frame on.
            show_page(kPageVolumes, 180, "Sound and Music Settings (arcade only)");
            play_sfx(click_sound);
            break;
        case 1:
            show_page(kPagePads, 180, "Game Pad Test/Calibration");
            play_sfx(click_sound);
            break;
        case 2:
            play_sfx(click_sound);
            game_state = kStateMainMenu;
            break;
        default: break;
    }
}

}  // namespace

// Rows are 30 pixels apart, starting 40 below the panel title. With panel_y 180, the top is 220,
// and a pointer at y 265 gives (265 - 220) / 30 = 1, so row 1. A pointer at y 190 or higher up
// gives -1 or less, which matches no row.
PageRows page_rows() {
    PageRows rows;
    rows.top = panel_y + 40;
    // Truncated toward zero: up to 29 pixels above row 0 still gives row 0.
    rows.row = (PointerY() - rows.top) / 30;
    return rows;
}

// A row is hot only when the pointer is on its band and inside the box's columns. Hot rows are
// drawn red and the others yellow, each centred on 320 at top + 30 * i.
void draw_page_row(const PageRows& rows, int i, const std::string& text) {
    const int x = PointerX();
    const bool hot = rows.row == i && x >= rows.box_left && x <= rows.box_left + rows.box_width;
    const float y = static_cast<float>(rows.top + 30 * i);
    if (hot) {
        draw_shadow_text(text, 320, y, 250, 10, 10, 0, 1);
    } else {
        draw_shadow_text(text, 320, y, 250, 250, 10, 0, 1);
    }
}

// A left click or a press of the south button on pad 0 counts as a click. The mouse states are
// cleared so that a later check in the same frame does not take the same click again.
bool page_clicked() {
    if (MouseClickCount(kMouseLeft) == 0 && PadButtonPressCount(kPadSouth, 0) == 0) return false;
    ClearMouseStates();
    return true;
}

// Unlike the page rows, this item has its own hover box: the text's width by 31 pixels, y to y +
// 30 inclusive. It returns true only for a click made while the pointer is inside that box.
bool page_item(const std::string& text, int y) {
    const int w = MeasureTextWidth(text);
    const int left = 320 - w / 2;
    const int px = PointerX();
    const int py = PointerY();
    if (py >= y && py <= y + 30 && px >= left && px <= left + w) {
        draw_shadow_text(text, 320, static_cast<float>(y), 250, 10, 10, 0, 1);
        if (page_clicked()) return true;
    } else {
        draw_shadow_text(text, 320, static_cast<float>(y), 250, 250, 10, 0, 1);
    }
    return false;
}

// An index outside the table gives an empty string, so an unexpected value shows the bare label
// and never reads past the table.
const std::string& label_at(const std::vector<std::string>& table, int index) {
    static const std::string none;
    if (index < 0 || index >= static_cast<int>(table.size())) return none;
    return table[static_cast<std::size_t>(index)];
}

void show_page(int page, int y, const std::string& title) {
    settings_page = page;
    panel_y = y;
    panel_title = title;
}

// The title is drawn white first, then the current page. A page number that matches no case shows
// only the title.
void settings_screen() {
    draw_shadow_text(panel_title, 320, static_cast<float>(panel_y), 250, 250, 250, 0, 1);
    switch (settings_page) {
        case kPageVolumes: volumes_page(); break;
        case kPageDisplay: display_page(); break;
        case kPageSoundPads: sound_pads_menu(); break;
        case kPageCalibrate: calibrate_page(); break;
        case kPagePads: pads_page(); break;
        case kPagePadTest: pad_test_page(); break;
        default: break;
    }
}

}  // namespace frontend
