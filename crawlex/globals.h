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
#include "shell/game_names.h"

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

// The shell's shared state and operations, under the shell's names.
using namespace shell::game_names;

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
extern std::array<std::string, 8> menu_items;
extern std::string version_line;

}  // namespace crawlex
