// Skyraid's module-level globals: game flow, objects, lists, media, menu
// texts and the formation's shared values. Every Skyraid module reads and
// writes them by name.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/list.h"
#include "shell/game_names.h"

namespace skyraid {

class player_tag;
class blocker_tag;
class ufo_tag;
class star_tag;
class invader_tag;
class particle_tag;
class pshot_tag;
class ishot_tag;

// Game states.
inline constexpr int kStatePlay = 2;
inline constexpr int kStatePause = 3;
inline constexpr int kStateTitle = 4;
inline constexpr int kStateGameOver = 5;
inline constexpr int kStateCannonLost = 6;

inline constexpr int kStarCount = 60;
inline constexpr int kInvaderCount = 50;

// The shell's shared state and operations, under the shell's names.
using namespace shell::game_names;

// Game flow.
extern int game_state;
extern int music_level;
extern int sfx_level;

// The formation's step, speed and living count.
extern float inv_dx;
extern float inv_speed;
extern int inv_alive;
// The warp-in picture's zoom (the warp-in runs while below 1.0) and eye
// offset.
extern float warp_scale;
extern float warp_depth;

// Objects.
extern std::shared_ptr<player_tag> player;
extern std::shared_ptr<blocker_tag> blocker;
extern std::shared_ptr<ufo_tag> ufo;
extern std::array<std::shared_ptr<star_tag>, kStarCount> stars;
extern std::array<std::shared_ptr<invader_tag>, kInvaderCount> invaders;
extern platform::TList<particle_tag> particle_list;
extern platform::TList<pshot_tag> pshot_list;
extern platform::TList<ishot_tag> ishot_list;

// Font and pictures.
extern platform::TImageFont font;
extern platform::TImage img_bkdrop, img_title, img_title_text, img_sprites, img_shots, img_small;
extern platform::TImage img_shield, img_formation, img_strip, img_screen;

// Sound effects (the UFO's loop is the shell's snd_ufoloop).
extern platform::TSound snd_shoot, snd_warpin, snd_alienhit, snd_thud, snd_explode, snd_hiscore;
extern platform::TSound snd_ufohit, snd_blockhit, snd_rebirth;

// Menu texts.
extern std::array<std::string, 5> menu_items;
extern std::string version_line;

}  // namespace skyraid
