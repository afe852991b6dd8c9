// Game pads: SDL game controllers where SDL knows the device (buttons in the
// south/east/west/north order), plain joysticks otherwise. Pad numbers follow
// SDL's device order and are mapped anew whenever devices come or go.
#include "platform/pad.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "platform/src/input_internal.h"
#include "platform/src/internal.h"
#include "platform/testing.h"

namespace platform {
namespace {

constexpr int kPadButtons = 32;
// Raw axis values at or beyond this read as full deflection: sticks rarely
// reach the very end of SDL's range.
constexpr int kFullDeflection = 32000;

// Devices are closed only while SDL's subsystems are up; SDL_Quit closes
// whatever is still open itself.
struct ControllerCloser {
    void operator()(SDL_GameController* c) const {
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(c);
    }
};
struct JoystickCloser {
    void operator()(SDL_Joystick* j) const {
        if (SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_JoystickClose(j);
    }
};
using ControllerPtr = std::unique_ptr<SDL_GameController, ControllerCloser>;
using JoystickPtr = std::unique_ptr<SDL_Joystick, JoystickCloser>;

// Our buttons on a game controller.
struct ControllerButton {
    PadButton ours;
    SDL_GameControllerButton sdl;
};
constexpr std::array<ControllerButton, 11> kControllerButtons = {{
    {kPadSouth, SDL_CONTROLLER_BUTTON_A},
    {kPadEast, SDL_CONTROLLER_BUTTON_B},
    {kPadWest, SDL_CONTROLLER_BUTTON_X},
    {kPadNorth, SDL_CONTROLLER_BUTTON_Y},
    {kPadLeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {kPadRightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {kPadBack, SDL_CONTROLLER_BUTTON_BACK},
    {kPadStart, SDL_CONTROLLER_BUTTON_START},
    {kPadLeftStick, SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {kPadRightStick, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {kPadGuide, SDL_CONTROLLER_BUTTON_GUIDE},
}};

// Our button of a controller button; -1 for one we do not count.
int OurButton(Uint8 controller_button) {
    for (const ControllerButton& b : kControllerButtons) {
        if (b.sdl == controller_button) return b.ours;
    }
    return -1;
}

// The controller button of one of ours; SDL_CONTROLLER_BUTTON_INVALID for a
// number no controller button has.
SDL_GameControllerButton SdlButton(int ours) {
    for (const ControllerButton& b : kControllerButtons) {
        if (b.ours == ours) return b.sdl;
    }
    return SDL_CONTROLLER_BUTTON_INVALID;
}

struct Pad {
    SDL_JoystickID id = -1;
    ControllerPtr controller;  // a known controller, or
    JoystickPtr joystick;      // a plain joystick
    std::array<int, kPadButtons> counts{};

    SDL_Joystick* Joystick() const {
        return controller ? SDL_GameControllerGetJoystick(controller.get()) : joystick.get();
    }
};

struct Pads {
    bool started = false;
    std::vector<Pad> pads;
    // Test pads: our own handles of the virtual devices, by instance id.
    std::map<SDL_JoystickID, JoystickPtr> virtual_handles;
};

Pads& P() {
    static Pads p;
    return p;
}

// Brings the pad list in line with SDL's devices, keeping the counts of
// devices that stay.
void Sync() {
    Pads& p = P();
    std::vector<Pad> next;
    int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i) {
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        if (id < 0) continue;
        bool kept = false;
        for (Pad& old : p.pads) {
            if (old.id == id && old.Joystick()) {
                next.push_back(std::move(old));
                old.id = -1;
                kept = true;
                break;
            }
        }
        if (kept) continue;
        Pad pad;
        if (SDL_IsGameController(i)) pad.controller.reset(SDL_GameControllerOpen(i));
        if (!pad.controller) pad.joystick.reset(SDL_JoystickOpen(i));
        if (!pad.Joystick()) continue;
        pad.id = SDL_JoystickInstanceID(pad.Joystick());
        next.push_back(std::move(pad));
    }
    p.pads = std::move(next);
}

Pad* PadById(SDL_JoystickID id) {
    for (Pad& pad : P().pads) {
        if (pad.id == id) return &pad;
    }
    return nullptr;
}

Pad* PadAt(int pad) {
    auto& pads = P().pads;
    return (pad >= 0 && pad < static_cast<int>(pads.size())) ? &pads[pad] : nullptr;
}

float Normalise(int raw) {
    if (raw >= kFullDeflection) return 1.0f;
    if (raw <= -kFullDeflection) return -1.0f;
    return static_cast<float>(raw) / 32767.0f;
}

// One axis: the d-pad when one of its two directions is pressed, else the stick.
float Axis(int pad_number, bool vertical) {
    detail::PumpEvents();
    Pad* pad = PadAt(pad_number);
    if (!pad) return 0.0f;
    if (SDL_GameController* c = pad->controller.get()) {
        auto neg = vertical ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        auto pos = vertical ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        int d = SDL_GameControllerGetButton(c, pos) - SDL_GameControllerGetButton(c, neg);
        if (d != 0) return static_cast<float>(d);
        return Normalise(SDL_GameControllerGetAxis(c, vertical ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_LEFTX));
    }
    SDL_Joystick* j = pad->joystick.get();
    if (SDL_JoystickNumHats(j) > 0) {
        Uint8 hat = SDL_JoystickGetHat(j, 0);
        int d = vertical ? ((hat & SDL_HAT_DOWN) ? 1 : 0) - ((hat & SDL_HAT_UP) ? 1 : 0)
                         : ((hat & SDL_HAT_RIGHT) ? 1 : 0) - ((hat & SDL_HAT_LEFT) ? 1 : 0);
        if (d != 0) return static_cast<float>(d);
    }
    int axis = vertical ? 1 : 0;
    if (SDL_JoystickNumAxes(j) <= axis) return 0.0f;
    return Normalise(SDL_JoystickGetAxis(j, axis));
}

}  // namespace

namespace detail {

void EnsurePads() {
    Pads& p = P();
    if (p.started) return;
    p.started = true;
    // Pads keep working while the window is not focused.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    EnsureSdl(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
    SDL_JoystickEventState(SDL_ENABLE);
    SDL_GameControllerEventState(SDL_ENABLE);
    Sync();
}

void HandlePadEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            Sync();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (Pad* pad = PadById(e.cbutton.which); pad && pad->controller) {
                int b = OurButton(e.cbutton.button);
                if (b >= 0) ++pad->counts[b];
            }
            break;
        case SDL_JOYBUTTONDOWN:
            if (Pad* pad = PadById(e.jbutton.which); pad && !pad->controller && e.jbutton.button < kPadButtons) {
                ++pad->counts[e.jbutton.button];
            }
            break;
        default:
            break;
    }
}

}  // namespace detail

int CountGamePads() {
    detail::PumpEvents();
    if (SDL_NumJoysticks() != static_cast<int>(P().pads.size())) Sync();
    return static_cast<int>(P().pads.size());
}

float PadAxisX(int pad) { return Axis(pad, false); }
float PadAxisY(int pad) { return Axis(pad, true); }

int PadButtonPressCount(int button, int pad_number) {
    detail::PumpEvents();
    Pad* pad = PadAt(pad_number);
    if (!pad || button < 0 || button >= kPadButtons) return 0;
    int n = pad->counts[button];
    pad->counts[button] = 0;
    return n;
}

int IsPadButtonHeld(int button, int pad_number) {
    detail::PumpEvents();
    Pad* pad = PadAt(pad_number);
    if (!pad || button < 0 || button >= kPadButtons) return 0;
    if (pad->controller) {
        SDL_GameControllerButton b = SdlButton(button);
        if (b == SDL_CONTROLLER_BUTTON_INVALID) return 0;
        return SDL_GameControllerGetButton(pad->controller.get(), b) ? 1 : 0;
    }
    return SDL_JoystickGetButton(pad->joystick.get(), button) ? 1 : 0;
}

namespace testing {

// A virtual game controller: 6 axes (left stick first) and SDL's 15 standard
// buttons, which SDL maps one to one onto its controller buttons.
int AttachPad() {
    detail::EnsurePads();
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, 0);
    if (index < 0) return -1;
    JoystickPtr handle(SDL_JoystickOpen(index));
    if (!handle) return -1;
    SDL_JoystickID id = SDL_JoystickInstanceID(handle.get());
    P().virtual_handles[id] = std::move(handle);
    Sync();
    auto& pads = P().pads;
    for (std::size_t i = 0; i < pads.size(); ++i) {
        if (pads[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

void DetachPad(int pad_number) {
    Pad* pad = PadAt(pad_number);
    if (!pad) return;
    SDL_JoystickID id = pad->id;
    P().virtual_handles.erase(id);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
    Sync();
}

void DetachAllPads() {
    if (P().virtual_handles.empty()) return;
    // Closing our handles first, then detaching each virtual device.
    std::vector<SDL_JoystickID> ids;
    for (const auto& entry : P().virtual_handles) ids.push_back(entry.first);
    P().virtual_handles.clear();
    for (SDL_JoystickID id : ids) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
    }
    Sync();
}

void SetPadAxis(int pad_number, int axis, float value) {
    Pad* pad = PadAt(pad_number);
    if (!pad) return;
    auto it = P().virtual_handles.find(pad->id);
    if (it == P().virtual_handles.end()) return;
    value = std::fmax(-1.0f, std::fmin(1.0f, value));
    SDL_JoystickSetVirtualAxis(it->second.get(), axis, static_cast<Sint16>(std::lround(value * 32767.0f)));
}

void SetPadButton(int pad_number, int button, bool down) {
    Pad* pad = PadAt(pad_number);
    SDL_GameControllerButton b = SdlButton(button);
    if (!pad || b == SDL_CONTROLLER_BUTTON_INVALID) return;
    auto it = P().virtual_handles.find(pad->id);
    if (it == P().virtual_handles.end()) return;
    SDL_JoystickSetVirtualButton(it->second.get(), b, down ? 1 : 0);
}

}  // namespace testing

namespace detail {
// Test pads go; the presses counted on any other pad are forgotten.
void ResetPads() {
    testing::DetachAllPads();
    for (Pad& pad : P().pads) pad.counts.fill(0);
}
}  // namespace detail
}  // namespace platform
