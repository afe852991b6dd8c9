// Rockburst started, played and ended with each bad file of the shared table,
// and when its window system goes away.
#include "harness.h"
#include "support/game_bad_files.h"
#include "support/game_session_end.h"

namespace {

// The way into play.
brindle_test::GamePlay play() {
    return {[](brindle_test::GameHarness& g) { static_cast<RockburstHarness&>(g).click_item(0); },
            [] { return rockburst::game_state == rockburst::kStatePlay; }};
}

}  // namespace

class RockburstBadFiles : public testing::TestWithParam<brindle_test::GameBadFile> {};

TEST_P(RockburstBadFiles, StartsPlaysAndEndsCalmly) {
    RockburstHarness h;
    brindle_test::run_game_bad_file_case(h, "rockburst", GetParam(), play());
}

INSTANTIATE_TEST_SUITE_P(Rockburst, RockburstBadFiles, testing::ValuesIn(brindle_test::game_bad_file_cases()),
                         brindle_test::GameBadFileName());

TEST(RockburstClose, AWindowClosedWhileInactiveInTheSplashEndsTheGame) {
    RockburstHarness h;
    brindle_test::close_while_inactive_in_splash(h);
}

TEST(RockburstSessionEnd, ALostWindowSystemKeepsWhatACloseKeeps) {
    brindle_test::lost_window_system_cases([] { return std::make_unique<RockburstHarness>(); }, play());
}
