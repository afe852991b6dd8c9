// The game-pad pages through SDL's virtual pads: counting the pads, the
// calibration walk with no, one and two pads, what it stores and saves, and
// the pad test's boxes.
#include <string>
#include <vector>

#include "frontend/globals.h"
#include "frontend/presentation.h"
#include "harness.h"
#include "platform/platform.h"

using namespace frontend;
namespace pt = platform::testing;

namespace {

// The pad menu, then "Calibrate Game Pads".
void start_calibration(FrontendHarness& h) {
    // The pad menu's items sit 30 pixels apart below panel_y + 40, so y 255 falls on "Calibrate
    // Game Pads", while y 225 is the pad test and y 285 is "Keep Settings - Exit", as the later
    // tests use them.
    game_state = kStateSettings;
    settings_page = kPagePads;
    panel_y = 180;
    pt::MoveMouseTo(320, 180 + 40 + 30 + 5);
    pt::ClickMouse(1);
    h.frame();
    ASSERT_EQ(settings_page, kPageCalibrate);
    pt::MoveMouseTo(20, 20);  // off the restore item
}

// Holds the pad's stick at (x, y) and taps its button 0 over two frames.
void store(FrontendHarness& h, int pad, float x, float y) {
    pt::SetPadAxis(pad, 0, x);
    pt::SetPadAxis(pad, 1, y);
    pt::SetPadButton(pad, platform::kPadSouth, true);
    // The first frame sees the press with the stick already held. Releasing on a second frame lets
    // the next call count as a new press, since a held button stores only once.
    h.frame();
    pt::SetPadButton(pad, platform::kPadSouth, false);
    h.frame();
}

// Clicks the restore item at y 315, then parks the pointer so that no later frame finds it over
// the item again.
void click_restore(FrontendHarness& h) {
    pt::MoveMouseTo(320, 315);
    pt::ClickMouse(1);
    h.frame();
    pt::MoveMouseTo(20, 20);
}

}  // namespace

// pad_count is read anew on each frame: 0, then 1 and 2 as pads attach, and 0 again once both are
// gone in either order.
TEST(PadMenu, CountsThePadsEveryFrame) {
    FrontendHarness h;
    h.start_quick();
    game_state = kStateSettings;
    settings_page = kPagePads;
    panel_y = 180;
    h.frame();
    EXPECT_EQ(pad_count, 0);
    const int a = pt::AttachPad();
    h.frame();
    EXPECT_EQ(pad_count, 1);
    const int b = pt::AttachPad();
    h.frame();
    EXPECT_EQ(pad_count, 2);
    pt::DetachPad(b);
    pt::DetachPad(a);
    h.frame();
    EXPECT_EQ(pad_count, 0);
}

