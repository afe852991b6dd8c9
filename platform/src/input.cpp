// Keyboard, mouse and window events: SDL events (and a test's scripted input)
// are taken in by every query, turned into press counts, held states, typed
// characters and the pointer position.
#include "platform/input.h"

#include <array>
#include <deque>

#include "platform/app.h"
#include "platform/src/input_internal.h"
#include "platform/src/internal.h"
#include "platform/testing.h"

namespace platform {
namespace {

constexpr int kKeys = 256;
constexpr int kButtons = 4;  // 1 left, 2 right, 3 middle

// Windows virtual-key codes by SDL scancode.
int VirtualKeyOf(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return kKeyA + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return kKey0 + 1 + (sc - SDL_SCANCODE_1);
    if (sc == SDL_SCANCODE_0) return kKey0;
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return kKeyF1 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return kKeyPad0 + 1 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
        case SDL_SCANCODE_BACKSPACE: return kKeyBackspace;
        case SDL_SCANCODE_TAB: return kKeyTab;
        case SDL_SCANCODE_RETURN: return kKeyEnter;
        case SDL_SCANCODE_KP_ENTER: return kKeyEnter;
        case SDL_SCANCODE_PAUSE: return kKeyPause;
        case SDL_SCANCODE_CAPSLOCK: return kKeyCapsLock;
        case SDL_SCANCODE_ESCAPE: return kKeyEscape;
        case SDL_SCANCODE_SPACE: return kKeySpace;
        case SDL_SCANCODE_PAGEUP: return kKeyPageUp;
        case SDL_SCANCODE_PAGEDOWN: return kKeyPageDown;
        case SDL_SCANCODE_END: return kKeyEnd;
        case SDL_SCANCODE_HOME: return kKeyHome;
        case SDL_SCANCODE_LEFT: return kKeyLeft;
        case SDL_SCANCODE_UP: return kKeyUp;
        case SDL_SCANCODE_RIGHT: return kKeyRight;
        case SDL_SCANCODE_DOWN: return kKeyDown;
        case SDL_SCANCODE_INSERT: return kKeyInsert;
        case SDL_SCANCODE_DELETE: return kKeyDelete;
        case SDL_SCANCODE_KP_0: return kKeyPad0;
        case SDL_SCANCODE_KP_MULTIPLY: return kKeyPadMultiply;
        case SDL_SCANCODE_KP_PLUS: return kKeyPadPlus;
        case SDL_SCANCODE_KP_MINUS: return kKeyPadMinus;
        case SDL_SCANCODE_KP_PERIOD: return kKeyPadPeriod;
        case SDL_SCANCODE_KP_DIVIDE: return kKeyPadDivide;
        case SDL_SCANCODE_LSHIFT: return kKeyLeftShift;
        case SDL_SCANCODE_RSHIFT: return kKeyRightShift;
        case SDL_SCANCODE_LCTRL: return kKeyLeftControl;
        case SDL_SCANCODE_RCTRL: return kKeyRightControl;
        case SDL_SCANCODE_LALT: return kKeyLeftAlt;
        case SDL_SCANCODE_RALT: return kKeyRightAlt;
        case SDL_SCANCODE_SEMICOLON: return kKeySemicolon;
        case SDL_SCANCODE_EQUALS: return kKeyEquals;
        case SDL_SCANCODE_COMMA: return kKeyComma;
        case SDL_SCANCODE_MINUS: return kKeyMinus;
        case SDL_SCANCODE_PERIOD: return kKeyPeriod;
        case SDL_SCANCODE_SLASH: return kKeySlash;
        case SDL_SCANCODE_GRAVE: return kKeyGrave;
        case SDL_SCANCODE_LEFTBRACKET: return kKeyLeftBracket;
        case SDL_SCANCODE_BACKSLASH: return kKeyBackslash;
        case SDL_SCANCODE_RIGHTBRACKET: return kKeyRightBracket;
        case SDL_SCANCODE_APOSTROPHE: return kKeyApostrophe;
        default: return 0;
    }
}

// Input a test scripts, applied at the next poll in the order given.
struct Scripted {
    enum Kind { kKeyPress, kKeyRelease, kChar, kMove, kMousePress, kMouseRelease, kFocus, kClose } kind;
    int a = 0;
    int b = 0;
};

struct InputState {
    std::array<int, kKeys> key_counts{};
    std::array<bool, kKeys> key_held{};
    std::deque<int> typed;
    std::array<int, kButtons> mouse_counts{};
    std::array<bool, kButtons> mouse_held{};
    int pointer_x = 0;
    int pointer_y = 0;
    bool warp_pending = false;  // the motion event of our own warp is skipped
    int warp_wx = 0;
    int warp_wy = 0;
    bool suspended = false;
    bool close_requested = false;
    bool text_input_started = false;
    int cursor_wanted = -1;  // SetMouseVisible's wish, applied once video runs
    int cursor_shown = -1;
    std::deque<Scripted> script;
    Uint64 last_frame_ms = 0;  // when a frame was last shown
    int polls_since_frame = 0;
};

// A program that asks for input over and over without showing a frame (while
// its window is inactive, or until buttons are let go) would spin a core.
// Once no frame has been shown for a while and many polls, each poll first
// waits up to kIdleWaitMs for input to arrive; input that comes ends the wait
// at once. A frame's own polls, and start-up's, never wait.
constexpr Uint64 kIdleAfterMs = 50;
constexpr int kIdleAfterPolls = 200;
constexpr int kIdleWaitMs = 1;

InputState& I() {
    static InputState s;
    return s;
}

// Characters typed and not yet taken are kept up to this many; further ones
// are dropped until some are taken, as a keyboard buffer does.
constexpr std::size_t kMaxTypedChars = 256;

void Type(int c) {
    InputState& s = I();
    if (s.typed.size() < kMaxTypedChars) s.typed.push_back(c);
}

void ClearKeys() {
    InputState& s = I();
    s.key_counts.fill(0);
    s.key_held.fill(false);
}

void ClearMouse() {
    InputState& s = I();
    s.mouse_counts.fill(0);
    s.mouse_held.fill(false);
}

void KeyDown(int vk, bool repeat) {
    InputState& s = I();
    if (vk <= 0 || vk >= kKeys) return;
    if (!repeat) {
        if (!s.key_held[vk]) ++s.key_counts[vk];
        s.key_held[vk] = true;
    }
    // Backspace and Enter reach the typed characters from the keys, repeats too.
    if (vk == kKeyBackspace || vk == kKeyEnter) Type(vk);
}

void KeyUp(int vk) {
    if (vk > 0 && vk < kKeys) I().key_held[vk] = false;
}

void MouseDown(int button) {
    if (button < 1 || button >= kButtons) return;
    ++I().mouse_counts[button];
    I().mouse_held[button] = true;
}

void MouseUp(int button) {
    if (button >= 1 && button < kButtons) I().mouse_held[button] = false;
}

// SDL numbers the middle button 2 and the right 3.
int ButtonOf(Uint8 sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT: return kMouseLeft;
        case SDL_BUTTON_RIGHT: return kMouseRight;
        case SDL_BUTTON_MIDDLE: return kMouseMiddle;
        default: return 0;
    }
}

