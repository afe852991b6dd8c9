// A weak stand-in for the input area's event pump, so presenting works
// before input.cpp lands; the real definition replaces it. Remove then.
#include <SDL.h>

#include "platform/src/internal.h"

namespace platform::detail {

__attribute__((weak)) void PumpEvents() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
    OnPoll();
}

}  // namespace platform::detail
