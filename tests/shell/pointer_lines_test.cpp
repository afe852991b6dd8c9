// The pad-driven pointer (exact match of the axis with the calibration, 4
// pixels a step in Crawlex and 6 in the other games) and the scan lines
// (Crawlex: under its retro option over the whole display; Rockburst: while
// 3D is off).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/shell.h"
#include "support/harness.h"
#include "variants.h"

using namespace platform;
namespace pt = platform::testing;

TEST(ShellPadPointer, EachHeldDirectionMovesOneStepByExactCalibration) {
    struct Case {
        const char* name;
        float l, r, u, d;  // calibration
        float ax, ay;      // axis readings
        int dx, dy;        // in steps
    };
    const std::vector<Case> cases = {
        {"right and down", -1, 1, -1, 1, 1, 1, 1, 1},
        {"left", -1, 1, -1, 1, -1, 0, -1, 0},
        {"up", -1, 1, -1, 1, 0, -1, 0, -1},
        {"a stick at rest", -1, 1, -1, 1, 0, 0, 0, 0},
        {"not quite full deflection", -1, 1, -1, 1, 0.5f, -0.5f, 0, 0},
        {"calibration 0 makes rest count as left", 0, 1, -1, 1, 0, 0.5f, -1, 0},
        {"left and right alike: there and back", 1, 1, -1, 1, 1, 0, 0, 0},
    };
    for (const variants::Variant& v : variants::games()) {
        brindle_test::ArcadeHarness h("Game");
        variants::use(v);
        ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
        const int pad = pt::AttachPad();
        ASSERT_EQ(pad, 0);
        const int step = v.program == variants::Program::Crawlex ? 4 : 6;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(v.name) + ": " + c.name);
            shell::gp_l = c.l;
            shell::gp_r = c.r;
            shell::gp_u = c.u;
            shell::gp_d = c.d;
            pt::SetPadAxis(pad, 0, c.ax);
            pt::SetPadAxis(pad, 1, c.ay);
            TSystemDriver::MoveMouse(300, 200);
            shell::pad_pointer();
            EXPECT_EQ(PointerX(), 300 + c.dx * step);
            EXPECT_EQ(PointerY(), 200 + c.dy * step);
            EXPECT_EQ(shell::menu_x, 300 + c.dx * step);
            EXPECT_EQ(shell::menu_y, 200 + c.dy * step);
        }
        // Without a pad the axes read 0.0, which is no held direction
        // whatever the calibration.
        SCOPED_TRACE(std::string(v.name) + ": no pad");
        pt::DetachAllPads();
        shell::gp_l = shell::gp_u = 0;
        shell::gp_r = shell::gp_d = 1;
        TSystemDriver::MoveMouse(300, 200);
        shell::pad_pointer();
        EXPECT_EQ(PointerX(), 300);
        EXPECT_EQ(PointerY(), 200);
    }
}

TEST(ShellScanLines, CrawlexDrawsGreyLinesOnOddRowsOnlyWhileRetroFxIsOn) {
    brindle_test::ArcadeHarness h("Game");
    shell::configure(variants::crawlex());
    ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
    SetClearColour(200, 100, 50);
    ClearBackBuffer();
    shell::retro_fx = 0;
    shell::draw_scan_lines(2);
    EXPECT_EQ(pt::ReadPixel(10, 1), 0xC86432u);
    // 3D plays no part.
    shell::mode_3d = 2;
    shell::retro_fx = 1;
    SetBlendMode(kAlphaBlend);
    SetDrawColour(9, 9, 9);
    SetDrawScale(3, 3);
    shell::draw_scan_lines(2);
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

TEST(ShellScanLines, RockburstDrawsThemWhile3DIsOffAndLeavesTheirColour) {
    brindle_test::ArcadeHarness h("Game");
    shell::configure(variants::rockburst());
    ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
    SetClearColour(200, 100, 50);
    ClearBackBuffer();
    // The retro option plays no part; 3D on draws nothing.
    shell::retro_fx = 1;
    shell::mode_3d = 1;
    shell::draw_scan_lines(5);
    EXPECT_EQ(pt::ReadPixel(10, 1), 0xC86432u);

    shell::retro_fx = 0;
    shell::mode_3d = 0;
    SetBlendMode(kAlphaBlend);
    SetDrawScale(1, 1);
    shell::draw_scan_lines(10);
    for (int y : {1, 3, 239, 479}) {
        EXPECT_EQ(pt::ReadPixel(0, y), 0x0A0A0Au) << y;
        EXPECT_EQ(pt::ReadPixel(639, y), 0x0A0A0Au) << y;
    }
    for (int y : {0, 2, 240, 478}) EXPECT_EQ(pt::ReadPixel(320, y), 0xC86432u) << y;
    // Left behind: mask blend and the lines' grey.
    EXPECT_EQ(GetBlendMode(), kMaskBlend);
    int r, g, b;
    GetDrawColour(r, g, b);
    EXPECT_EQ(r + g + b, 3 * 10);
}
