// Names for the Windows virtual-key codes that KeyPressCount, IsKeyHeld and
// the scripted input take. The values are the Windows ones; a key the
// platform does not map never counts.
#pragma once

namespace platform {

enum Key : int {
    kKeyBackspace = 8,
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyPause = 19,
    kKeyCapsLock = 20,
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyInsert = 45,
    kKeyDelete = 46,
    kKey0 = 48,  // the digits run kKey0..kKey0 + 9
    kKeyA = 65,  // the letters run kKeyA..kKeyA + 25
    kKeyB = 66,
    kKeyC = 67,
    kKeyD = 68,
    kKeyE = 69,
    kKeyQ = 81,
    kKeyS = 83,
    kKeyW = 87,
    kKeyX = 88,
    kKeyZ = 90,
    kKeyPad0 = 96,  // the number pad runs kKeyPad0..kKeyPad0 + 9
    kKeyPadMultiply = 106,
    kKeyPadPlus = 107,
    kKeyPadMinus = 109,
    kKeyPadPeriod = 110,
    kKeyPadDivide = 111,
    kKeyF1 = 112,  // F1..F12 run kKeyF1..kKeyF1 + 11
    kKeyLeftShift = 160,
    kKeyRightShift = 161,
    kKeyLeftControl = 162,
    kKeyRightControl = 163,
    kKeyLeftAlt = 164,
    kKeyRightAlt = 165,
    // Punctuation, by the key's place on a US keyboard.
    kKeySemicolon = 186,
    kKeyEquals = 187,
    kKeyComma = 188,
    kKeyMinus = 189,
    kKeyPeriod = 190,
    kKeySlash = 191,
    kKeyGrave = 192,
    kKeyLeftBracket = 219,
    kKeyBackslash = 220,
    kKeyRightBracket = 221,
    kKeyApostrophe = 222,
};

// Mouse buttons of MouseClickCount and IsMouseButtonHeld.
enum MouseButton : int { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 3 };

}  // namespace platform
