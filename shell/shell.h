// The common game shell: settings reader and display, window icon and
// centring, logo splash, sounds, inactive-window pause, pad pointer, scan
// lines and best-score file. Built once per game with its shell_config.h.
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
