/*
 * Storage for the Skyraid globals that globals.h declares, with their start values. Objects,
 * lists, pictures and sounds start empty and are filled during start-up.
 */
#include "skyraid/globals.h"

#include "skyraid/blocker.h"
#include "skyraid/invader.h"
#include "skyraid/particles.h"
#include "skyraid/player.h"
#include "skyraid/stars.h"
#include "skyraid/ufo.h"

namespace skyraid {

// 0 matches none of the kState constants.
int game_state = 0;
// Menu levels that shell::step_volume steps, together with the shell's music_volume and
// sfx_volume.
int music_level = 10;
int sfx_level = 10;

float inv_dx = 0;
float inv_speed = 0;
int inv_alive = 0;
// The warp-in runs while this is below 1.0, so 0 would count as mid-warp. A new game sets 0.1.
float warp_scale = 0;
float warp_depth = 0;

// Null until created; invader_tag::create_all fills the invaders array.
std::shared_ptr<player_tag> player;
std::shared_ptr<blocker_tag> blocker;
std::shared_ptr<ufo_tag> ufo;
std::array<std::shared_ptr<star_tag>, kStarCount> stars;
std::array<std::shared_ptr<invader_tag>, kInvaderCount> invaders;
platform::TList<particle_tag> particle_list;
platform::TList<pshot_tag> pshot_list;
platform::TList<ishot_tag> ishot_list;

platform::TImageFont font;
platform::TImage img_bkdrop, img_title, img_title_text, img_sprites, img_shots, img_small;
platform::TImage img_shield, img_formation, img_strip, img_screen;

platform::TSound snd_shoot, snd_warpin, snd_alienhit, snd_thud, snd_explode, snd_hiscore;
platform::TSound snd_ufohit, snd_blockhit, snd_rebirth;

std::array<std::string, 5> menu_items;
std::string version_line;

}  // namespace skyraid
