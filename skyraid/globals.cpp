#include "skyraid/globals.h"

#include "skyraid/blocker.h"
#include "skyraid/invader.h"
#include "skyraid/particles.h"
#include "skyraid/player.h"
#include "skyraid/stars.h"
#include "skyraid/ufo.h"

namespace skyraid {

// Their start values are set by reset_globals(), below.
int game_state;
int music_level;
int sfx_level;

float inv_dx;
float inv_speed;
int inv_alive;
float warp_scale;
float warp_depth;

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

void reset_globals() {
    shell::reset_state();
    game_state = 0;
    music_level = sfx_level = 10;

    inv_dx = inv_speed = 0;
    inv_alive = 0;
    warp_scale = warp_depth = 0;

    player.reset();
    blocker.reset();
    ufo.reset();
    stars = {};
    invaders = {};
    particle_list = {};
    pshot_list = {};
    ishot_list = {};

    font = {};
    img_bkdrop = img_title = img_title_text = img_sprites = img_shots = img_small = {};
    img_shield = img_formation = img_strip = img_screen = {};
    snd_shoot = snd_warpin = snd_alienhit = snd_thud = snd_explode = snd_hiscore = {};
    snd_ufohit = snd_blockhit = snd_rebirth = {};

    menu_items = {};
    version_line.clear();
}

}  // namespace skyraid
