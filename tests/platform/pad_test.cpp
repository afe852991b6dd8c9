// Game pads through SDL's virtual joysticks: a known controller (our test
// pads) and a plain joystick with a hat.
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/pad.h"
#include "platform/testing.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

class Pads : public ::testing::Test {
protected:
    void SetUp() override { pt::EnableTestMode(); }
};

}  // namespace

TEST_F(Pads, AxesAreExactAtFullDeflectionAndZeroWithoutADevice) {
    EXPECT_EQ(CountGamePads(), 0);
    EXPECT_EQ(PadAxisX(0), 0.0f);
    EXPECT_EQ(PadAxisY(-1), 0.0f);
    int pad = pt::AttachPad();
    ASSERT_EQ(pad, 0);
    struct Case {
        float set;
        float want;
    };
    for (Case c : std::vector<Case>{{-1.0f, -1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {-0.99f, -1.0f}}) {
        SCOPED_TRACE(c.set);
        pt::SetPadAxis(pad, 0, c.set);
        pt::SetPadAxis(pad, 1, -c.set);
        EXPECT_NEAR(PadAxisX(pad), c.want, 1e-4f);
        EXPECT_NEAR(PadAxisY(pad), -c.want, 1e-4f);
    }
    pt::SetPadAxis(pad, 0, -1.0f);
    pt::SetPadAxis(pad, 1, 1.0f);
    EXPECT_EQ(PadAxisX(pad), -1.0f);  // exact, as calibration compares equal
    EXPECT_EQ(PadAxisY(pad), 1.0f);
    EXPECT_EQ(PadAxisX(1), 0.0f);
}

TEST_F(Pads, ControllerDpadOverridesTheStick) {
    int pad = pt::AttachPad();
    ASSERT_EQ(pad, 0);
    // Our own handle on the same device sets its d-pad buttons.
    SDL_Joystick* j = SDL_JoystickOpen(0);
    ASSERT_NE(j, nullptr);
    pt::SetPadAxis(pad, 0, 0.5f);
    pt::SetPadAxis(pad, 1, 0.5f);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    EXPECT_EQ(PadAxisX(pad), -1.0f);
    EXPECT_EQ(PadAxisY(pad), -1.0f);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_UP, 0);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    EXPECT_EQ(PadAxisX(pad), 1.0f);
    EXPECT_NEAR(PadAxisY(pad), 0.5f, 1e-4f);
    SDL_JoystickClose(j);
}

TEST_F(Pads, ButtonsCountPressesOnceAndReportHeld) {
    int pad = pt::AttachPad();
    ASSERT_EQ(pad, 0);
    for (int b = 0; b < 8; ++b) {
        SCOPED_TRACE(b);
        pt::SetPadButton(pad, b, true);
        EXPECT_EQ(IsPadButtonHeld(b, pad), 1);
        EXPECT_EQ(IsPadButtonHeld(b, pad), 1);  // held: no new press
        EXPECT_EQ(PadButtonPressCount(b, pad), 1);
        EXPECT_EQ(PadButtonPressCount(b, pad), 0);
        pt::SetPadButton(pad, b, false);
        EXPECT_EQ(IsPadButtonHeld(b, pad), 0);
        for (int other = 0; other < 8; ++other) EXPECT_EQ(PadButtonPressCount(other, pad), 0);
    }
    // Two presses before a read count two.
    pt::SetPadButton(pad, kPadStart, true);
    EXPECT_EQ(IsPadButtonHeld(kPadStart, pad), 1);
    pt::SetPadButton(pad, kPadStart, false);
    EXPECT_EQ(IsPadButtonHeld(kPadStart, pad), 0);
    pt::SetPadButton(pad, kPadStart, true);
    EXPECT_EQ(PadButtonPressCount(kPadStart, pad), 2);
    EXPECT_EQ(PadButtonPressCount(99, pad), 0);
    EXPECT_EQ(PadButtonPressCount(kPadSouth, 5), 0);
    EXPECT_EQ(IsPadButtonHeld(kPadSouth, 5), 0);
}

