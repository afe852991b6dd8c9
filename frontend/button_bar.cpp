// The console's button bar, the game start and the watch of the running game.
#include "frontend/button_bar.h"

#include "frontend/directory.h"
#include "frontend/game_records.h"
#include "frontend/game_safety.h"
#include "frontend/globals.h"
#include "frontend/presentation.h"
#include "frontend/web.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

namespace {

// The buttons of the bar, as indexes into button_labels.
enum Button { kPlay = 0, kGames = 1, kInfo = 2, kDelete = 3, kMenu = 4, kNoButton = -1 };


bool pointer_in(int left, int top, int right, int bottom) {
    const int x = PointerX();
    const int y = PointerY();
    return x >= left && x <= right && y >= top && y <= bottom;
}

bool in_bar() { return pointer_in(268, 402, 614, 460); }
bool in_screenshot() { return pointer_in(218, 184, 422, 338); }
bool in_game_select() { return pointer_in(22, 404, 242, 434); }

int hovered_button() { return in_bar() ? (PointerX() - 268) / 71 : kNoButton; }

// The ends are those of the game standing at the centre now: in the frame
// in which a scroll ends, cur_game still names the game it started from.
// No game stands there while a scroll runs.
int centred_index() {
    const auto g = centred_game();
    return g ? index_of(*g) : -1;
}

void scroll_previous() {
    if (centred_index() <= 0) return;
    play_sfx(select_sound);
    scroll_step = 10;
    scroll_frames = 26;
}

void scroll_next() {
    const int index = centred_index();
    if (index < 0 || index >= game_count - 1) return;
    play_sfx(select_sound);
    scroll_step = -10;
    scroll_frames = 26;
}

// Starts the centred game's program in its own folder. True when the game
// start ran (the front-end then watches it, also when the program could not
// be started: the watch brings the arcade back and says why).
bool start_game() {
    auto g = current_game();
    if (!g) return false;
    started_folder = g->folder;
    started_top_score = g->t_sc;
    const std::string title = g->title;
    const std::string app_file = g->app_file;
    const std::string game_dir = start_dir + "/" + started_folder;

    game_running = 1;
    play_sfx(alert_sound);
    zoom_console(0);
    game_tag::remove_all();
    music_channel.Stop();
    SleepMillis(500);
    settings_tag::save_file();
    // The initials shown go with the best score shown: a score the game
    // saves when the arcade is no longer there to ask is not theirs.
    note_initials_score(game_dir, started_top_score);

    // One file of the game's own folder, started without a shell and with
    // no arguments; its standard handles go nowhere.
    const GameProgram program = find_game_program(game_dir, app_file, title);
    start_problem = program.problem;
    game_process = TProcess();
    if (start_problem.empty()) {
        if (SetCurrentFolder(game_dir) != 1) {
            start_problem = "Can't start " + title + " - its folder is gone.";
        } else {
            game_process = TProcess::Create(program.file, 0);
            if (!game_process) start_problem = "Can't start " + title + " - its program '" + app_file + "' did not run.";
        }
    }
    return true;
}

void draw_labels(int active, int hovered, bool caption_hot) {
    auto colour = [active](bool hot, int& r, int& g, int& b) {
        if (!active) {
            r = g = b = 100;
        } else if (hot) {
            r = 250, g = 0, b = 0;
        } else {
            r = 250, g = 250, b = 0;
        }
    };
    int r, g, b;
    colour(caption_hot, r, g, b);
    draw_shadow_text("Game Select", 82, 445, r, g, b, 1, 0);
    for (int i = 0; i < static_cast<int>(button_labels.size()); ++i) {
        colour(i == hovered, r, g, b);
        const int x = 299 + 71 * i - MeasureTextWidth(button_labels[i]) / 2;
        draw_shadow_text(button_labels[i], static_cast<float>(x), 440, r, g, b, 1, 0);
    }
}

// The game select's input, in its fixed order. Start, reset and clicks wait
// while a scroll runs (their presses stay counted), except a click on the
// arrows, which is dropped as Left and Right are; nothing else runs in the
// frame in which a game was started.
void handle_input() {
    if (KeyPressCount(kKeyLeft) != 0 || PadButtonPressCount(kPadBack, 0) != 0) scroll_previous();
    if (KeyPressCount(kKeyRight) != 0 || PadButtonPressCount(kPadStart, 0) != 0) scroll_next();
    // Right after the initials entry, Space and Enter were meant for it:
    // both counts are taken, so neither starts a game, alone or together.
    if (start_hold_frames > 0) {
        KeyPressCount(kKeySpace);
        KeyPressCount(kKeyEnter);
    }
    if (scroll_frames != 0) {
        if (in_game_select() && MouseClickCount(kMouseLeft) == 0) PadButtonPressCount(kPadSouth, 0);
        return;
    }

    if (KeyPressCount(kKeySpace) != 0 || KeyPressCount(kKeyEnter) != 0) {
        if (start_game()) return;
    }

    const int button = in_screenshot() ? kPlay : hovered_button();
    if (MouseClickCount(kMouseRight) != 0 || PadButtonPressCount(kPadEast, 0) != 0) {
        if (button == kPlay && current_game()) {
            play_sfx(click_sound);
            game_state = kStateResetConfirm;
        }
    }

    if (MouseClickCount(kMouseLeft) == 0 && PadButtonPressCount(kPadSouth, 0) == 0) return;
    if (!in_screenshot() && in_game_select()) {
        if (pointer_in(22, 404, 84, 434)) scroll_previous();
        if (pointer_in(180, 404, 242, 434)) scroll_next();
    }
    switch (button) {
        case kPlay: start_game(); break;
        case kGames:
            reload_images = 1;
            play_sfx(alert_sound);
            zoom_console(0);
            OpenWebPage(kHomePage);
            game_state = kStateUpdateConfirm;
            break;
        case kInfo:
            if (!current_game()) break;
            reload_images = 1;
            play_sfx(alert_sound);
            zoom_console(0);
            OpenWebPage(game_page_address(cur_info_url));
            break;
        case kDelete:
            if (!current_game()) break;
            play_sfx(click_sound);
            game_state = kStateDeleteConfirm;
            break;
        case kMenu:
            play_sfx(click_sound);
            game_state = kStateMainMenu;
            break;
        default: break;
    }
}

}  // namespace

