// Test mode, the frame and poll counters with their hooks and limits, and
// test mode's window.
#include <cstdlib>
#include <string>

#include "platform/src/internal.h"
#include "platform/src/prefetch.h"
#include "platform/testing.h"

namespace platform {
namespace {

// One instance holds all of test mode's state; ResetPlatform replaces it with a default-built one,
// so each field's default here is also its value after a reset.
struct Seams {
    bool test_mode = false;
    long frames = 0;
    long polls = 0;
    // For both limits, 0 or a negative value means no limit, because OnFrame and OnPoll check a
    // limit only when it is above 0.
    long max_frames = 0;  // 0: no limit
    long max_polls = 0;
    std::function<void(long)> frame_hook;
    std::function<void(long)> poll_hook;
    std::function<void()> window_shown_hook;
    // Set only while the poll hook runs, so that a poll made from inside the hook counts and
    // advances the clock but does not call the hook again.
    bool in_poll_hook = false;
    int clock_per_poll = 0;
    detail::TestWindow window;
};

Seams& S() {
    static Seams s;
    return s;
}

}  // namespace

namespace testing {

void EnableTestMode() {
    S().test_mode = true;
    // The third argument 1 overwrites any driver already named in the environment, so SDL starts
    // its dummy drivers even on a desktop.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
bool InTestMode() { return S().test_mode; }

// The Seams are replaced last, so every reset above still runs with test mode on.
void ResetPlatform() {
    detail::ResetPads();
    detail::ResetDisplay();
    detail::ResetDrawState();
    detail::ResetImageDefaults();
    detail::ResetFont();
    detail::ResetInput();
    detail::ResetFiles();
    detail::ResetApp();
    detail::ResetSession();
    ClearSoundLog();
    HoldSoundDecoders(false);
    HoldAudioDeviceOpen(false);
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

void SetClockPerPoll(int ms) { S().clock_per_poll = ms; }

void SetDesktopSize(int width, int height) {
    S().window.desktop_w = width;
    S().window.desktop_h = height;
}

void SetWindowOuterSize(int width, int height) {
    S().window.outer_w = width;
    S().window.outer_h = height;
}

void LastWindowPos(int& x, int& y) {
    x = S().window.x;
    y = S().window.y;
}

void ShowFramesInWindow(bool show) { S().window.show_frames = show; }

void SetWindowShownHook(std::function<void()> hook) { S().window_shown_hook = std::move(hook); }

}  // namespace testing

namespace detail {

bool TestMode() { return S().test_mode; }

TestWindow& TestWindowSeam() { return S().window; }

void OnWindowShown() {
    if (S().window_shown_hook) S().window_shown_hook();
}

void OnFrame() {
    Seams& s = S();
    ++s.frames;
    // With a limit of 3, frames 1 to 3 pass and the fourth call throws before the hook runs, so
    // the hook never sees a frame beyond the limit.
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
    // The clock moves before the hook runs, so the hook already sees the time of this poll.
    if (s.clock_per_poll != 0) testing::AdvanceClock(s.clock_per_poll);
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
