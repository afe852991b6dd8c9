// Shared between the platform's own areas; not for the programs.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <string>

namespace platform::detail {

// sdl_start.cpp: starts SDL subsystems once each (the dummy drivers in test
// mode); any thread may call it, one start at a time.
void EnsureSdl(Uint32 subsystems);
// test_seams.cpp: testing::EnableTestMode was called.
bool TestMode();
// input.cpp: takes in pending SDL events and scripted input; counts a poll.
void PumpEvents();
// input.cpp: a frame was shown; polls soon after it never wait.
void FrameShown();

// display.cpp: whether a window made through SDL's video driver `driver`
// (null when SDL has none) is one to show the program in. Outside test mode
// SDL's off-screen drivers ("offscreen", "dummy", "evdev"), on which SDL
// falls back quietly where no window system answers, are refused, unless
// `named` (SDL_VIDEODRIVER: one driver or a comma-separated list, in any
// case) names the driver.
bool AcceptableVideoDriver(const char* driver, const char* named, bool test_mode);
// display.cpp: the window (null before OpenDisplay, or when none could be
// opened) and the mapping between window pixels and the 640x480 picture.
SDL_Window* Window();
void WindowToLogical(int wx, int wy, int& lx, int& ly);
void LogicalToWindow(int lx, int ly, int& wx, int& wy);

// audio.cpp: closes the sound device at the program's end, without waiting
// for one whose open has not returned (its thread closes it, if it ever
// opens). Sound used afterwards opens the device anew.
void ShutDownAudio();

// file.cpp: a regular file opened for reading as OpenFileForReading opens
// it (-1 for a missing one, anything else at the name, or an "incbin::"
// name), and the rest of such a file from its current offset, as
// ReadWholeFile reads it. The caller closes the file.
int OpenFileToRead(const std::string& path);
bool ReadOpenFile(int fd, std::string& bytes, std::size_t max_bytes);

// session.cpp: the program's handlers of SIGTERM, SIGINT and SIGHUP, which
// make a close request (InitPlatform); SIGPIPE ignored.
void InstallCloseSignals();
// session.cpp: once SDL's video may run on X11, a lost connection ends the
// program through WindowSystemLost. Called before SDL's video starts, and
// again after, so it is in place from the first connection.
void WatchWindowSystem();
// session.cpp: true once for each close signal that came since the last call.
bool TakeCloseSignal();
// session.cpp: the window system went away: says so, runs the program's
// save, ends the child processes and the program (exit code 1), touching
// the window system no more. A forked process of the program only ends.
[[noreturn]] void WindowSystemLost();
// session.cpp: EndProgram's own exit has saved; a loss from here on saves
// nothing more.
void ForgetSaveOnLostDisplay();

// Each area's state back to what a freshly started program finds, for
// testing::ResetPlatform.
void ResetApp();           // app.cpp
void ResetDisplay();       // display.cpp: closes the window, drops the back buffer
void ResetDrawState();     // draw.cpp
void ResetImageDefaults(); // image.cpp
void ResetFont();          // font.cpp
void ResetInput();         // input.cpp
void ResetPads();          // pad.cpp: detaches the test pads, forgets presses
void ResetFiles();         // file.cpp: forgets the pretended mount points and the full disk
void ResetSession();       // session.cpp: no signal came, no save set, the display not lost

// test_seams.cpp: PresentFrame calls OnFrame after showing a frame,
// PumpEvents calls OnPoll each time it takes in input. Both count, enforce
// the test limits and call the test's hooks.
void OnFrame();
void OnPoll();
// test_seams.cpp: OpenDisplay calls it once its window shows.
void OnWindowShown();

// The desktop's size where the system cannot tell it.
inline constexpr int kFallbackDesktopWidth = 1024;
inline constexpr int kFallbackDesktopHeight = 768;

// test_seams.cpp: test mode's window, which has no frame and no place of its
// own on a desktop: what GetWindowRect reports for it and for the desktop,
// where SetWindowPos last put it, and whether frames are also shown in the
// (dummy driver's) window. Back to these values with every
// testing::ResetPlatform.
struct TestWindow {
    int desktop_w = kFallbackDesktopWidth;
    int desktop_h = kFallbackDesktopHeight;
    int outer_w = 0;  // 0: the display's size
    int outer_h = 0;
    int x = 0;
    int y = 0;
    bool show_frames = false;
};
TestWindow& TestWindowSeam();

}  // namespace platform::detail
