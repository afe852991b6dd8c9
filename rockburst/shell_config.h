// What Rockburst hands the common game shell: scan lines while 3D is off,
// the pad moves the menu pointer 6 pixels a frame, a title and a play track,
// the splash drawn over the game's backdrop with scan lines in grey 10, the
// UFO's loop paused with the music while the window is inactive, and the
// best score in the player's record. Header-only, so the shell's tests run
// this very configuration without linking the game; what only the game can
// do comes in as hooks.
#pragma once

#include <functional>
#include <vector>

#include "shell/shell.h"

namespace rockburst {

struct ShellHooks {
    std::function<void()> draw_backdrop;  // the game's backdrop, under the splash's logo
    std::function<int&()> best_score;     // where the best score lives
};

inline shell::Config shell_config(ShellHooks hooks) {
    shell::Config c;
    c.scan_lines = shell::ScanLines::WhenNo3D;
    c.pointer_step = 6;
    c.music_track_1 = "data\\t_track.ogg";
    c.music_track_2 = "data\\p_track.ogg";
    c.logo_backdrop = [backdrop = std::move(hooks.draw_backdrop)] {
        if (backdrop) backdrop();
        shell::draw_scan_lines(10);
    };
    c.paused_channels = [] { return std::vector<platform::TChannel>{shell::ufo_channel}; };
    c.best_score = std::move(hooks.best_score);
    return c;
}

}  // namespace rockburst
