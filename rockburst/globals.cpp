/*
 * Defines the storage for every global that globals.h declares. Each starts zeroed or empty except
 * the two volume levels, which start at 10, and the version line; objects, lists, media and menu
 * texts are filled in at start-up.
 */
#include "rockburst/globals.h"

#include "rockburst/backdrop.h"
#include "rockburst/particles.h"
#include "rockburst/player.h"
#include "rockburst/rocks.h"
#include "rockburst/ufo.h"

namespace rockburst {

int game_state = 0;
int game_paused = 0;
int wave_size = 0;
int rock_count = 0;
int ufo_active = 0;
int ufo_timer = 0;
int music_level = 10;
int sfx_level = 10;

std::string bonus_text;
float bonus_alpha = 0.0f;
float bonus_scale = 0.0f;
int bonus_depth = 0;

// Both stay empty until start-up creates them, and the ship, rock and UFO code dereferences them
// without a check.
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
std::string version_line = "v1.11 - a Brindle Arcade game";

}  // namespace rockburst
