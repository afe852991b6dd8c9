// Crawlex's module-level globals: game flow, options, settings, colours,
// objects, lists and media. Every Crawlex module reads and writes them by name.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/list.h"
#include "shell/shell.h"

namespace crawlex {

class player_tag;
class mushroom_tag;
class crawlex_tag;
class insect_tag;
class particle_tag;
class points_tag;

// Game states.
inline constexpr int kStatePlay = 2;
inline constexpr int kStatePause = 3;
inline constexpr int kStateTitle = 4;
inline constexpr int kStateGameOver = 5;

inline constexpr int kMushroomCount = 90;
inline constexpr int kInsectCount = 4;

// What the game shares with the common game shell, under the same names:
// 3D mode and eye offset, retro option, settings, pad calibration, menu
// pointer, volumes, music channel, best score, quit flag, drawing object.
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
using shell::music_channel;
using shell::music_volume;
using shell::quit_flag;
using shell::retro_fx;
using shell::sfx_volume;
using shell::windowed;

// The shell's operations.
using shell::draw_scan_lines;
using shell::load_save_3d_mode;
using shell::load_save_hiscore;
using shell::load_settings;
using shell::open_display;
using shell::pad_pointer;
using shell::pause_when_suspended;
using shell::play_music;
using shell::play_sfx;
using shell::present_frame;
using shell::show_logo;

// Game flow and options.
extern int game_state;
extern int play_phase;
extern int stage;
extern int seg_count;
extern int crawl_speed;
extern int bonus_index;
extern int bonus_tick;
extern int gameover_tmr;
extern int versus;
extern int num_pads;
extern int music_level;
extern int sfx_level;

// Colour ids of the current scheme.
extern int p1_col, p2_col;
extern int mush_col_a, mush_col_b;
extern int crawl_col_a, crawl_col_b;
extern int insect_col_a, insect_col_b;

// Objects.
extern std::shared_ptr<player_tag> p1;
extern std::shared_ptr<player_tag> p2;
extern std::array<std::shared_ptr<insect_tag>, kInsectCount> insects;
extern std::array<std::shared_ptr<mushroom_tag>, kMushroomCount> mushrooms;
extern platform::TList<points_tag> points_list;
extern platform::TList<crawlex_tag> crawler_list;
extern platform::TList<particle_tag> particle_list;

// Images, font and sounds.
extern platform::TImage img_screen;
extern platform::TImage img_logo;
extern platform::TImage img_tiles;
extern platform::TImage img_insects;
extern platform::TImage img_bg;
extern platform::TImage img_pointer;
extern platform::TImageFont font;
extern platform::TSound snd_flea, snd_p1shot, snd_p2shot, snd_bonus, snd_shroom, snd_thump;
extern platform::TSound snd_explode, snd_spider, snd_x1life, snd_scorpion, snd_stage, snd_mosquito;

// Menu texts.
extern std::array<std::string, 2> onoff_labels;
extern std::array<std::string, 11> volume_labels;
extern std::array<std::string, 8> menu_items;
extern std::array<std::string, 5> mode_labels;
extern std::string version_line;

}  // namespace crawlex
