// Keyboard, mouse, focus and close requests, through scripted input and
// through real SDL events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

#include <vector>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/pad.h"
#include "platform/src/internal.h"
#include "platform/testing.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

class Input : public ::testing::Test {
protected:
    void SetUp() override {
        pt::EnableTestMode();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
};

void PushKey(SDL_Scancode sc, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = sc;
    SDL_PushEvent(&e);
}

void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
}

void PushMouseButton(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

}  // namespace

TEST_F(Input, PressesCountOnceUntilReadAndHeldKeysDoNotRepeat) {
    pt::TapKey(32);
    pt::TapKey(32);
    EXPECT_EQ(KeyPressCount(32), 2);
    EXPECT_EQ(KeyPressCount(32), 0);

    pt::PressKey(37);
    EXPECT_EQ(IsKeyHeld(37), 1);
    EXPECT_EQ(KeyPressCount(37), 1);
    PushKey(SDL_SCANCODE_LEFT, true, true);  // the system's auto-repeat
    EXPECT_EQ(KeyPressCount(37), 0);
    EXPECT_EQ(IsKeyHeld(37), 1);
    pt::ReleaseKey(37);
    EXPECT_EQ(IsKeyHeld(37), 0);

    // Mouse buttons and codes outside the table never reach the keys.
    pt::ClickMouse(1);
    EXPECT_EQ(KeyPressCount(1), 0);
    EXPECT_EQ(KeyPressCount(0), 0);
    EXPECT_EQ(KeyPressCount(-5), 0);
    EXPECT_EQ(KeyPressCount(1000), 0);
}

TEST_F(Input, ScancodesMapToWindowsKeyCodes) {
    struct Case {
        SDL_Scancode sc;
        int vk;
    };
    const std::vector<Case> cases = {
        {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_ESCAPE, 27},
        {SDL_SCANCODE_SPACE, 32},    {SDL_SCANCODE_LEFT, 37},   {SDL_SCANCODE_UP, 38},
        {SDL_SCANCODE_RIGHT, 39},    {SDL_SCANCODE_DOWN, 40},   {SDL_SCANCODE_0, 48},
        {SDL_SCANCODE_1, 49},        {SDL_SCANCODE_9, 57},      {SDL_SCANCODE_A, 65},
        {SDL_SCANCODE_P, 80},        {SDL_SCANCODE_Z, 90},      {SDL_SCANCODE_F1, 112},
        {SDL_SCANCODE_F12, 123},     {SDL_SCANCODE_LSHIFT, 160}, {SDL_SCANCODE_RSHIFT, 161},
        {SDL_SCANCODE_LCTRL, 162},   {SDL_SCANCODE_RCTRL, 163}, {SDL_SCANCODE_LALT, 164},
        {SDL_SCANCODE_RALT, 165},
        // The number pad and punctuation, by the key's place.
        {SDL_SCANCODE_KP_0, 96},     {SDL_SCANCODE_KP_1, 97},   {SDL_SCANCODE_KP_9, 105},
        {SDL_SCANCODE_KP_ENTER, 13}, {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_DIVIDE, 111},
        {SDL_SCANCODE_SEMICOLON, 186}, {SDL_SCANCODE_COMMA, 188}, {SDL_SCANCODE_APOSTROPHE, 222},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vk);
        PushKey(c.sc, true);
        EXPECT_EQ(IsKeyHeld(c.vk), 1);
        PushKey(c.sc, false);
        EXPECT_EQ(IsKeyHeld(c.vk), 0);
        EXPECT_EQ(KeyPressCount(c.vk), 1);
    }
    while (NextTypedChar() != 0) {
    }
}

// Callers test "Space, else Escape, else pad button" and stop at the first
// press found: the presses not read stay pending into the next frame.
TEST_F(Input, UnreadPressesStayPendingForTheNextChain) {
    int pad = pt::AttachPad();
    ASSERT_GE(pad, 0);
    pt::TapKey(32);
    pt::TapKey(27);
    pt::SetPadButton(pad, kPadWest, true);
    auto chain = [&] {
        if (KeyPressCount(32)) return 32;
        if (KeyPressCount(27)) return 27;
        if (PadButtonPressCount(kPadWest, pad)) return 2;
        return 0;
    };
    EXPECT_EQ(chain(), 32);
    EXPECT_EQ(chain(), 27);
    EXPECT_EQ(chain(), 2);
    EXPECT_EQ(chain(), 0);
}

