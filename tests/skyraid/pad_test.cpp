// The first pad alone: its first button fires and clicks the menus, its
// second pauses and resumes.
#include "harness.h"
#include "platform/pad.h"

using namespace skyraid;
namespace pt = platform::testing;

namespace {

// One frame with a button of pad 0 pressed, let go after it.
void press(SkyraidHarness& h, int pad, int button) {
    pt::SetPadButton(pad, button, true);
    h.frame();
    pt::SetPadButton(pad, button, false);
    h.frame();
}

}  // namespace

TEST(Pad, EachButtonOnItsOwn) {
    SkyraidHarness h(true);
    const int pad = SkyraidHarness::first_pad();
    h.start_past_splash();
    // The first button clicks "Start Game" under the pointer.
    pt::MoveMouseTo(320, 245);
    h.frame();
    pt::SetPadButton(pad, platform::kPadSouth, true);
    h.frame();
    pt::SetPadButton(pad, platform::kPadSouth, false);
    ASSERT_EQ(game_state, kStatePlay);
    EXPECT_EQ(pshot_list.Count(), 0) << "the click fires no shot";
    h.past_warp_in();
    for (auto& v : invaders) v->shot_tmr = 1 << 30;
    ufo->rel_ctr = 1 << 30;
    h.frames(12);
    // The first button fires.
    press(h, pad, platform::kPadSouth);
    EXPECT_EQ(pshot_list.Count(), 1);
    EXPECT_EQ(game_state, kStatePlay);
    // The second pauses, and resumes.
    press(h, pad, platform::kPadEast);
    EXPECT_EQ(game_state, kStatePause);
    press(h, pad, platform::kPadEast);
    EXPECT_EQ(game_state, kStatePlay);
    // In the pause menu the first button clicks "Quit This Game".
    press(h, pad, platform::kPadEast);
    ASSERT_EQ(game_state, kStatePause);
    pt::MoveMouseTo(320, 405);
    h.frame();
    press(h, pad, platform::kPadSouth);
    EXPECT_EQ(game_state, kStateTitle);
    EXPECT_EQ(blocker->enable, 0);
}
