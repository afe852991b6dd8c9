/*
 * Runs the three confirm screens, one frame per call. Each screen asks confirm_box for an answer,
 * draws the console through the callback it is given, and on an answer sets game_state. While the
 * answer is kNoAnswer the state is left alone, so the same screen is drawn again next frame.
 * Delete and reset act through game_actions on the centred game and warn when its folder is gone
 * or not removed.
 */
#include "frontend/confirm.h"

#include "frontend/button_bar.h"
#include "frontend/directory.h"
#include "frontend/game_actions.h"
#include "frontend/globals.h"
#include "frontend/presentation.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

namespace {

// Bounds are inclusive on both axes.
bool pointer_in(int left, int top, int right, int bottom) {
    const int x = PointerX();
    const int y = PointerY();
    return x >= left && x <= right && y >= top && y <= bottom;
}

}  // namespace

int confirm_box(const std::string& text, const std::string& label) {
    draw_shadow_text(text, 320, 200, 250, 250, 250, 0, 1);
    const bool on_action = pointer_in(240, 250, 240 + MeasureTextWidth(label), 270);
    // Cancel can only be hovered when the action is not, so a label wider than 100 pixels, which
    // reaches x = 340, still yields a single choice.
    const bool on_cancel = !on_action && pointer_in(340, 250, 340 + MeasureTextWidth("Cancel"), 270);
    if (on_action) {
        draw_shadow_text(label, 240, 250, 250, 10, 10, 0, 0);
    } else {
        draw_shadow_text(label, 240, 250, 250, 250, 10, 0, 0);
    }
    if (on_cancel) {
        draw_shadow_text("Cancel", 340, 250, 250, 10, 10, 0, 0);
    } else {
        draw_shadow_text("Cancel", 340, 250, 250, 250, 10, 0, 0);
    }
    if (!on_action && !on_cancel) return kNoAnswer;
    // A click or pad press counts only while the pointer rests on a choice.
    if (MouseClickCount(kMouseLeft) == 0 && PadButtonPressCount(kPadSouth, 0) == 0) return kNoAnswer;
    if (on_action) {
        play_sfx(click_sound);
        return kAction;
    }
    play_sfx(abort_sound);
    return kCancel;
}

void delete_confirm(void (*draw_console)()) {
    const int answer = confirm_box("Delete " + cur_title + " from Arcade?", "Delete");
    draw_console();
    if (answer == kCancel) {
        game_state = kStateGameSelect;
    } else if (answer == kAction) {
        // Only the game at the centre, a folder the scan listed; the delete
        // never follows a symbolic link out of it nor leaves its disk.
        std::string folder;
        const int result = delete_current_game(&folder);
        if (result == kDeleteFailed) warn("Delete Failed ... Please delete the '" + folder + "' game folder manually.");
        if (result == kDeleteGone) warn("Nothing Deleted ... The '" + folder + "' game folder is no longer there.");
        game_state = kStateGameSelect;
    }
}

void update_confirm(void (*draw_console)()) {
    status_index = 8;
    const int answer = confirm_box("Update The Game Directory Now?", "Update");
    draw_console();
    if (answer == kAction) {
        from_menu = 0;
        // The rescan then centres the first game, since load_games aligns the carousel on
        // cur_game.
        settings.cur_game = 0;
        load_games();
        game_state = kStateGameSelect;
    } else if (answer == kCancel) {
        // Cancel returns to wherever the confirm was opened from: the main menu when from_menu is
        // 1.
        game_state = from_menu == 1 ? kStateMainMenu : kStateGameSelect;
        from_menu = 0;
    }
}

void reset_confirm(void (*draw_console)()) {
    const int answer = confirm_box("Reset Top Score For " + cur_title + "?", "Reset");
    if (answer == kCancel) {
        game_state = kStateGameSelect;
    } else if (answer == kAction) {
        // Only in the centred game's own data folder, then a rescan.
        std::string folder;
        // kResetNothing, with no centred game, changes nothing and warns of nothing.
        if (reset_current_game(&folder) == kResetGone)
            warn("Nothing Reset ... The '" + folder + "' game folder is no longer there.");
        game_state = kStateGameSelect;
    }
    draw_console();
}

}  // namespace frontend