TEST(Calibration, TwoPadsWalkEightStepsAndKeepSaveSavesWholeNumbers) {
    FrontendHarness h;
    h.start_quick();
    const int p0 = pt::AttachPad();
    const int p1 = pt::AttachPad();
    start_calibration(h);
    // Pad 1 takes left, right, up and down in that order. The fourth value is a raw 0.5, which
    // moves cal_pad to 1, and one more frame shows pad 2's title.
    store(h, p0, -1.0f, 0.0f);
    EXPECT_EQ(panel_title, "Adjust/Calibrate Game Pad #1");
    store(h, p0, 1.0f, 0.0f);
    store(h, p0, 0.0f, -1.0f);
    store(h, p0, 0.0f, 0.5f);
    EXPECT_EQ(cal_pad, 1);
    h.frame();
    EXPECT_EQ(panel_title, "Adjust/Calibrate Game Pad #2");
    store(h, p1, -1.0f, 0.0f);
    store(h, p1, 1.0f, 0.0f);
    store(h, p1, 0.0f, -1.0f);
    store(h, p1, 0.0f, 1.0f);
    EXPECT_EQ(settings_page, kPagePads);
    EXPECT_EQ(panel_title, "Game Pad Calibration Settings");
    EXPECT_EQ(settings.gp_l, -1.0f);
    EXPECT_EQ(settings.gp_r, 1.0f);
    EXPECT_EQ(settings.gp_u, -1.0f);
    // The 0.5 stays exact in memory. Only the saved file holds it as a whole number.
    EXPECT_NEAR(settings.gp_d, 0.5f, 1e-4f) << "the raw reading, in memory";
    EXPECT_EQ(settings.gp1_d, 1.0f);
    // Leaving the calibration saves nothing; "Keep Settings - Exit" does.
    EXPECT_EQ(h.read_settings(), FrontendHarness::default_fields());
    // "Keep Settings - Exit" is the third item, at 180 + 40 + 60 + 5, and it leads to the sound
    // and pads page.
    pt::MoveMouseTo(320, 180 + 40 + 60 + 5);
    pt::ClickMouse(1);
    h.frame();
    EXPECT_EQ(settings_page, kPageSoundPads);
    const std::vector<int> saved = h.read_settings();
    // Fields 8 to 15 hold pad 1's left, right, up and down, then pad 2's. The 0.5 is saved as 0.
    EXPECT_EQ((std::vector<int>(saved.begin() + 8, saved.begin() + 16)), (std::vector<int>{-1, 1, -1, 0, -1, 1, -1, 1}));
    pt::DetachPad(p1);
    pt::DetachPad(p0);
}

TEST(Calibration, OnePadEndsAtItsFourthValue) {
    FrontendHarness h;
    h.start_quick();
    const int p0 = pt::AttachPad();
    start_calibration(h);
    // With one pad counted, the walk has four steps. After three stores the page is still open,
    // and the fourth returns to the pad menu.
    pad_count = 1;
    store(h, p0, -1.0f, 0.0f);
    store(h, p0, 1.0f, 0.0f);
    store(h, p0, 0.0f, -1.0f);
    EXPECT_EQ(settings_page, kPageCalibrate);
    store(h, p0, 0.0f, 1.0f);
    EXPECT_EQ(settings_page, kPagePads);
    pt::DetachPad(p0);
}

TEST(Calibration, OnePadRestoresThroughBothPadsWithButtonTwo) {
    FrontendHarness h;
    h.start_quick();
    const int p0 = pt::AttachPad();
    // Clearing gp_l makes the restore visible. Button 2 puts it back to -1 and moves on to pad 2
    // without leaving the page, and a click on restore then finishes pad 2.
    settings.gp_l = 0.0f;
    start_calibration(h);
    pt::SetPadButton(p0, platform::kPadEast, true);
    h.frame();
    pt::SetPadButton(p0, platform::kPadEast, false);
    h.frame();
    EXPECT_EQ(settings.gp_l, -1.0f);
    EXPECT_EQ(cal_pad, 1);
    EXPECT_EQ(settings_page, kPageCalibrate);
    click_restore(h);
    EXPECT_EQ(settings_page, kPagePads);
    pt::DetachPad(p0);
}

TEST(Calibration, WithoutPadsOnlyTwoClicksOnRestoreLeaveIt) {
    FrontendHarness h;
    h.start_quick();
    start_calibration(h);
    // Thirty frames with no pad change nothing. Each restore click advances one pad, so only the
    // second click leaves the page.
    h.frames(30);
    EXPECT_EQ(settings_page, kPageCalibrate);
    click_restore(h);
    EXPECT_EQ(settings_page, kPageCalibrate);
    click_restore(h);
    EXPECT_EQ(settings_page, kPagePads);
    EXPECT_EQ(settings.gp1_l, -1.0f);
}

