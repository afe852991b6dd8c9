// The game-pad pages of the settings screen: the pad menu, the calibration
// walk for up to two pads, and the pad test with its two boxes.
#include <algorithm>
#include <string>

#include "frontend/globals.h"
#include "frontend/page_frame.h"
#include "frontend/presentation.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

namespace {

const char* const kPrompts[4] = {
    "HOLD D-Pad or Analog Stick LEFT and Tap Button 1",
    "HOLD D-Pad or Analog Stick RIGHT and Tap Button 1",
    "HOLD D-Pad or Analog Stick UP and Tap Button 1",
    "HOLD D-Pad or Analog Stick DOWN and Tap Button 1",
};

// The four calibration fields of a pad: left, right, up, down.
float* pad_fields(int pad, int step) {
    settings_tag& s = settings;
    float* first[4] = {&s.gp_l, &s.gp_r, &s.gp_u, &s.gp_d};
    float* second[4] = {&s.gp1_l, &s.gp1_r, &s.gp1_u, &s.gp1_d};
    return pad == 0 ? first[step] : second[step];
}

void back_to_pad_menu() { show_page(kPagePads, 180, "Game Pad Calibration Settings"); }

// The pad's defaults, and on to the next pad. True when the walk is done.
bool restore_pad() {
    play_sfx(click_sound);
    const float defaults[4] = {-1.0f, 1.0f, -1.0f, 1.0f};
    for (int step = 0; step < 4; ++step) *pad_fields(cal_pad, step) = defaults[step];
    cal_step = 0;
    cal_pad += 1;
    return cal_pad >= 2;
}

// One box of the pad test, moved a pixel per frame for each direction whose
// stored value the axis reads exactly; a pad that is not there moves nothing.
void move_box(int pad, int& x, int& y, float l, float r, float u, float d) {
    if (CountGamePads() <= pad) return;
    const float ax = PadAxisX(pad);
    const float ay = PadAxisY(pad);
    if (ax == l) x -= 1;
    if (ax == r) x += 1;
    if (ay == u) y -= 1;
    if (ay == d) y += 1;
}

}  // namespace

void pads_page() {
    pad_count = CountGamePads();
    PageRows rows = page_rows();
    rows.box_left = 320 - MeasureTextWidth("Calibrate Game Pads") / 2;
    rows.box_width = MeasureTextWidth("Calibrate Game Pads");
    draw_page_row(rows, 0, "Test Game Pads");
    draw_page_row(rows, 1, "Calibrate Game Pads");
    draw_page_row(rows, 2, "Keep Settings - Exit");
    if (pad_count == 0) {
        draw_shadow_text("Please Plug In 1 or 2 Game Pads", 360, 360, 250, 250, 250, 0, 0);
    } else {
        draw_shadow_text("Game Pads Found: " + StringFromInt(pad_count), 463, 360, 250, 250, 250, 0, 0);
    }
    if (!page_clicked()) return;
    switch (rows.row) {
        case 0:
            show_page(kPagePadTest, 160, "Game Pad Test - Move White Box(s) In All Directions");
            box1_x = 260;
            box2_x = 360;
            box1_y = box2_y = 240;
            play_sfx(click_sound);
            break;
        case 1:
            // The heading is set by the calibration page itself.
            cal_pad = 0;
            settings_page = kPageCalibrate;
            cal_step = 0;
            panel_y = 160;
            play_sfx(click_sound);
            break;
        case 2:
            show_page(kPageSoundPads, 180, "Sound and Game Pad Settings");
            play_sfx(click_sound);
            settings_tag::save_file(true);
            break;
        default: break;
    }
}

void calibrate_page() {
    // Kept in range whatever happened since the walk began.
    cal_pad = std::clamp(cal_pad, 0, 1);
    cal_step = std::clamp(cal_step, 0, 3);
    panel_title = "Adjust/Calibrate Game Pad #" + StringFromInt(cal_pad + 1);
    draw_shadow_text(kPrompts[cal_step], 320, 210, 250, 250, 10, 0, 1);
    draw_shadow_text("X=" + StringFromFloat(PadAxisX(cal_pad)) + "  Y=" + StringFromFloat(PadAxisY(cal_pad)), 320, 250,
                     250, 250, 10, 0, 1);

    // Button 2 of either pad, or the item: the defaults for this pad.
    bool done = false;
    if (PadButtonPressCount(kPadEast, 0) != 0 || PadButtonPressCount(kPadEast, 1) != 0) done = restore_pad();
    if (!done && page_item("Restore Default Settings (BTN 2)", 310)) done = restore_pad();
    // Button 1 of the pad being calibrated stores its reading for this step.
    if (!done && PadButtonPressCount(kPadSouth, cal_pad) != 0) {
        const float reading = cal_step < 2 ? PadAxisX(cal_pad) : PadAxisY(cal_pad);
        *pad_fields(cal_pad, cal_step) = reading;
        cal_step += 1;
        play_sfx(click_sound);
        if (cal_step > 3) {
            if (pad_count == 1) {
                done = true;
            } else {
                cal_pad += 1;
                cal_step = 0;
                done = cal_pad >= 2;
            }
        }
    }
    if (done) {
        back_to_pad_menu();
        cal_pad = 0;
        cal_step = 0;
    }
}

void pad_test_page() {
    if (PadButtonPressCount(kPadEast, 0) != 0 || PadButtonPressCount(kPadEast, 1) != 0) {
        back_to_pad_menu();
        play_sfx(click_sound);
    }
    if (page_item("Exit Game Pad Test (BTN 2)", 310)) {
        back_to_pad_menu();
        play_sfx(click_sound);
    }
    SetDrawColour(255, 255, 255);
    FillRectangle(static_cast<float>(box1_x), static_cast<float>(box1_y), 23, 22);
    SetDrawColour(10, 10, 50);
    DrawTextAt("#1", static_cast<float>(box1_x + 2), static_cast<float>(box1_y - 1));
    SetDrawColour(255, 255, 255);
    FillRectangle(static_cast<float>(box2_x), static_cast<float>(box2_y), 23, 22);
    SetDrawColour(10, 10, 50);
    DrawTextAt("#2", static_cast<float>(box2_x), static_cast<float>(box2_y - 1));
    SetDrawColour(255, 255, 255);

    const settings_tag& s = settings;
    move_box(0, box1_x, box1_y, s.gp_l, s.gp_r, s.gp_u, s.gp_d);
    move_box(1, box2_x, box2_y, s.gp1_l, s.gp1_r, s.gp1_u, s.gp1_d);
    box1_y = std::clamp(box1_y, 200, 280);
    box1_x = std::clamp(box1_x, 170, 470);
    box2_y = std::clamp(box2_y, 200, 280);
    box2_x = std::clamp(box2_x, 170, 470);
}

}  // namespace frontend