// A known controller's buttons count under the names of their places, as
// its own button events bring them.
TEST_F(Pads, ControllerButtonsCountUnderTheNamesOfTheirPlaces) {
    int pad = pt::AttachPad();
    ASSERT_EQ(pad, 0);
    SDL_Joystick* j = SDL_JoystickOpen(0);  // our own handle on the device
    ASSERT_NE(j, nullptr);
    const std::pair<SDL_GameControllerButton, PadButton> cases[] = {
        {SDL_CONTROLLER_BUTTON_A, kPadSouth},
        {SDL_CONTROLLER_BUTTON_B, kPadEast},
        {SDL_CONTROLLER_BUTTON_X, kPadWest},
        {SDL_CONTROLLER_BUTTON_Y, kPadNorth},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kPadLeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kPadRightShoulder},
        {SDL_CONTROLLER_BUTTON_BACK, kPadBack},
        {SDL_CONTROLLER_BUTTON_START, kPadStart},
    };
    for (const auto& [sdl, ours] : cases) {
        SCOPED_TRACE(ours);
        SDL_JoystickSetVirtualButton(j, sdl, 1);
        EXPECT_EQ(IsPadButtonHeld(ours, pad), 1);
        EXPECT_EQ(PadButtonPressCount(ours, pad), 1);
        SDL_JoystickSetVirtualButton(j, sdl, 0);
        EXPECT_EQ(IsPadButtonHeld(ours, pad), 0);
    }
    SDL_JoystickClose(j);
}

// A device SDL knows no mapping for: buttons by their own numbers, the first
// two axes and the first hat.
TEST_F(Pads, PlainJoystickUsesItsAxesHatAndButtons) {
    EXPECT_EQ(CountGamePads(), 0);
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 1);
    ASSERT_GE(index, 0) << SDL_GetError();
    ASSERT_EQ(CountGamePads(), 1);
    SDL_Joystick* j = SDL_JoystickOpen(index);
    ASSERT_NE(j, nullptr);
    SDL_JoystickSetVirtualAxis(j, 0, -32768);
    SDL_JoystickSetVirtualAxis(j, 1, 32767);
    EXPECT_EQ(PadAxisX(0), -1.0f);
    EXPECT_EQ(PadAxisY(0), 1.0f);
    SDL_JoystickSetVirtualHat(j, 0, SDL_HAT_RIGHTUP);
    EXPECT_EQ(PadAxisX(0), 1.0f);
    EXPECT_EQ(PadAxisY(0), -1.0f);
    SDL_JoystickSetVirtualButton(j, 3, 1);
    EXPECT_EQ(IsPadButtonHeld(kPadNorth, 0), 1);
    EXPECT_EQ(PadButtonPressCount(kPadNorth, 0), 1);
    EXPECT_EQ(PadButtonPressCount(kPadSouth, 0), 0);
    SDL_JoystickClose(j);
    SDL_JoystickDetachVirtual(index);  // not one of AttachPad's: gone by hand
}

TEST_F(Pads, CountFollowsDevicesComingAndGoing) {
    EXPECT_EQ(CountGamePads(), 0);
    int a = pt::AttachPad();
    int b = pt::AttachPad();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(CountGamePads(), 2);
    pt::SetPadButton(b, kPadEast, true);
    EXPECT_EQ(IsPadButtonHeld(kPadEast, 1), 1);
    pt::DetachPad(a);
    EXPECT_EQ(CountGamePads(), 1);
    // The second device is now pad 0 and keeps its pending press.
    EXPECT_EQ(PadButtonPressCount(kPadEast, 0), 1);
    EXPECT_EQ(PadAxisX(1), 0.0f);
}

// The pads are found as the display opens, before its window shows and
// before the program asks for any input: the first frames do not pay for
// finding them, and no SDL subsystem is started on the program's thread
// while the audio device opens on its own.
TEST_F(Pads, AreFoundAsTheDisplayOpens) {
    ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
    EXPECT_EQ(pt::PollCount(), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), static_cast<Uint32>(SDL_INIT_GAMECONTROLLER));
}
