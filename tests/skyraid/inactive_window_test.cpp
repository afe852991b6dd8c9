// An inactive window freezes the game and pauses its sound: the music, and
// the UFO's loop only while the UFO is on its way; the same channels resume
// when the window is active again.
#include <algorithm>
#include <vector>

#include "harness.h"

using namespace skyraid;
namespace pt = platform::testing;

namespace {

// The channels paused and resumed during one frame with the window inactive
// for its first 50 input polls.
void inactive_frame(SkyraidHarness& h, std::vector<int>& paused, std::vector<int>& resumed) {
    pt::ClearSoundLog();
    pt::SetFocus(false);
    long polls = 0;
    h.on_poll([&](long) {
        if (++polls == 50) pt::SetFocus(true);
    });
    h.frame();
    h.on_poll(nullptr);
    for (const auto& e : pt::SoundLog()) {
        if (e.what == "pause") paused.push_back(e.channel);
        if (e.what == "resume") resumed.push_back(e.channel);
    }
}

}  // namespace

TEST(SkyraidInactiveWindow, TheUfosLoopPausesWithTheMusicOnlyWhileTheUfoFlies) {
    SkyraidHarness h(true);
    h.copy_game_sounds();
    h.start_past_splash();
    h.start_game();
    h.past_warp_in();
    ASSERT_EQ(game_state, kStatePlay);
    ufo->limbo = 1;
    ufo->rel_ctr = 0;
    pt::ClearSoundLog();
    h.frame();
    ASSERT_EQ(ufo->limbo, 0);
    int loop = 0;
    for (const auto& e : pt::SoundLog())
        if (e.what == "cue" && e.sound.size() >= 11 && e.sound.compare(e.sound.size() - 11, 11, "ufoloop.ogg") == 0)
            loop = e.channel;
    ASSERT_NE(loop, 0) << "the UFO's loop started";

    std::vector<int> paused, resumed;
    inactive_frame(h, paused, resumed);
    EXPECT_EQ(paused.size(), 2u) << "the music and the UFO's loop";
    EXPECT_NE(std::find(paused.begin(), paused.end(), loop), paused.end());
    EXPECT_EQ(resumed, paused);
    EXPECT_TRUE(ufo_channel.Playing());

    // Absent, the UFO's loop (still sounding here) is left alone.
    ufo->limbo = 1;
    ufo->rel_ctr = 1 << 30;
    paused.clear(), resumed.clear();
    inactive_frame(h, paused, resumed);
    EXPECT_EQ(paused.size(), 1u) << "the music only";
    EXPECT_EQ(std::find(paused.begin(), paused.end(), loop), paused.end());
    EXPECT_EQ(resumed, paused);
}
