// Skyraid started, played and ended with each bad file of the shared table.
#include "harness.h"
#include "support/game_bad_files.h"

class SkyraidBadFiles : public testing::TestWithParam<brindle_test::GameBadFile> {};

TEST_P(SkyraidBadFiles, StartsPlaysAndEndsCalmly) {
    SkyraidHarness h;
    brindle_test::run_game_bad_file_case(h, "skyraid", GetParam(),
                                         {[&h](brindle_test::GameHarness&) { h.start_game(); },
                                          [] { return skyraid::game_state == skyraid::kStatePlay; }});
}

INSTANTIATE_TEST_SUITE_P(Skyraid, SkyraidBadFiles, testing::ValuesIn(brindle_test::game_bad_file_cases()),
                         brindle_test::GameBadFileName());

TEST(SkyraidClose, AWindowClosedWhileInactiveInTheSplashEndsTheGame) {
    SkyraidHarness h;
    brindle_test::close_while_inactive_in_splash(h);
}
