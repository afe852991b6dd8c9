/*
 * Looks up the menus' value labels and steps the volume and 3D-mode options; stepping the 3D mode
 * also applies its eye colours.
 */
#include "shell/menu.h"

#include "platform/text.h"
#include "shell/bndraw.h"
#include "shell/shell.h"

namespace shell {

std::string label(std::span<const std::string> labels, int index, Unlabelled unlabelled) {
    if (index >= 0 && static_cast<std::size_t>(index) < labels.size()) return labels[static_cast<std::size_t>(index)];
    if (unlabelled == Unlabelled::FirstLabel) return labels.empty() ? std::string() : labels.front();
    return platform::StringFromInt(index);
}

void step_volume(int& level, float& volume) {
    level += 1;
    volume += 0.1f;
    if (level > 10) {
        level = 0;
        volume = 0.0f;
    }
}

void step_mode_3d() {
    mode_3d += 1;
    if (mode_3d > 4 || mode_3d < 0) mode_3d = 0;
    // Action 0 neither reads nor writes the file; it only gives draw the eye colours of modes 1 to
    // 4.
    load_save_3d_mode(0);
}

}  // namespace shell
