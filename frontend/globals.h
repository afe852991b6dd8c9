// Brindle Arcade's module-level globals and its four classes: the settings
// record, the backdrop object, the scanned sub-folders and the games of the
// carousel. Every front-end module reads and writes them by name.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/list.h"
#include "platform/process.h"

namespace frontend {

// Screen states of game_state.
inline constexpr int kStateGameSelect = 0;
inline constexpr int kStateMainMenu = 1;
inline constexpr int kStateDeleteConfirm = 2;
inline constexpr int kStateUpdateConfirm = 4;
inline constexpr int kStateSettings = 5;
inline constexpr int kStateInitials = 6;
inline constexpr int kStateResetConfirm = 7;

// Pages of the settings screen (settings_page).
inline constexpr int kPageVolumes = 0;
inline constexpr int kPageDisplay = 1;
inline constexpr int kPageSoundPads = 2;
inline constexpr int kPageCalibrate = 3;
inline constexpr int kPagePads = 4;
inline constexpr int kPagePadTest = 5;

// Volume steps run 0..10.
inline constexpr int kVolumeSteps = 11;
inline constexpr int kTopVolumeStep = 10;

// The shared settings, kept in Config/settings.cfg: the front-end's own
// (volumes, selected game, skin, backdrop, brightness) and the games'
// (display, colour depth, pad calibration). One instance, `settings`.
class settings_tag {
public:
    int cur_game = 0;    // index of the game selected in the carousel
    int s_val = 0;       // sound-effects volume step 0..10
    int m_val = 0;       // music volume step 0..10
    int bbr = 0;         // backdrop brightness, the grey the backdrop is tinted with
    int d_win = 0;       // the games run in a window (1) or full screen (0)
    float snd_vol = 0;   // vol_table[s_val]; not stored
    float mus_vol = 0;   // vol_table[m_val]; not stored
    float gp_l = -1, gp_r = 1, gp_u = -1, gp_d = 1;  // pad 0: axis values of left, right, up, down
    int b_drp = 0;       // backdrop: 0 embedded, 1 Config\backdrop.png
    float gp1_l = -1, gp1_r = 1, gp1_u = -1, gp1_d = 1;  // pad 1
    int g_dpth = 0;      // games' full-screen depth: 0 16 bits, 1 32 bits
    int a_skin = 0;      // console skin: 0 embedded, 1 Config\backskin.png

    // All act on the global `settings`.
    static int file_exists();
    // The defaults, written to a new file.
    static void create_file();
    // Reads the file; values used as an index or a colour are kept in range.
    static void load_file();
    // Writes the whole record. A write that fails, or one skipped because
    // the file could not be read at start-up while the settings changed
    // since, is told: a line on standard error and, with `box` (the player
    // left a settings page or quits), a warning box unless the program is
    // ending unattended. 0 then, else 1.
    static int save_file(bool box = false);
};

// The one backdrop object: draws backdrop_image tinted by the brightness.
class star_tag {
public:
    float x = 0;
    float y = 0;
    void update(int mode);
    static void Create();
};

// One sub-folder found by the folder scan.
class filelist_tag {
public:
    std::string game_folder;
    static void remove_all();
    static void get_folders();
};

// One game of the carousel.
class game_tag {
public:
    int x = 0;                  // carousel x of the screenshot's centre
    int y = 0;                  // carousel y (262)
    platform::TImage image;     // data\screenshot.png, mid-handled
    std::string title;          // info.dat line 1
    std::string folder;         // the game's folder name
    std::string info_url;       // info.dat line 2: the game's page path on the web site
    std::string app_file;       // info.dat line 3: the program file
    std::string b_sc;           // the top-score line under the selected game
    int t_sc = 0;               // the top score from data\hiscore.dat
    std::string init = "???";   // the initials from data\initials.dat
    static void remove_all();
};

// Flow of the frame loop.
extern int game_state;
// The screen the previous frame showed (a game_state), kNoScreen while a
// game ran.
inline constexpr int kNoScreen = -1;
extern int shown_state;
extern int quit_flag;
extern int close_requested;
extern std::string start_dir;
extern int status_index;
extern int from_menu;
extern int game_running;

extern settings_tag settings;
// The settings file was there at start-up but could not be read: it is kept
// as it is, never replaced by the settings of this run.
extern bool settings_unreadable;
extern platform::TList<star_tag> star_list;
extern platform::TList<game_tag> game_list;
extern platform::TList<filelist_tag> folder_list;

// Media.
extern platform::TImageFont font;
extern platform::TImage backdrop_image;  // handle at the top-left corner
extern platform::TImage skin_image;      // handle at its centre, drawn at (320, 240)
extern platform::TChannel music_channel;
extern platform::TSound music_sound, intro_sound, click_sound, abort_sound, alert_sound, select_sound;
extern int menu_x, menu_y;

// Constant tables, built at start-up.
extern std::vector<float> vol_table;             // 11 volumes 0.0 .. 1.0
extern std::vector<std::string> button_labels;   // "Play" .. "Menu"
extern std::vector<std::string> vol_labels;      // "Off", "10%" .. "100%"
extern std::vector<std::string> menu_labels;     // the main menu's seven items
extern std::vector<std::string> letters;         // "A" .. "Z"
extern std::string version_line;                 // status text 0

// Game directory and carousel.
extern int game_count;
extern std::string cur_title, cur_folder, cur_app_file, cur_info_url;
extern int cur_top_score;
extern int scroll_frames;
extern int scroll_step;

// Game start and watch.
extern platform::TProcess game_process;
// The game of the latest start: its folder and the best score it had then,
// and why it could not start (empty when it did).
extern std::string started_folder;
extern int started_top_score;
extern std::string start_problem;
// Frames left in which Space and Enter start no game (set when the initials
// entry closes).
extern int start_hold_frames;

// Initials entry.
extern std::string initials;
extern int wheel_index;
extern int blink_phase;
extern int blink_timer;
// The wheel moves once per push of the stick: -1 or 1 while the stick still
// stands where it moved the wheel, 0 once it has left that place.
extern int wheel_push;

// Settings pages.
extern int settings_page;
extern std::string panel_title;
extern int panel_y;
extern int cal_pad;
extern int cal_step;
extern int pad_count;
extern int box1_x, box1_y, box2_x, box2_y;

// Presentation.
extern float pointer_step;
extern int reload_images;

// Every global above at its start value: the front-end's start-up runs it
// first, and so does the test harness before every test.
void reset_globals();

}  // namespace frontend
