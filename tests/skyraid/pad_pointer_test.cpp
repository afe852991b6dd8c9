// The first pad moves the pointer over the title menu: 6 pixels a frame in
// each direction held at its calibrated value, diagonally when two are; a
// stick part of the way over moves nothing.
#include <string>

#include "harness.h"

using namespace skyraid;
namespace pt = platform::testing;

TEST(PadPointer, TheTitleMenuMovesThePointerSixPixelsAFrame) {
    SkyraidHarness h(true);  // the settings file calibrates pad 0 to -1 and 1
    h.start_past_splash();
    ASSERT_EQ(game_state, kStateTitle);
    const int pad = pt::AttachPad();
    ASSERT_EQ(pad, 0);
    pt::MoveMouseTo(300, 300);
    h.frame();
    struct Case {
        float x, y;   // the axes held
        int dx, dy;   // the move in one frame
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
    EXPECT_EQ(game_state, kStateTitle);
}
