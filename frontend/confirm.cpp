#include "frontend/confirm.h"

#include "frontend/directory.h"
#include "frontend/globals.h"
#include "frontend/presentation.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

namespace {

bool pointer_in(int left, int top, int right, int bottom) {
    const int x = PointerX();
    const int y = PointerY();
    return x >= left && x <= right && y >= top && y <= bottom;
}

// A game folder is a plain name inside the front-end's folder: never empty,
// "." or "..", never a path that could lead out of the arcade.
bool is_game_folder_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

int confirm_box(const std::string& text, const std::string& label) {
    draw_shadow_text(text, 320, 200, 250, 250, 250, 0, 1);
    const bool on_action = pointer_in(240, 250, 240 + MeasureTextWidth(label), 270);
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
    if (MouseClickCount(kMouseLeft) == 0 && PadButtonPressCount(0, 0) == 0) return kNoAnswer;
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
        // The game's folder with everything in it; the platform's delete
        // never follows a symbolic link out of it.
        if (!is_game_folder_name(cur_folder) || RemoveFolder(cur_folder, 1) == 0) {
            TSystemDriver::Notify("Delete Failed ... Please delete the '" + cur_folder + "' game folder manually.", 1);
        } else {
            settings.cur_game = 0;
            load_games();
        }
        game_state = kStateGameSelect;
    }
}

void update_confirm(void (*draw_console)()) {
    status_index = 8;
    const int answer = confirm_box("Update The Game Directory Now?", "Update");
    draw_console();
    if (answer == kAction) {
        from_menu = 0;
        settings.cur_game = 0;
        load_games();
        game_state = kStateGameSelect;
    } else if (answer == kCancel) {
        game_state = from_menu == 1 ? kStateMainMenu : kStateGameSelect;
        from_menu = 0;
    }
}

void reset_confirm(void (*draw_console)()) {
    const int answer = confirm_box("Reset Top Score For " + cur_title + "?", "Reset");
    if (answer == kCancel) {
        game_state = kStateGameSelect;
    } else if (answer == kAction) {
        // Only inside the game's own data folder: when it is gone, nothing
        // is removed anywhere else.
        if (is_game_folder_name(cur_folder) && SetCurrentFolder(cur_folder + "\\data\\") == 1) {
            RemoveFile("hiscore.dat");
            RemoveFile("initials.dat");
        }
        SetCurrentFolder(start_dir);
        load_games();
        game_state = kStateGameSelect;
    }
    draw_console();
}

}  // namespace frontend
