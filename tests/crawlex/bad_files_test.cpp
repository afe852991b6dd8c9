// Crawlex started, played and ended with each bad file of the shared table,
// and when its window system goes away.
#include "harness.h"
#include "platform/pad.h"
#include "support/game_bad_files.h"
#include "support/game_session_end.h"

namespace pt = platform::testing;

namespace {

// The way into play.
brindle_test::GamePlay play() {
    return {[](brindle_test::GameHarness& g) {
                pt::MoveMouseTo(320, 260);
                g.frame();
                pt::ClickMouse(platform::kMouseLeft);
                g.frame();
            },
            [] { return crawlex::game_state == crawlex::kStatePlay; }};
}

}  // namespace

class CrawlexBadFiles : public testing::TestWithParam<brindle_test::GameBadFile> {};

TEST_P(CrawlexBadFiles, StartsPlaysAndEndsCalmly) {
    CrawlexHarness h;
    brindle_test::run_game_bad_file_case(h, "crawlex", GetParam(), play());
}

INSTANTIATE_TEST_SUITE_P(Crawlex, CrawlexBadFiles, testing::ValuesIn(brindle_test::game_bad_file_cases()),
                         brindle_test::GameBadFileName());

TEST(CrawlexClose, AWindowClosedWhileInactiveInTheSplashEndsTheGame) {
    CrawlexHarness h;
    brindle_test::close_while_inactive_in_splash(h);
}

// A pad that reports its fire button held for ever: the wait for released
// buttons at the start of a game gives up after its quarter of a second
// (the clock runs on as the wait polls), and the game plays and ends.
TEST(CrawlexStuckPad, TheFlushWaitEndsAndTheGamePlays) {
    CrawlexHarness h;
    const int pad = pt::AttachPad();
    h.start_past_splash();
    pt::SetPadButton(pad, platform::kPadSouth, true);
    pt::SetPollHook([](long) { pt::AdvanceClock(1); });
    pt::MoveMouseTo(320, 260);
    h.frame();
    pt::ClickMouse(platform::kMouseLeft);
    h.frames(100);
    EXPECT_EQ(crawlex::game_state, crawlex::kStatePlay);
    pt::SetPollHook(nullptr);
    pt::RequestClose();
    EXPECT_TRUE(h.run_to_exit());
}

TEST(CrawlexSessionEnd, ALostWindowSystemKeepsWhatACloseKeeps) {
    brindle_test::lost_window_system_cases([] { return std::make_unique<CrawlexHarness>(); }, play());
}
