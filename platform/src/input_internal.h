// Shared by the keyboard/mouse, pad and display areas of the platform.
#pragma once
#include <SDL.h>

namespace platform::detail {

// pad.cpp: starts the joystick and game controller subsystems once, with
// events taken also while the window is not focused.
void EnsurePads();
// pad.cpp: devices coming and going, button presses.
void HandlePadEvent(const SDL_Event& event);

}  // namespace platform::detail
