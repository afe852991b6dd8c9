// Starting SDL's subsystems, shared by every area of the platform.
#include "platform/src/internal.h"

namespace platform::detail {

void EnsureSdl(Uint32 subsystems) {
    if (SDL_WasInit(subsystems) == subsystems) return;
    if (TestMode()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    SDL_InitSubSystem(subsystems);
}

}  // namespace platform::detail