TEST(Calibration, APadUnpluggedHalfwayOrHeldForEverStillLetsItEnd) {
    FrontendHarness h;
    h.start_quick();
    const int p0 = pt::AttachPad();
    start_calibration(h);
    store(h, p0, -1.0f, 0.0f);
    // Held for ever: the stick left and button 0 down; one press stores once.
    pt::SetPadAxis(p0, 0, -1.0f);
    pt::SetPadButton(p0, platform::kPadSouth, true);
    // cal_step 2 comes from one store and the held press's single store. The nineteen further
    // frames with the same press add nothing.
    h.frames(20);
    EXPECT_EQ(cal_step, 2);
    pt::DetachPad(p0);
    h.frames(5);  // the window lives on without the pad
    EXPECT_EQ(settings_page, kPageCalibrate);
    // Once the pad is gone, the two restore clicks end the walk just as they do with no pads.
    click_restore(h);
    click_restore(h);
    EXPECT_EQ(settings_page, kPagePads);
}

TEST(PadTest, BoxesMoveByTheExactStoredValuesAndStayInTheirArea) {
    FrontendHarness h;
    h.start_quick();
    const int p0 = pt::AttachPad();
    game_state = kStateSettings;
    settings_page = kPagePads;
    panel_y = 180;
    // The first item, at 180 + 40 + 5, opens the pad test, which places box 1 at 260 and box 2 at
    // 360.
    pt::MoveMouseTo(320, 180 + 40 + 5);
    pt::ClickMouse(1);
    h.frame();
    ASSERT_EQ(settings_page, kPagePadTest);
    EXPECT_EQ(box1_x, 260);
    EXPECT_EQ(box2_x, 360);
    pt::MoveMouseTo(20, 20);
    pt::SetPadAxis(p0, 0, 0.9f);
    settings.gp_r = platform::PadAxisX(0);  // a reading short of 1, stored in this run
    ASSERT_LT(settings.gp_r, 1.0f);
    h.frames(3);
    // Each of the three frames moves box 1 by one pixel, 260 to 263, because the axis equals the
    // stored gp_r exactly.
    EXPECT_EQ(box1_x, 263);
    pt::SetPadAxis(p0, 0, 1.0f);  // not the stored value: no move
    h.frames(3);
    EXPECT_EQ(box1_x, 263);
    pt::SetPadAxis(p0, 1, 1.0f);
    // A hundred frames of the stick held down leave box 1 at 280, the edge of its area.
    h.frames(100);
    EXPECT_EQ(box1_y, 280);
    EXPECT_EQ(box2_y, 240) << "no second pad: box 2 stands";
    // Button 2 of the pad leaves for the pad menu.
    pt::SetPadButton(p0, platform::kPadEast, true);
    h.frame();
    pt::SetPadButton(p0, platform::kPadEast, false);
    EXPECT_EQ(settings_page, kPagePads);
    pt::DetachPad(p0);
}

TEST(PadTest, ZeroCalibrationMovesNothingWithoutAPad) {
    FrontendHarness h;
    h.start_quick();
    // A missing pad reads 0, which equals these zeroed values, yet the boxes must not move.
    settings.gp_l = settings.gp_u = settings.gp1_l = 0.0f;
    game_state = kStateSettings;
    settings_page = kPagePadTest;
    panel_y = 160;
    box1_x = 260;
    box1_y = box2_y = 240;
    box2_x = 360;
    pt::MoveMouseTo(20, 20);
    h.frames(10);
    EXPECT_EQ(box1_x, 260);
    EXPECT_EQ(box1_y, 240);
    EXPECT_EQ(box2_x, 360);
}

TEST(PadPagesPointer, AZeroCalibrationDoesNotLetAMissingPadDriveThePointer) {
    FrontendHarness h;
    h.start_quick();
    settings.gp_l = 0.0f;
    pt::MoveMouseTo(200, 200);
    // With no pad attached, ten calls leave the pointer at x 200.
    for (int i = 0; i < 10; ++i) pad_pointer();
    EXPECT_EQ(platform::PointerX(), 200);
    // With a pad present the exact comparison stands: a centred stick reads 0.
    const int p0 = pt::AttachPad();
    // A centred stick reads 0, which equals gp_l, so the pointer moves left by the 4-pixel step,
    // from 200 to 196.
    pad_pointer();
    EXPECT_EQ(platform::PointerX(), 196);
    pt::DetachPad(p0);
}
