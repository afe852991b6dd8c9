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
// Drops the presses of keys and mouse buttons counted so far and keeps what
// is held: a program that has acted on one press calls it so that the other
// presses of the same moment do nothing later, while a key or button still
// held goes on counting as held. Input that has arrived is taken in first,
// so a press made just before the call is dropped too. A key or button held
// through the call is not counted again: only its next press counts; one
// pressed and let go before the call is neither counted nor held. Typed
// characters, the pointer, pad buttons and a close request are left alone.
void DropPendingPresses();

}  // namespace platform