void SetActive(bool active) {
    InputState& s = I();
    if (s.suspended == !active) return;
    s.suspended = !active;
    ClearKeys();
    s.typed.clear();
    ClearMouse();
}

// Typed text arrives as UTF-8; characters 32 to 255 are kept as Latin-1 codes.
void TakeText(const char* text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        unsigned cp;
        int extra;
        if (*p < 0x80) {
            cp = *p;
            extra = 0;
        } else if ((*p & 0xE0) == 0xC0) {
            cp = *p & 0x1F;
            extra = 1;
        } else if ((*p & 0xF0) == 0xE0) {
            cp = *p & 0x0F;
            extra = 2;
        } else if ((*p & 0xF8) == 0xF0) {
            cp = *p & 0x07;
            extra = 3;
        } else {
            ++p;
            continue;
        }
        ++p;
        bool ok = true;
        for (int k = 0; k < extra; ++k) {
            if ((*p & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (*p & 0x3F);
            ++p;
        }
        if (ok && cp >= 32 && cp <= 255 && cp != 127) Type(static_cast<int>(cp));
    }
}

void Handle(const SDL_Event& e) {
    InputState& s = I();
    switch (e.type) {
        case SDL_KEYDOWN:
            KeyDown(VirtualKeyOf(e.key.keysym.scancode), e.key.repeat != 0);
            break;
        case SDL_KEYUP:
            KeyUp(VirtualKeyOf(e.key.keysym.scancode));
            break;
        case SDL_TEXTINPUT:
            TakeText(e.text.text);
            break;
        case SDL_MOUSEMOTION: {
            // The event's own coordinates may already be rescaled by SDL's
            // renderer; the mouse state holds plain window coordinates.
            int wx = 0, wy = 0;
            SDL_GetMouseState(&wx, &wy);
            if (s.warp_pending && wx == s.warp_wx && wy == s.warp_wy) {
                s.warp_pending = false;  // keep the position MoveMouse set
            } else {
                s.warp_pending = false;
                detail::WindowToLogical(wx, wy, s.pointer_x, s.pointer_y);
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            MouseDown(ButtonOf(e.button.button));
            break;
        case SDL_MOUSEBUTTONUP:
            MouseUp(ButtonOf(e.button.button));
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetActive(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetActive(false);
            break;
        case SDL_QUIT:
            s.close_requested = true;
            break;
        default:
            detail::HandlePadEvent(e);
            break;
    }
}

void Apply(const Scripted& c) {
    InputState& s = I();
    switch (c.kind) {
        case Scripted::kKeyPress: KeyDown(c.a, false); break;
        case Scripted::kKeyRelease: KeyUp(c.a); break;
        case Scripted::kChar: Type(c.a); break;
        case Scripted::kMove:
            s.pointer_x = c.a;
            s.pointer_y = c.b;
            break;
        case Scripted::kMousePress: MouseDown(c.a); break;
        case Scripted::kMouseRelease: MouseUp(c.a); break;
        case Scripted::kFocus: SetActive(c.a != 0); break;
        case Scripted::kClose: s.close_requested = true; break;
    }
}

}  // namespace

namespace detail {

void ResetInput() { I() = InputState{}; }

void PumpEvents() {
    // The test's poll hook runs first, so input it scripts is seen by this poll.
    OnPoll();
    EnsureSdl(SDL_INIT_EVENTS);
    EnsurePads();
    InputState& s = I();
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (!s.text_input_started) {
            SDL_StartTextInput();
            s.text_input_started = true;
        }
        if (s.cursor_wanted != s.cursor_shown) {
            SDL_ShowCursor(s.cursor_wanted ? SDL_ENABLE : SDL_DISABLE);
            s.cursor_shown = s.cursor_wanted;
        }
    }
    if (!TestMode() && ++s.polls_since_frame > kIdleAfterPolls && SDL_WasInit(SDL_INIT_VIDEO) &&
        SDL_GetTicks64() - s.last_frame_ms > kIdleAfterMs) {
        SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    if (TakeCloseSignal()) s.close_requested = true;
    while (!s.script.empty()) {
        Scripted c = s.script.front();
        s.script.pop_front();
        Apply(c);
    }
}

void FrameShown() {
    I().last_frame_ms = SDL_GetTicks64();
    I().polls_since_frame = 0;
}

}  // namespace detail

int KeyPressCount(int key) {
    detail::PumpEvents();
    if (key <= 0 || key >= kKeys) return 0;
    int n = I().key_counts[key];
    I().key_counts[key] = 0;
    return n;
}

int IsKeyHeld(int key) {
    detail::PumpEvents();
    return (key > 0 && key < kKeys && I().key_held[key]) ? 1 : 0;
}

int NextTypedChar() {
    detail::PumpEvents();
    auto& q = I().typed;
    if (q.empty()) return 0;
    int c = q.front();
    q.pop_front();
    return c;
}

void ClearKeyStates() { ClearKeys(); }

int PointerX() {
    detail::PumpEvents();
    return I().pointer_x;
}

int PointerY() {
    detail::PumpEvents();
    return I().pointer_y;
}

int MouseClickCount(int button) {
    detail::PumpEvents();
    if (button < 1 || button >= kButtons) return 0;
    int n = I().mouse_counts[button];
    I().mouse_counts[button] = 0;
    return n;
}

int IsMouseButtonHeld(int button) {
    detail::PumpEvents();
    return (button >= 1 && button < kButtons && I().mouse_held[button]) ? 1 : 0;
}

void ClearMouseStates() { ClearMouse(); }

void DropPendingPresses() {
    detail::PumpEvents();
    I().key_counts.fill(0);
    I().mouse_counts.fill(0);
}

int IsAppSuspended() {
    detail::PumpEvents();
    return I().suspended ? 1 : 0;
}

int CloseRequested() {
    detail::PumpEvents();
    if (!I().close_requested) return 0;
    I().close_requested = false;
    return 1;
}

int IsClosePending() {
    detail::PumpEvents();
    return I().close_requested ? 1 : 0;
}

void TSystemDriver::MoveMouse(int x, int y) {
    InputState& s = I();
    s.pointer_x = x;
    s.pointer_y = y;
    if (SDL_Window* w = detail::Window()) {
        detail::LogicalToWindow(x, y, s.warp_wx, s.warp_wy);
        s.warp_pending = true;
        SDL_WarpMouseInWindow(w, s.warp_wx, s.warp_wy);
    }
}

void TSystemDriver::SetMouseVisible(int visible) {
    InputState& s = I();
    s.cursor_wanted = visible ? 1 : 0;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        s.cursor_shown = s.cursor_wanted;
    }
}

namespace testing {

void PressKey(int vk) { I().script.push_back({Scripted::kKeyPress, vk}); }
void ReleaseKey(int vk) { I().script.push_back({Scripted::kKeyRelease, vk}); }
void TapKey(int vk) {
    PressKey(vk);
    ReleaseKey(vk);
}
void TypeChar(int code) { I().script.push_back({Scripted::kChar, code}); }
void MoveMouseTo(int x, int y) { I().script.push_back({Scripted::kMove, x, y}); }
void PressMouse(int button) { I().script.push_back({Scripted::kMousePress, button}); }
void ReleaseMouse(int button) { I().script.push_back({Scripted::kMouseRelease, button}); }
void ClickMouse(int button) {
    PressMouse(button);
    ReleaseMouse(button);
}
void SetFocus(bool active) { I().script.push_back({Scripted::kFocus, active ? 1 : 0}); }
void RequestClose() { I().script.push_back({Scripted::kClose}); }

}  // namespace testing
}  // namespace platform
