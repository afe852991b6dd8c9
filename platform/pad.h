// Game pads through SDL's game controller and joystick interfaces.
#pragma once

namespace platform {

// Pad buttons of PadButtonPressCount, IsPadButtonHeld and the scripted pads,
// named by where they sit on a game controller (the face buttons by compass
// point). A plain joystick that SDL does not know as a controller numbers its
// buttons itself: its button 0 counts as kPadSouth, and so on.
enum PadButton : int {
    kPadSouth = 0,
    kPadEast = 1,
    kPadWest = 2,
    kPadNorth = 3,
    kPadLeftShoulder = 4,
    kPadRightShoulder = 5,
    kPadBack = 6,
    kPadStart = 7,
    kPadLeftStick = 8,
    kPadRightStick = 9,
    kPadGuide = 10,
};

// Counts the pads anew at every call; pad numbers follow SDL's device order
// and are mapped anew whenever a device comes or goes.
int CountGamePads();
// -1.0 to 1.0; exactly -1.0 or 1.0 for a d-pad or a stick at full deflection
// (the d-pad wins over the stick), 0.0 for a pad number without a device.
float PadAxisX(int pad);
float PadAxisY(int pad);
// Presses of a button since the last call, which clears them; 0 for a button
// or pad number that does not exist.
int PadButtonPressCount(int button, int pad);
// 1 while the button is down; 0 for a button or pad number that does not exist.
int IsPadButtonHeld(int button, int pad);

}  // namespace platform
