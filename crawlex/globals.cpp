/*
 * Defines the storage and starting values for every global that globals.h declares extern.
 * Counters and options start at zero, the two sound levels at 10, and the media handles in their
 * default state. The object pointers and the insect and mushroom arrays start empty, so they must
 * be filled (insect_tag::init fills insects) before any update dereferences them.
 */
#include "crawlex/globals.h"

#include "crawlex/crawler.h"
#include "crawlex/insect.h"
#include "crawlex/mushroom.h"
#include "crawlex/particles.h"
#include "crawlex/player.h"

namespace crawlex {

// Starts at 0, which matches none of the kState values declared in globals.h, so a real state must
// be assigned at start-up.
int game_state = 0;
int play_phase = 0;
int stage = 0;
int seg_count = 0;
int crawl_speed = 0;
int bonus_index = 0;
int bonus_tick = 0;
int gameover_tmr = 0;
int versus = 0;
int num_pads = 0;
int music_level = 10;
int sfx_level = 10;

int p1_col = 0, p2_col = 0;
int mush_col_a = 0, mush_col_b = 0;
int crawl_col_a = 0, crawl_col_b = 0;
int insect_col_a = 0, insect_col_b = 0;

std::shared_ptr<player_tag> p1;
std::shared_ptr<player_tag> p2;
// Every slot stays null until insect_tag::init runs, and insect_tag::update_all dereferences all
// four slots each frame.
std::array<std::shared_ptr<insect_tag>, kInsectCount> insects;
std::array<std::shared_ptr<mushroom_tag>, kMushroomCount> mushrooms;
platform::TList<points_tag> points_list;
platform::TList<crawlex_tag> crawler_list;
platform::TList<particle_tag> particle_list;

platform::TImage img_screen;
platform::TImage img_logo;
platform::TImage img_tiles;
platform::TImage img_insects;
platform::TImage img_bg;
platform::TImage img_pointer;
platform::TImageFont font;
platform::TSound snd_flea, snd_p1shot, snd_p2shot, snd_bonus, snd_shroom, snd_thump;
platform::TSound snd_explode, snd_spider, snd_x1life, snd_scorpion, snd_stage, snd_mosquito;

std::array<std::string, 2> onoff_labels;
std::array<std::string, 8> menu_items;
std::string version_line = "v1.1 - a Brindle Arcade game";

}  // namespace crawlex
