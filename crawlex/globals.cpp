#include "crawlex/globals.h"

#include "crawlex/crawler.h"
#include "crawlex/insect.h"
#include "crawlex/mushroom.h"
#include "crawlex/particles.h"
#include "crawlex/player.h"

namespace crawlex {

// Their start values are set by reset_globals(), below.
int game_state;
int play_phase;
int stage;
int seg_count;
int crawl_speed;
int bonus_index;
int bonus_tick;
int gameover_tmr;
int versus;
int num_pads;
int music_level;
int sfx_level;

int p1_col, p2_col;
int mush_col_a, mush_col_b;
int crawl_col_a, crawl_col_b;
int insect_col_a, insect_col_b;

std::shared_ptr<player_tag> p1;
std::shared_ptr<player_tag> p2;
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
std::string version_line;

void reset_globals() {
    shell::reset_state();
    game_state = play_phase = stage = seg_count = crawl_speed = 0;
    bonus_index = bonus_tick = gameover_tmr = versus = num_pads = 0;
    music_level = sfx_level = 10;

    p1_col = p2_col = mush_col_a = mush_col_b = 0;
    crawl_col_a = crawl_col_b = insect_col_a = insect_col_b = 0;

    p1.reset();
    p2.reset();
    insects = {};
    mushrooms = {};
    points_list = {};
    crawler_list = {};
    particle_list = {};

    img_screen = img_logo = img_tiles = img_insects = img_bg = img_pointer = {};
    font = {};
    snd_flea = snd_p1shot = snd_p2shot = snd_bonus = snd_shroom = snd_thump = {};
    snd_explode = snd_spider = snd_x1life = snd_scorpion = snd_stage = snd_mosquito = {};

    onoff_labels = {};
    menu_items = {};
    version_line = "v1.1 - a Brindle Arcade game";
}

}  // namespace crawlex
