// Keyboard and mouse, polled. Keys are Windows virtual-key codes.
#pragma once
#include "platform/keys.h"

namespace platform {

int KeyPressCount(int key);
int IsKeyHeld(int key);
// The next character typed, in the order typed: a Latin-1 code 32 to 255,
// or 8 for Backspace and 13 for Enter (repeats too); 0 when none waits.
// Characters wait until taken (up to 256; more are dropped) and are dropped
// when the window becomes inactive or active again.
int NextTypedChar();
// Forgets key presses and held keys. Characters already typed stay, to be
// taken in order by NextTypedChar.
void ClearKeyStates();
int PointerX();
int PointerY();
int MouseClickCount(int button);  // 1 left, 2 right, 3 middle
int IsMouseButtonHeld(int button);
void ClearMouseStates();

}  // namespace platform
