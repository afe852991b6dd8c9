/*
 * Defines the shared front-end globals declared in globals.h. reset_globals puts each one back to
 * its start value and ends by calling forget_screenshots.
 */
#include "frontend/globals.h"

#include "frontend/game_records.h"

namespace frontend {

// Their start values are set by reset_globals(), below.
int game_state;
int shown_state;
int quit_flag;
int close_requested;
std::string start_dir;
int status_index;
int from_menu;
int game_running;

settings_tag settings;
bool settings_unreadable;
platform::TList<star_tag> star_list;
platform::TList<game_tag> game_list;
platform::TList<filelist_tag> folder_list;

platform::TImageFont font;
platform::TImage backdrop_image;
platform::TImage skin_image;
platform::TChannel music_channel;
platform::TSound music_sound, intro_sound, click_sound, abort_sound, alert_sound, select_sound;
int menu_x, menu_y;

std::vector<float> vol_table;
std::vector<std::string> button_labels;
std::vector<std::string> vol_labels;
std::vector<std::string> menu_labels;
std::vector<std::string> letters;
std::string version_line;

int game_count;
std::string cur_title, cur_folder, cur_app_file, cur_info_url;
int cur_top_score;
int scroll_frames;
int scroll_step;

platform::TProcess game_process;
std::string started_folder;
int started_top_score;
std::string start_problem;
int start_hold_frames;

std::string initials;
int wheel_index;
int blink_phase;
int blink_timer;
int wheel_push;

int settings_page;
std::string panel_title;
int panel_y;
int cal_pad;
int cal_step;
int pad_count;
int box1_x, box1_y, box2_x, box2_y;

float pointer_step;
int reload_images;

void reset_globals() {
    // The previous-screen value starts equal to game_state rather than kNoScreen.
    game_state = kStateGameSelect;
    shown_state = kStateGameSelect;
    quit_flag = close_requested = status_index = from_menu = game_running = 0;
    start_dir.clear();
    // Takes the member defaults: volume steps 0, pad axes -1 for left and up, 1 for right and
    // down.
    settings = settings_tag{};
    settings_unreadable = false;
    // Assigning {} replaces each list with an empty one, dropping every object the last run put in
    // it.
    star_list = {};
    game_list = {};
    folder_list = {};
    font = {};
    // A chained assignment gives both images the same empty value.
    backdrop_image = skin_image = {};
    music_channel = {};
    music_sound = intro_sound = click_sound = abort_sound = alert_sound = select_sound = {};
    menu_x = menu_y = 0;
    // The constant tables are only emptied here; start-up builds them again after this call.
    vol_table.clear();
    button_labels.clear();
    vol_labels.clear();
    menu_labels.clear();
    letters.clear();
    version_line.clear();
    game_count = cur_top_score = scroll_frames = scroll_step = 0;
    cur_title.clear();
    cur_folder.clear();
    cur_app_file.clear();
    cur_info_url.clear();
    // Drops the handle of any game started before.
    game_process = {};
    started_folder.clear();
    started_top_score = 0;
    start_problem.clear();
    start_hold_frames = 0;
    initials.clear();
    wheel_index = blink_phase = blink_timer = wheel_push = 0;
    settings_page = panel_y = cal_pad = cal_step = pad_count = 0;
    panel_title.clear();
    box1_x = box1_y = box2_x = box2_y = 0;
    // Starts at 4, the step pad_pointer returns to whenever no pad direction is held; it grows by
    // 0.2 each frame while one is.
    pointer_step = 4.0f;
    reload_images = 0;
    // Called last, after the game list has been emptied.
    forget_screenshots();
}

}  // namespace frontend