TEST_F(Input, TypedCharactersIncludeBackspaceAndEnterWithRepeats) {
    pt::TypeChar('a');
    pt::TapKey(8);
    pt::TypeChar('B');
    pt::TapKey(13);
    std::vector<int> got;
    for (int c = NextTypedChar(); c != 0; c = NextTypedChar()) got.push_back(c);
    EXPECT_EQ(got, (std::vector<int>{'a', 8, 'B', 13}));

    // Real events: UTF-8 text becomes Latin-1 codes, others are dropped;
    // a held Backspace repeats as typed characters but counts one press.
    PushText("\xc3\xa9\xe2\x82\xacx");  // é € x
    PushKey(SDL_SCANCODE_BACKSPACE, true);
    PushKey(SDL_SCANCODE_BACKSPACE, true, true);
    PushKey(SDL_SCANCODE_BACKSPACE, false);
    got.clear();
    for (int c = NextTypedChar(); c != 0; c = NextTypedChar()) got.push_back(c);
    EXPECT_EQ(got, (std::vector<int>{0xE9, 'x', 8, 8}));
    EXPECT_EQ(KeyPressCount(8), 2);  // one scripted tap, one real press

    // Clearing the key states keeps what was typed and not yet taken.
    pt::TypeChar('q');
    pt::TypeChar('r');
    pt::PressKey(65);
    EXPECT_EQ(IsKeyHeld(65), 1);
    EXPECT_EQ(NextTypedChar(), 'q');
    ClearKeyStates();
    EXPECT_EQ(IsKeyHeld(65), 0);
    EXPECT_EQ(KeyPressCount(65), 0);
    EXPECT_EQ(NextTypedChar(), 'r');
    EXPECT_EQ(NextTypedChar(), 0);

    // Up to 256 characters wait; more are dropped until some are taken.
    for (int i = 0; i < 300; ++i) pt::TypeChar('a' + i % 26);
    got.clear();
    for (int c = NextTypedChar(); c != 0; c = NextTypedChar()) got.push_back(c);
    ASSERT_EQ(got.size(), 256u);
    EXPECT_EQ(got.front(), 'a');
    EXPECT_EQ(got.back(), 'a' + 255 % 26);
}

TEST_F(Input, MouseButtonsAndPointer) {
    pt::MoveMouseTo(320, 240);
    EXPECT_EQ(PointerX(), 320);
    EXPECT_EQ(PointerY(), 240);
    TSystemDriver::MoveMouse(10, 470);  // seen at once, without a poll in between
    EXPECT_EQ(PointerX(), 10);
    EXPECT_EQ(PointerY(), 470);

    pt::ClickMouse(1);
    pt::ClickMouse(1);
    pt::PressMouse(2);
    EXPECT_EQ(MouseClickCount(1), 2);
    EXPECT_EQ(MouseClickCount(1), 0);
    EXPECT_EQ(IsMouseButtonHeld(2), 1);
    EXPECT_EQ(MouseClickCount(2), 1);
    ClearMouseStates();
    EXPECT_EQ(IsMouseButtonHeld(2), 0);

    // SDL numbers right 3 and middle 2; ours are right 2 and middle 3.
    PushMouseButton(SDL_BUTTON_RIGHT, true);
    PushMouseButton(SDL_BUTTON_MIDDLE, true);
    PushMouseButton(SDL_BUTTON_MIDDLE, false);
    EXPECT_EQ(IsMouseButtonHeld(2), 1);
    EXPECT_EQ(IsMouseButtonHeld(3), 0);
    EXPECT_EQ(MouseClickCount(3), 1);
    EXPECT_EQ(MouseClickCount(2), 1);
    EXPECT_EQ(MouseClickCount(0), 0);
    EXPECT_EQ(MouseClickCount(4), 0);
}

// Dropping the pending presses forgets what was pressed, not what is held:
// a key or button held through the drop stays held and counts again only
// when pressed anew. Events not yet taken in are dropped too; typed
// characters, the pointer, pads and a close request stay.
TEST_F(Input, DroppingPendingPressesKeepsWhatIsHeld) {
    int pad = pt::AttachPad();
    ASSERT_GE(pad, 0);
    pt::PressKey(37);   // held through the drop
    pt::TapKey(32);     // pressed and let go before it
    pt::PressMouse(1);  // held through the drop
    pt::ClickMouse(2);  // clicked before it
    pt::TypeChar('k');
    pt::MoveMouseTo(100, 200);
    pt::SetPadButton(pad, kPadSouth, true);
    pt::RequestClose();
    PushKey(SDL_SCANCODE_ESCAPE, true);  // arrived, not yet taken in
    PushKey(SDL_SCANCODE_ESCAPE, false);
    PushMouseButton(SDL_BUTTON_MIDDLE, true);
    DropPendingPresses();
    struct Key {
        int vk, held;
    };
    for (const Key& k : {Key{37, 1}, Key{32, 0}, Key{27, 0}}) {
        SCOPED_TRACE(k.vk);
        EXPECT_EQ(KeyPressCount(k.vk), 0);
        EXPECT_EQ(IsKeyHeld(k.vk), k.held);
    }
    for (const Key& b : {Key{1, 1}, Key{2, 0}, Key{3, 1}}) {
        SCOPED_TRACE(b.vk);
        EXPECT_EQ(MouseClickCount(b.vk), 0);
        EXPECT_EQ(IsMouseButtonHeld(b.vk), b.held);
    }
    EXPECT_EQ(NextTypedChar(), 'k');
    EXPECT_EQ(PointerX(), 100);
    EXPECT_EQ(PointerY(), 200);
    EXPECT_EQ(PadButtonPressCount(kPadSouth, pad), 1);
    EXPECT_EQ(CloseRequested(), 1);

    // The held key's auto-repeat does not count; letting go and pressing
    // again does, once.
    PushKey(SDL_SCANCODE_LEFT, true, true);
    EXPECT_EQ(KeyPressCount(37), 0);
    EXPECT_EQ(IsKeyHeld(37), 1);
    pt::ReleaseKey(37);
    pt::PressKey(37);
    EXPECT_EQ(KeyPressCount(37), 1);
    pt::ReleaseMouse(1);
    pt::PressMouse(1);
    EXPECT_EQ(MouseClickCount(1), 1);
    EXPECT_EQ(IsMouseButtonHeld(1), 1);
}

