// The shared state of the shell and the program's configuration.
#include "shell/shell.h"
#include "shell/save_report.h"

namespace shell {

namespace {
Config g_config;
}  // namespace

void configure(const Config& config) { g_config = config; }
const Config& config() { return g_config; }

// Their start values are set by reset_state(), which every game's start-up
// runs first.
int mode_3d;
int holo;
int retro_fx;
int windowed;
int g_dpth;
int gfx_depth;
float gp_l, gp_r, gp_u, gp_d;
float gp1_l, gp1_r, gp1_u, gp1_d;
int menu_x, menu_y;
float music_volume;
float sfx_volume;
platform::TChannel music_channel;
platform::TChannel ufo_channel;
platform::TSound snd_ufoloop;
int hiscore;
bool hiscore_unreadable;
bool mode_file_unreadable;
int quit_flag;
std::shared_ptr<bndraw_tag> draw;

void reset_state() {
    mode_3d = holo = retro_fx = 0;
    windowed = g_dpth = gfx_depth = 0;
    gp_l = gp1_l = gp_u = gp1_u = -1;
    gp_r = gp1_r = gp_d = gp1_d = 1;
    menu_x = menu_y = 0;
    music_volume = sfx_volume = 1.0f;
    music_channel = platform::TChannel();
    ufo_channel = platform::TChannel();
    snd_ufoloop = platform::TSound();
    hiscore = 0;
    hiscore_unreadable = mode_file_unreadable = false;
    quit_flag = 0;
    draw.reset();
    forget_failed_saves();
}

}  // namespace shell
