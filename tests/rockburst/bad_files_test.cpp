// Rockburst started, played and ended with each bad file of the shared table.
#include "harness.h"
#include "support/game_bad_files.h"

class RockburstBadFiles : public testing::TestWithParam<brindle_test::GameBadFile> {};

TEST_P(RockburstBadFiles, StartsPlaysAndEndsCalmly) {
    RockburstHarness h;
    brindle_test::run_game_bad_file_case(h, "rockburst", GetParam(),
                                         {[&h](brindle_test::GameHarness&) { h.click_item(0); },
                                          [] { return rockburst::game_state == rockburst::kStatePlay; }});
}

INSTANTIATE_TEST_SUITE_P(Rockburst, RockburstBadFiles, testing::ValuesIn(brindle_test::game_bad_file_cases()),
                         brindle_test::GameBadFileName());

TEST(RockburstClose, AWindowClosedWhileInactiveInTheSplashEndsTheGame) {
    RockburstHarness h;
    brindle_test::close_while_inactive_in_splash(h);
}
