// Display: one 640x480 CPU back buffer shown through an SDL window.
#pragma once
#include <string>
#include "platform/image.h"

namespace platform {

// depth 0: a window of width x height; otherwise full screen (the picture is
// scaled to the desktop with its aspect kept; the desktop's depth is used).
// flags 2: back buffer (always). Returns 1 on success. Without a window the
// player can see (no display set, no window system answering on it, or no
// window made there) it says so in one line on standard error, naming the
// display it tried and why it failed, and returns 0; SDL's off-screen
// drivers, to which SDL falls back quietly, count as no window, unless the
// user named one in SDL_VIDEODRIVER (a named driver is always taken). In
// test mode SDL's dummy driver is the window, and drawing goes on into the
// back buffer even where SDL has no video at all.
int OpenDisplay(int width, int height, int depth, int hertz, int flags);
// 1: wait for the vertical retrace where the display has it, else paced;
// -1: paced to 1000/60 ms. Pumps window events. The back buffer keeps the frame.
enum PresentMode : int { kPresentVSync = 1, kPresentPaced = -1 };
void PresentFrame(int sync);
int GetGraphicsWidth();
int GetGraphicsHeight();
void ClearBackBuffer();
void SetClearColour(int r, int g, int b);

// Window title, used by the display and by message boxes. May be set before
// the display opens.
void SetAppTitle(const std::string& title);
const std::string& AppTitle();

// In place of the Win32 window calls: a window handle is an opaque number,
// 0 when there is none. GetDesktopWindow's rectangle is (0, 0, w, h) of the
// desktop; GetWindowRect of the program's window is its outer rectangle,
// frame included.
using WindowHandle = long;
struct WindowRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
WindowHandle GetActiveWindow();
WindowHandle GetDesktopWindow();
WindowRect GetWindowRect(WindowHandle window);
// Moves the window's outer top-left corner to (x, y), keeping its size.
void SetWindowPos(WindowHandle window, int x, int y);
// The program's icon: the image registered with RegisterProgramIcon for the
// executable at `path` (every program carries exactly one).
TImage ExtractProgramIcon(const std::string& path);
void RegisterProgramIcon(const std::string& embedded_name);
void SetWindowIcon(WindowHandle window, const TImage& icon);

}  // namespace platform
