// What Skyraid hands the common game shell (it draws no scan lines): the
// pad moves the menu pointer 6 pixels a frame, one music track that starts
// with the splash, the splash drawn over the game's playfield, the UFO's loop paused
// with the music only while the UFO flies, and the best score in the
// player's record. Header-only, so the shell's tests run this very
// configuration without linking the game; what only the game can do comes in
// as hooks.
#pragma once

#include <functional>
#include <vector>

#include "shell/shell.h"

namespace skyraid {

struct ShellHooks {
    std::function<void()> draw_playfield;  // the game's playfield, under the splash's logo
    std::function<bool()> ufo_flies;       // the UFO is on its way
    std::function<int&()> best_score;      // where the best score lives
};

inline shell::Config shell_config(ShellHooks hooks) {
    shell::Config c;
    c.pointer_step = 6;
    c.music_track_1 = "data\\zarvex.ogg";
    c.logo_start = [] { shell::play_music(); };
    c.logo_backdrop = std::move(hooks.draw_playfield);
    c.paused_channels = [flies = std::move(hooks.ufo_flies)] {
        std::vector<platform::TChannel> channels;
        if (flies && flies()) channels.push_back(shell::ufo_channel);
        return channels;
    };
    c.best_score = std::move(hooks.best_score);
    return c;
}

}  // namespace skyraid
