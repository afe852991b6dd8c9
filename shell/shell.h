// The common game shell: settings reader and display, window icon and
// centring, logo splash, sounds, inactive-window pause, pad pointer, scan
// lines and best-score file. Built once per game with its shell_config.h,
// found on the game's include path, which includes the game's globals and
// defines:
//   SHELL_NAMESPACE         the game's namespace
//   SHELL_T3D_COUNT         1: bndraw_tag::t3d takes a repeat count
//   SHELL_HOLO              1: the 3D-mode file holds `holo` before the mode
//   SHELL_SCAN_LINES_RETRO  1: scan lines follow `retro_fx`; 0: drawn while
//                           3D is off, rows 1 to 479
//   SHELL_POINTER_STEP      pixels the pad moves the pointer per frame
//   SHELL_MUSIC_TRACK_1, SHELL_MUSIC_TRACK_2   files of play_music(1), (2)
// and may define:
//   SHELL_PAUSE_UFO_CHANNEL(pause)  calls pause(channel) for channels paused
//                           after the music while the window is inactive
//   SHELL_LOGO_BACKDROP()   drawn under the logo each splash frame (default:
//                           a cleared screen)
//   SHELL_LOGO_START()      run before the splash's first frame
//   SHELL_BEST_SCORE        the best-score variable (default `hiscore`)
//   SHELL_FRONTEND_CENTRING center_window with the front-end's divisors
#pragma once
#include <string>

#include "platform/audio.h"
#include "platform/display.h"
#include "shell/bndraw.h"
#include "shell/window.h"
#include "shell_config.h"

namespace SHELL_NAMESPACE {

// Reads the front-end's settings file from ../config/settings.cfg.
int load_settings();
// Opens the display as the settings say: a centred window with the program's
// icon, or full screen.
int open_display();
// Presents the back buffer: vertical sync in a window, paced in full screen.
void present_frame();

// The maker-logo splash; a close request sets quit_flag.
int show_logo(int vertical_offset);

int play_sfx(const platform::TSound& sound);
int play_music(int track);
int pause_when_suspended();

int pad_pointer();
int draw_scan_lines(int level);
// 0 reads the best score from data/hiscore.dat, anything else writes it.
int load_save_hiscore(int action);

}  // namespace SHELL_NAMESPACE
