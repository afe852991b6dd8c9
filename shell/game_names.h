// The shell's names as the games use them. A game brings them into its own
// namespace with one line,
//
//   namespace mygame {
//   using namespace shell::game_names;
//   }
//
// so its code reads `mode_3d`, `draw`, `play_sfx(...)` as before, and tests
// may name them `mygame::mode_3d`. A name the game declares itself wins over
// the shell's.
#pragma once

#include "shell/bndraw.h"
#include "shell/menu.h"
#include "shell/shell.h"

namespace shell::game_names {

// The shared state: 3D mode and eye offset, retro option, settings, pad
// calibration, menu pointer, volumes, channels, the UFO's loop, best score,
// quit flag, drawing object; the menus' 3D-mode and volume labels.
using shell::bndraw_tag;
using shell::draw;
using shell::g_dpth;
using shell::gfx_depth;
using shell::gp1_d;
using shell::gp1_l;
using shell::gp1_r;
using shell::gp1_u;
using shell::gp_d;
using shell::gp_l;
using shell::gp_r;
using shell::gp_u;
using shell::hiscore;
using shell::holo;
using shell::menu_x;
using shell::menu_y;
using shell::mode_3d;
using shell::mode_labels;
using shell::music_channel;
using shell::music_volume;
using shell::quit_flag;
using shell::retro_fx;
using shell::sfx_volume;
using shell::snd_ufoloop;
using shell::ufo_channel;
using shell::volume_labels;
using shell::windowed;

// The shell's operations.
using shell::draw_scan_lines;
using shell::load_save_3d_mode;
using shell::load_save_hiscore;
using shell::save_files_on_lost_display;
using shell::load_settings;
using shell::open_display;
using shell::pad_pointer;
using shell::pause_when_suspended;
using shell::play_loop;
using shell::play_music;
using shell::play_sfx;
using shell::present_frame;
using shell::show_logo;

}  // namespace shell::game_names
