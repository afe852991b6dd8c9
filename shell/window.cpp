/*
 * Places windows on the desktop and sets their icon: center_window reads the desktop's and the
 * window's outer rectangles, centred_place turns them into a spot by the Centring divisors, and
 * the window is moved there.
 */
#include "shell/window.h"

#include "platform/text.h"

namespace shell {

using namespace platform;

WindowPlace centred_place(const WindowRect& desktop, const WindowRect& window, Centring centring) {
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // For example, with desktop right 1920, window width 640 and x_divisor 1.9, (1920 - 640) / 1.9
    // = 673.7, so x = 673.
    return {TruncateToInt(static_cast<float>(desktop.right - width) / centring.x_divisor),
            TruncateToInt(static_cast<float>(desktop.bottom - height) / centring.y_divisor)};
}

int center_window(WindowHandle window, Centring centring) {
    const WindowPlace p = centred_place(GetWindowRect(GetDesktopWindow()), GetWindowRect(window), centring);
    SetWindowPos(window, p.x, p.y);
    return 0;
}

int set_window_icon(const std::string& path, WindowHandle window) {
    SetWindowIcon(window, ExtractProgramIcon(path));
    return 0;
}

}  // namespace shell
