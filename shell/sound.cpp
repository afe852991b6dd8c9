// Sound effects, looped music and the pause while the window is inactive.
#include "platform/platform.h"
#include "shell/shell.h"

namespace SHELL_NAMESPACE {

int play_sfx(const platform::TSound& sound) {
    // TODO(crawlex-core)
    (void)sound;
    return 0;
}

int play_music(int track) {
    // TODO(crawlex-core)
    (void)track;
    return 0;
}

int pause_when_suspended() {
    // TODO(crawlex-core)
    return 0;
}

}  // namespace SHELL_NAMESPACE