TEST_F(Input, FocusLossClearsKeysAndMouseButNotPads) {
    int pad = pt::AttachPad();
    ASSERT_GE(pad, 0);
    EXPECT_EQ(IsAppSuspended(), 0);
    pt::PressKey(39);
    pt::TapKey(32);
    pt::TypeChar('z');
    pt::PressMouse(1);
    pt::SetPadButton(pad, kPadSouth, true);
    EXPECT_EQ(IsPadButtonHeld(kPadSouth, pad), 1);
    pt::SetFocus(false);
    EXPECT_EQ(IsAppSuspended(), 1);
    EXPECT_EQ(IsKeyHeld(39), 0);
    EXPECT_EQ(KeyPressCount(39), 0);
    EXPECT_EQ(KeyPressCount(32), 0);
    EXPECT_EQ(NextTypedChar(), 0);
    EXPECT_EQ(IsMouseButtonHeld(1), 0);
    EXPECT_EQ(MouseClickCount(1), 0);

    // Pads go on while the window is inactive.
    pt::SetPadButton(pad, kPadEast, true);
    EXPECT_EQ(PadButtonPressCount(kPadEast, pad), 1);
    EXPECT_EQ(PadButtonPressCount(kPadSouth, pad), 1);

    pt::TapKey(32);  // pressed while inactive, then the window comes back
    pt::SetFocus(true);
    EXPECT_EQ(IsAppSuspended(), 0);
    EXPECT_EQ(KeyPressCount(32), 0);

    // The same through the window's own focus events.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    EXPECT_EQ(IsAppSuspended(), 1);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    EXPECT_EQ(IsAppSuspended(), 0);
}

TEST_F(Input, CloseIsReportedOncePerRequest) {
    EXPECT_EQ(CloseRequested(), 0);
    pt::RequestClose();
    EXPECT_EQ(CloseRequested(), 1);
    EXPECT_EQ(CloseRequested(), 0);
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_EQ(CloseRequested(), 1);
    EXPECT_EQ(CloseRequested(), 0);
}

// A request asked for but not yet taken stays pending, so a wait can end on
// it and the program's loop still sees it; SIGTERM (at logout) is one too.
TEST_F(Input, APendingCloseIsSeenWithoutTakingIt) {
    EXPECT_EQ(IsClosePending(), 0);
    pt::RequestClose();
    EXPECT_EQ(IsClosePending(), 1);
    EXPECT_EQ(IsClosePending(), 1);
    EXPECT_EQ(CloseRequested(), 1);
    EXPECT_EQ(IsClosePending(), 0);
    std::raise(SIGTERM);
    EXPECT_EQ(IsClosePending(), 1);
    EXPECT_EQ(CloseRequested(), 1);
    EXPECT_EQ(CloseRequested(), 0);
}

TEST_F(Input, EveryQueryIsAPollAndTheHookCanScriptInput) {
    const long before = pt::PollCount();
    // A busy wait for a key, as the programs write them: the hook presses it.
    pt::SetPollHook([before](long poll) {
        if (poll == before + 5) pt::PressKey(13);
    });
    pt::SetLimits(0, before + 100);
    while (!IsKeyHeld(13)) {
    }
    EXPECT_EQ(pt::PollCount(), before + 5);
    pt::SetPollHook(nullptr);
    EXPECT_THROW(
        {
            while (!IsKeyHeld(27)) {
            }
        },
        pt::LimitExceeded);
}

// With a window, placing the pointer moves the system's pointer too, and the
// pointer follows the mouse in the picture's coordinates.
TEST_F(Input, PointerInAWindowFollowsWarpsAndMotion) {
    ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
    SDL_Window* window = platform::detail::Window();
    ASSERT_NE(window, nullptr);
    TSystemDriver::MoveMouse(100, 50);
    EXPECT_EQ(PointerX(), 100);
    EXPECT_EQ(PointerY(), 50);
    EXPECT_EQ(PointerX(), 100);  // the warp's own motion changes nothing
    SDL_WarpMouseInWindow(window, 300, 200);
    EXPECT_EQ(PointerX(), 300);
    EXPECT_EQ(PointerY(), 200);
}
