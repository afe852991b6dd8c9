// The pad-driven pointer (exact match of the axis with the calibration) and
// Crawlex's scan lines.
#include <gtest/gtest.h>

#include <vector>

#include "crawlex/game.h"
#include "crawlex/globals.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/shell.h"

using namespace platform;
namespace pt = platform::testing;

TEST(PadPointer, EachHeldDirectionMovesFourPixelsByExactCalibration) {
    pt::EnableTestMode();
    crawlex::configure_shell();
    ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
    const int pad = pt::AttachPad();
    ASSERT_EQ(pad, 0);
    struct Case {
        const char* name;
        float l, r, u, d;    // calibration
        float ax, ay;        // axis readings
        int dx, dy;
    };
    const std::vector<Case> cases = {
        {"right and down", -1, 1, -1, 1, 1, 1, 4, 4},
        {"left", -1, 1, -1, 1, -1, 0, -4, 0},
        {"up", -1, 1, -1, 1, 0, -1, 0, -4},
        {"a stick at rest", -1, 1, -1, 1, 0, 0, 0, 0},
        {"not quite full deflection", -1, 1, -1, 1, 0.5f, -0.5f, 0, 0},
        {"calibration 0 makes rest count as left", 0, 1, -1, 1, 0, 0.5f, -4, 0},
        {"left and right alike: there and back", 1, 1, -1, 1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        crawlex::gp_l = c.l;
        crawlex::gp_r = c.r;
        crawlex::gp_u = c.u;
        crawlex::gp_d = c.d;
        pt::SetPadAxis(pad, 0, c.ax);
        pt::SetPadAxis(pad, 1, c.ay);
        TSystemDriver::MoveMouse(300, 200);
        crawlex::pad_pointer();
        EXPECT_EQ(PointerX(), 300 + c.dx);
        EXPECT_EQ(PointerY(), 200 + c.dy);
        EXPECT_EQ(crawlex::menu_x, 300 + c.dx);
        EXPECT_EQ(crawlex::menu_y, 200 + c.dy);
    }
}

TEST(ScanLines, GreyLinesOnOddRowsOnlyWhileRetroFxIsOn) {
    pt::EnableTestMode();
    crawlex::configure_shell();
    ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
    SetClearColour(200, 100, 50);
    ClearBackBuffer();
    crawlex::retro_fx = 0;
    crawlex::draw_scan_lines(2);
    EXPECT_EQ(pt::ReadPixel(10, 1), 0xC86432u);

    crawlex::retro_fx = 1;
    SetBlendMode(kAlphaBlend);
    SetDrawColour(9, 9, 9);
    SetDrawScale(3, 3);
    crawlex::draw_scan_lines(2);
    for (int y : {1, 3, 239, 479}) {
        EXPECT_EQ(pt::ReadPixel(0, y), 0x020202u) << y;
        EXPECT_EQ(pt::ReadPixel(639, y), 0x020202u) << y;
    }
    for (int y : {0, 2, 240, 478}) EXPECT_EQ(pt::ReadPixel(320, y), 0xC86432u) << y;
    // Left behind: mask blend, white, scale 1.
    EXPECT_EQ(GetBlendMode(), kMaskBlend);
    int r, g, b;
    GetDrawColour(r, g, b);
    EXPECT_EQ(r + g + b, 3 * 255);
    float xs, ys;
    GetDrawScale(xs, ys);
    EXPECT_FLOAT_EQ(xs, 1);
    EXPECT_FLOAT_EQ(ys, 1);
}
