// The first pad moves the pointer over the title menu six pixels a frame.
#include "harness.h"
#include "support/pad_pointer_moves.h"

using namespace rockburst;

TEST(RockburstPadPointer, TheTitleMenuMovesThePointerSixPixelsAFrame) {
    RockburstHarness h;  // the settings file calibrates pad 0 to -1 and 1
    h.start_past_splash();
    ASSERT_EQ(game_state, kStateMenu);
    brindle_test::expect_pad_moves_pointer_six_pixels(h);
    EXPECT_EQ(game_state, kStateMenu);
}
