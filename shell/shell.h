// The common game shell: one library, built once, shared by every game and
// the front-end. It owns the state the games have in common (the 3D mode,
// the settings values read from the front-end's file, volumes, the music and
// UFO channels, the best score, quit_flag, the drawing object) and does the
// common work: settings reader and display opening, window centring and
// icon, the logo splash, sounds and the inactive-window pause, pad pointer,
// scan lines, the 3D-mode and best-score files. What differs between the
// games is handed over once, at start-up, as a plain Config record.
//
// How a game wires itself in:
//
//   // mygame/globals.h: the game keeps the shell's names in its namespace,
//   // so its code reads `mode_3d`, `draw`, `play_sfx(...)` as before.
//   #include "shell/game_names.h"
//   namespace mygame {
//   using namespace shell::game_names;
//   }
//
//   // mygame/shell_config.h, header-only, so the shell's tests run the very
//   // same configuration without linking the game (what only the game can
//   // do comes in as hooks):
//   inline shell::Config shell_config(std::function<void()> draw_backdrop) {
//       shell::Config c;
//       c.pointer_step = 6;
//       c.scan_lines = shell::ScanLines::WhenNo3D;
//       c.music_track_1 = "data\\t_track.ogg";
//       c.music_track_2 = "data\\p_track.ogg";
//       c.logo_backdrop = std::move(draw_backdrop);
//       c.paused_channels = [] { return std::vector{shell::ufo_channel}; };
//       return c;
//   }
//
//   // At the very start of its start-up (and in its test fixture):
//   shell::configure(shell_config([] { draw_backdrop(1); }));
//
// The game's CMake target links `shell`; the shell includes nothing of any
// game. Its start-up runs the game's reset_globals(), which puts the shell's
// shared state (shell::reset_state()) and the game's own globals at their
// start values; the test harnesses run the same before every test.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/display.h"
#include "shell/bndraw.h"
#include "shell/window.h"

namespace shell {

// When draw_scan_lines draws.
enum class ScanLines {
    // While `retro_fx` is on, over the whole display; leaves white behind.
    RetroOption,
    // While 3D is off, rows 1 to 479; leaves the line colour behind.
    WhenNo3D,
};

// What differs between the programs that use the shell. Every field has a
// plain default; a game sets those that are its own.
struct Config {
    // The 3D-mode file holds the eye offset `holo` before the mode.
    bool holo_in_mode_file = false;
    ScanLines scan_lines = ScanLines::WhenNo3D;
    // Pixels the pad moves the menu pointer per frame.
    int pointer_step = 6;
    // The looped music files of play_music(1) and play_music(2);
    // play_music() plays track 1.
    std::string music_track_1;
    std::string music_track_2;
    // Drawn at the start of every splash frame, under the logo (empty: the
    // back buffer is cleared).
    std::function<void()> logo_backdrop;
    // Run once before the splash's first frame.
    std::function<void()> logo_start;
    // Channels paused after the music while the window is inactive, asked
    // each time the window becomes inactive, in order.
    std::function<std::vector<platform::TChannel>()> paused_channels;
    // Where the best score lives (empty: `hiscore`).
    std::function<int&()> best_score;
};

// Takes the program's configuration; call once, first thing at start-up.
void configure(const Config& config);
const Config& config();

// The shared state; reset_state() gives its start values.
extern int mode_3d;           // 0 off, 1 to 4 a colour-glass pair
extern int holo;              // eye offset kept in the 3D-mode file (Crawlex)
extern int retro_fx;          // "Retro line FX" option (Crawlex)
extern int windowed;          // settings: 1 a window, 0 full screen
extern int g_dpth;            // settings: full-screen depth code, 0 16 bits, 1 32
extern int gfx_depth;         // full-screen bits per pixel
extern float gp_l, gp_r, gp_u, gp_d;      // pad 0 calibration
extern float gp1_l, gp1_r, gp1_u, gp1_d;  // pad 1 calibration
extern int menu_x, menu_y;    // pointer position moved by pad_pointer
extern float music_volume;
extern float sfx_volume;
extern platform::TChannel music_channel;
extern platform::TChannel ufo_channel;
extern platform::TSound snd_ufoloop;  // the UFO's loop sound, set by the game
extern int hiscore;           // the best score, unless Config::best_score says otherwise
// The best-score or 3D-mode file is there but could not be read (no
// permission, a damaged disk): it is kept as it is, not overwritten at exit.
extern bool hiscore_unreadable;
extern bool mode_file_unreadable;
extern int quit_flag;         // set on a close request; the game's loop ends on it
extern std::shared_ptr<bndraw_tag> draw;

// Every value above at its start value: 3D off, no eye offset, full screen
// at 16 bits, the default pad calibration (left and up -1, right and down
// 1), both volumes 1.0, channels and sounds empty, no drawing object, all
// else 0 or false. A game's start-up runs it first (through its own
// reset_globals); the configuration stays.
void reset_state();

// Reads the front-end's settings file from ../config/settings.cfg. A depth
// code other than 0 or 1, which no program writes, counts as 0 (16 bits).
int load_settings();
// Opens the display as the settings say: a centred window with the program's
// icon, or full screen. A game that cannot be seen does not run: without a
// display the program ends at once with exit code 1, having written
// nothing (the platform has said why on standard error).
int open_display();
// Presents the back buffer: vertical sync in a window, paced in full screen.
void present_frame();

// The maker-logo splash; a close request sets quit_flag.
int show_logo(int vertical_offset);
// The picture of the splash, embedded by every game.
inline const std::string kLogoFile = "incbin::graphx\\bnlogo.png";

// A sound effect on a fresh channel at sfx_volume; an unloaded one is silent.
int play_sfx(const platform::TSound& sound);
// Loads the track anew and loops it on a fresh music_channel at
// music_volume; the previous channel is released, not stopped. An unknown
// track or a missing file leaves an empty, silent channel.
int play_music(int track);
int play_music();
// Starts snd_ufoloop on a fresh ufo_channel at sfx_volume, without stopping
// the previous one.
int play_loop();
// While the window is inactive: pauses what plays (music first, then the
// configured channels), waits, and resumes exactly that. A close request
// ends the wait too; it stays pending for the game's loop to take. Once
// quit_flag is set, or while a close request is pending, nothing waits.
int pause_when_suspended();

// True while pad `pad` (from 0) is connected. A pad that is not there reads
// 0.0 on both axes, which a calibration of 0 would take for a held
// direction: the games read a pad's directions only while it is there.
bool pad_connected(int pad);
int pad_pointer();
int draw_scan_lines(int level);
// 0 reads the best score from data/hiscore.dat, anything else writes it,
// unless the file now holds a higher one (another copy of the game wrote it
// meanwhile) or could not be read at start-up.
int load_save_hiscore(int action);
// From now on, a window system that goes away under the game leaves its
// 3D-mode and best-score files written as its exit writes them. A game calls
// it once it has read both files.
void save_files_on_lost_display();

}  // namespace shell
