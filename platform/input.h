// Keyboard and mouse, polled. Keys are Windows virtual-key codes.
#pragma once
#include "platform/keys.h"

namespace platform {

int KeyPressCount(int key);
int IsKeyHeld(int key);
int NextTypedChar();
void ClearKeyStates();
int PointerX();
int PointerY();
int MouseClickCount(int button);  // 1 left, 2 right, 3 middle
int IsMouseButtonHeld(int button);
void ClearMouseStates();

}  // namespace platform
