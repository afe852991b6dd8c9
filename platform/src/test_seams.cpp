// Test mode, the frame and poll counters with their hooks and limits, and
// SDL start-up shared by every area.
#include <cstdlib>
#include <string>

#include "platform/src/internal.h"
#include "platform/src/prefetch.h"
#include "platform/testing.h"

namespace platform {
namespace {

struct Seams {
    bool test_mode = false;
    long frames = 0;
    long polls = 0;
    long max_frames = 0;  // 0: no limit
    long max_polls = 0;
    std::function<void(long)> frame_hook;
    std::function<void(long)> poll_hook;
    bool in_poll_hook = false;
};

Seams& S() {
    static Seams s;
    return s;
}

}  // namespace

namespace testing {

void EnableTestMode() {
    S().test_mode = true;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
bool InTestMode() { return S().test_mode; }

void ResetPlatform() {
    detail::ResetPads();
    detail::ResetDisplay();
    detail::ResetDrawState();
    detail::ResetImageDefaults();
    detail::ResetFont();
    detail::ResetInput();
    detail::ResetFiles();
    detail::ResetApp();
    ClearSoundLog();
    HoldSoundDecoders(false);
    detail::ResetPrefetch();
    S() = Seams{};
}

void SetFrameHook(std::function<void(long)> hook) { S().frame_hook = std::move(hook); }
long FrameCount() { return S().frames; }
void SetPollHook(std::function<void(long)> hook) { S().poll_hook = std::move(hook); }
long PollCount() { return S().polls; }
void SetLimits(long max_frames, long max_polls) {
    S().max_frames = max_frames;
    S().max_polls = max_polls;
}

}  // namespace testing

namespace detail {

bool TestMode() { return S().test_mode; }

void EnsureSdl(Uint32 subsystems) {
    if (SDL_WasInit(subsystems) == subsystems) return;
    if (S().test_mode) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    SDL_InitSubSystem(subsystems);
}

void OnFrame() {
    Seams& s = S();
    ++s.frames;
    if (s.max_frames > 0 && s.frames > s.max_frames) {
        throw testing::LimitExceeded("frame limit of " + std::to_string(s.max_frames) + " passed");
    }
    if (s.frame_hook) s.frame_hook(s.frames);
}

void OnPoll() {
    Seams& s = S();
    ++s.polls;
    if (s.max_polls > 0 && s.polls > s.max_polls) {
        throw testing::LimitExceeded("poll limit of " + std::to_string(s.max_polls) + " passed");
    }
    // A hook that itself asks for input must not recurse into itself.
    if (s.poll_hook && !s.in_poll_hook) {
        s.in_poll_hook = true;
        try {
            s.poll_hook(s.polls);
        } catch (...) {
            s.in_poll_hook = false;
            throw;
        }
        s.in_poll_hook = false;
    }
}

}  // namespace detail
}  // namespace platform
