// Window centring and the window icon. Built into the games and the
// front-end; the front-end places its window with other divisors.
#pragma once
#include <string>

#include "platform/display.h"

namespace shell {

// What of the desktop's free room (its width and height less the window's)
// goes left of and above the window: the room divided by these, truncated
// toward zero.
struct Centring {
    float x_divisor = 2.0f;
    float y_divisor = 2.0f;
};
// The games: a little right of the middle.
inline constexpr Centring kGameCentring{1.9f, 2.0f};
// The front-end: above the middle.
inline constexpr Centring kFrontEndCentring{2.0f, 3.5f};

// Where a window of the given outer rectangle goes on the desktop. The
// desktop's right and bottom serve as its width and height; a window larger
// than the desktop gets a negative place.
struct WindowPlace {
    int x = 0;
    int y = 0;
};
WindowPlace centred_place(const platform::WindowRect& desktop, const platform::WindowRect& window, Centring centring);

// Moves the window to its centred place on the desktop, keeping its size.
int center_window(platform::WindowHandle window, Centring centring);
// Gives the window the icon of the program file at `path`.
int set_window_icon(const std::string& path, platform::WindowHandle window);

}  // namespace shell
