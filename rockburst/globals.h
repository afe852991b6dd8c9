// Rockburst's module-level globals: game flow, waves, the UFO timer, the
// zooming text, objects, lists, volumes, media and menu texts. Every
// Rockburst module reads and writes them by name; what the game shares with
// the common game shell (3D mode, settings, volumes, channels, quit flag,
// drawing object) keeps the shell's names (shell/game_names.h).
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/list.h"
#include "shell/game_names.h"

namespace rockburst {

class player_tag;
class ufo_tag;
class star_tag;
class astro_tag;
class shot_tag;
class particle_tag;

// Game states.
inline constexpr int kStatePlay = 2;
inline constexpr int kStateMenu = 3;  // title menu, or pause menu while game_paused
inline constexpr int kStateGameOver = 4;
inline constexpr int kStateShipLost = 5;

// The shell's shared state and operations, under the shell's names.
using namespace shell::game_names;

// Game flow and waves.
extern int game_state;
extern int game_paused;
extern int wave_size;
extern int rock_count;
extern int ufo_active;
extern int ufo_timer;
extern int music_level;
extern int sfx_level;

// The zooming text of a wave bonus or of "Game Over".
extern std::string bonus_text;
extern float bonus_alpha;
extern float bonus_scale;
extern int bonus_depth;

// Objects and lists.
extern std::shared_ptr<player_tag> player;
extern std::shared_ptr<ufo_tag> ufo;
extern platform::TList<star_tag> star_list;
extern platform::TList<shot_tag> shot_list;
extern platform::TList<astro_tag> rock_list;
extern platform::TList<particle_tag> particle_list;

// Font, pictures and sounds (the UFO loop is the shell's snd_ufoloop).
extern platform::TImageFont font;
extern platform::TImage img_bkgr, img_ship, img_fire, img_star, img_frag, img_ufo;
extern platform::TImage img_planet, img_moon, img_rock, img_title, img_pointer;
extern platform::TSound snd_shoot, snd_astrohit, snd_stage, snd_bonus, snd_cloak, snd_thrust;

// Menu texts.
extern std::array<std::string, 5> menu_items;
extern std::string version_line;

}  // namespace rockburst
