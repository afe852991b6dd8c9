#include "rockburst/globals.h"

#include "rockburst/backdrop.h"
#include "rockburst/particles.h"
#include "rockburst/player.h"
#include "rockburst/rocks.h"
#include "rockburst/ufo.h"

namespace rockburst {

// Their start values are set by reset_globals(), below.
int game_state;
int game_paused;
int wave_size;
int rock_count;
int ufo_active;
int ufo_timer;
int music_level;
int sfx_level;

std::string bonus_text;
float bonus_alpha;
float bonus_scale;
int bonus_depth;

std::shared_ptr<player_tag> player;
std::shared_ptr<ufo_tag> ufo;
platform::TList<star_tag> star_list;
platform::TList<shot_tag> shot_list;
platform::TList<astro_tag> rock_list;
platform::TList<particle_tag> particle_list;

platform::TImageFont font;
platform::TImage img_bkgr, img_ship, img_fire, img_star, img_frag, img_ufo;
platform::TImage img_planet, img_moon, img_rock, img_title, img_pointer;
platform::TSound snd_shoot, snd_astrohit, snd_stage, snd_bonus, snd_cloak, snd_thrust;

std::array<std::string, 5> menu_items;
std::string version_line;

void reset_globals() {
    shell::reset_state();
    game_state = game_paused = wave_size = rock_count = ufo_active = ufo_timer = 0;
    music_level = sfx_level = 10;

    bonus_text.clear();
    bonus_alpha = bonus_scale = 0.0f;
    bonus_depth = 0;

    player.reset();
    ufo.reset();
    star_list = {};
    shot_list = {};
    rock_list = {};
    particle_list = {};

    font = {};
    img_bkgr = img_ship = img_fire = img_star = img_frag = img_ufo = {};
    img_planet = img_moon = img_rock = img_title = img_pointer = {};
    snd_shoot = snd_astrohit = snd_stage = snd_bonus = snd_cloak = snd_thrust = {};

    menu_items = {};
    version_line = "v1.11 - a Brindle Arcade game";
}

}  // namespace rockburst
