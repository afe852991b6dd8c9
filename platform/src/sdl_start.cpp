// Starting SDL's subsystems, shared by every area of the platform.
#include <atomic>
#include <mutex>

#include "platform/src/internal.h"

namespace platform::detail {
namespace {

// SDL's start-up of a subsystem is not safe on two threads at once, and the
// audio device is opened on a thread of its own (audio.cpp): every start
// goes through this lock. A subsystem once started is known here without
// asking SDL, so the program's thread never waits for the lock, nor reads
// SDL's counts while the other thread writes them, for one that runs.
std::mutex starting;
std::atomic<Uint32> running{0};

}  // namespace

void EnsureSdl(Uint32 subsystems) {
    if ((running.load(std::memory_order_acquire) & subsystems) == subsystems) return;
    std::lock_guard<std::mutex> lock(starting);
    if (SDL_WasInit(subsystems) != subsystems) {
        if (TestMode()) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        }
        // The program's own close signals (InitPlatform), not SDL's.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (subsystems & SDL_INIT_VIDEO) WatchWindowSystem();
        SDL_InitSubSystem(subsystems);
        if (subsystems & SDL_INIT_VIDEO) WatchWindowSystem();
    }
    running.fetch_or(SDL_WasInit(subsystems), std::memory_order_release);
}

}  // namespace platform::detail
