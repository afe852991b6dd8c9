// The shared state of the shell and the program's configuration.
#include "shell/shell.h"

namespace shell {

namespace {
Config g_config;
}  // namespace

void configure(const Config& config) { g_config = config; }
const Config& config() { return g_config; }

int mode_3d = 0;
int holo = 0;
int retro_fx = 0;
int windowed = 0;
int g_dpth = 0;
int gfx_depth = 0;
float gp_l = -1, gp_r = 1, gp_u = -1, gp_d = 1;
float gp1_l = -1, gp1_r = 1, gp1_u = -1, gp1_d = 1;
int menu_x = 0, menu_y = 0;
float music_volume = 1.0f;
float sfx_volume = 1.0f;
platform::TChannel music_channel;
platform::TChannel ufo_channel;
platform::TSound snd_ufoloop;
int hiscore = 0;
bool hiscore_unreadable = false;
bool mode_file_unreadable = false;
int quit_flag = 0;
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
}

}  // namespace shell
