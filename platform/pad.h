// Game pads through SDL's game controller and joystick interfaces.
#pragma once

namespace platform {

int CountGamePads();
float PadAxisX(int pad);
float PadAxisY(int pad);
// Buttons: 0 south, 1 east, 2 west, 3 north, 4 left shoulder, 5 right
// shoulder, 6 back, 7 start.
int PadButtonPressCount(int button, int pad);
int IsPadButtonHeld(int button, int pad);

}  // namespace platform
