// What Crawlex hands the common game shell: the 3D-mode file holds the eye
// offset before the mode, scan lines follow the "Retro line FX" option, the
// pad moves the menu pointer 4 pixels a frame, one music track. Header-only,
// so the shell's tests run this very configuration without linking the game.
#pragma once

#include "shell/shell.h"

namespace crawlex {

inline shell::Config shell_config() {
    shell::Config c;
    c.holo_in_mode_file = true;
    c.scan_lines = shell::ScanLines::RetroOption;
    c.pointer_step = 4;
    c.music_track_1 = "data\\crawlem.ogg";
    return c;
}

}  // namespace crawlex