void draw_console_buttons(int active) {
    int hovered = kNoButton;
    bool caption_hot = false;
    if (active) {
        hovered = hovered_button();
        if (hovered != kNoButton) {
            status_index = hovered + 1;
        } else if (in_screenshot()) {
            status_index = 1;
        }
        if (in_game_select()) {
            status_index = 6;
            caption_hot = true;
        }
    }
    draw_labels(active, hovered, caption_hot);
    if (active) handle_input();
    if (start_hold_frames > 0) --start_hold_frames;
}

void drop_pending_presses() {
    while (NextTypedChar() != 0) {
    }
    // The pad buttons any screen reads, south to start.
    for (int button = kPadSouth; button <= kPadStart; ++button) PadButtonPressCount(button, 0);
    // Last: it takes in the input that has arrived (presses made while a
    // message box was up wait in the queue) before it drops the presses of
    // keys and mouse buttons; what is still held stays held.
    DropPendingPresses();
}

int ask(const std::string& question) {
    const int answer = TSystemDriver::Confirm(question, 0);
    drop_pending_presses();
    return answer;
}

void warn(const std::string& text) {
    TSystemDriver::Notify(text, 1);
    drop_pending_presses();
}

void watch_game() {
    if (game_process.Status() == 1) return;
    ClearBackBuffer();
    wait_pad_release();
    SetCurrentFolder(start_dir);
    play_music();
    load_games();
    game_running = 0;
    zoom_console(1);
    settings_tag::save_file();
    if (!start_problem.empty()) {
        play_sfx(abort_sound);
        warn(start_problem);
        start_problem.clear();
        return;
    }
    check_new_top_score();
}

void check_new_top_score() {
    // The game that was played, wherever the rescan put it: the carousel
    // stands on it again, and its own record tells whether its score rose.
    auto g = find_game(started_folder);
    if (!g) return;
    const int index = index_of(*g);
    if (index != settings.cur_game) {
        settings.cur_game = index;
        align_games();
    }
    note_current_game(g.get(), index);
    if (g->t_sc > started_top_score) {
        initials.clear();
        game_state = kStateInitials;
        // Only what is typed or pressed from now on: the Space or Enter that
        // started the game, or anything pressed before, is no initial.
        drop_pending_presses();
    }
}

}  // namespace frontend
