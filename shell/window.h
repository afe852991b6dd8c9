// Window centring and the window icon. Built into the games and the
// front-end; the front-end places its window with other divisors.
#pragma once
#include <string>

#include "platform/display.h"

namespace shell {

// Where a window of the given outer rectangle goes on the desktop: the games
// put it a little right of the middle (x divisor 1.9), the front-end above
// the middle (y divisor 3.5).
struct WindowPlace {
    int x = 0;
    int y = 0;
};
WindowPlace centred_place(const platform::WindowRect& desktop, const platform::WindowRect& window, bool frontend);

// Moves the window near the middle of the desktop, keeping its size, with
// the divisors of the configuration.
int center_window(platform::WindowHandle window);
// Gives the window the icon of the program file at `path`.
int set_window_icon(const std::string& path, platform::WindowHandle window);

}  // namespace shell
