// The games' menus take the pointer from the first pad: 6 pixels a frame in
// each direction held at its calibrated value (the harness's settings file
// calibrates pad 0 to -1 and 1), diagonally when two are; a stick part of
// the way over moves nothing.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/input.h"
#include "platform/testing.h"
#include "support/harness.h"

namespace brindle_test {

// Attaches pad 0 to a started game showing a menu and checks each move over
// one frame of its loop.
inline void expect_pad_moves_pointer_six_pixels(GameHarness& h) {
    namespace pt = platform::testing;
    const int pad = pt::AttachPad();
    ASSERT_EQ(pad, 0);
    pt::MoveMouseTo(300, 300);
    h.frame();
    struct Case {
        float x, y;  // the axes held
        int dx, dy;  // the move in one frame
    };
    for (const Case& c : {Case{1, 0, 6, 0}, Case{-1, -1, -6, -6}, Case{0, 1, 0, 6}, Case{0.5f, -0.9f, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        pt::SetPadAxis(pad, 0, c.x);
        pt::SetPadAxis(pad, 1, c.y);
        const int x = platform::PointerX(), y = platform::PointerY();
        h.frame();
        EXPECT_EQ(platform::PointerX(), x + c.dx);
        EXPECT_EQ(platform::PointerY(), y + c.dy);
    }
}

}  // namespace brindle_test
