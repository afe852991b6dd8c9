// Skyraid started, played and ended with each bad file of the shared table,
// and when its window system goes away.
#include "harness.h"
#include "support/game_bad_files.h"
#include "support/game_session_end.h"

namespace {

// The way into play.
brindle_test::GamePlay play() {
    return {[](brindle_test::GameHarness& g) { static_cast<SkyraidHarness&>(g).start_game(); },
            [] { return skyraid::game_state == skyraid::kStatePlay; }};
}

}  // namespace

class SkyraidBadFiles : public testing::TestWithParam<brindle_test::GameBadFile> {};

TEST_P(SkyraidBadFiles, StartsPlaysAndEndsCalmly) {
    SkyraidHarness h;
    brindle_test::run_game_bad_file_case(h, "skyraid", GetParam(), play());
}

INSTANTIATE_TEST_SUITE_P(Skyraid, SkyraidBadFiles, testing::ValuesIn(brindle_test::game_bad_file_cases()),
                         brindle_test::GameBadFileName());

TEST(SkyraidClose, AWindowClosedWhileInactiveInTheSplashEndsTheGame) {
    SkyraidHarness h;
    brindle_test::close_while_inactive_in_splash(h);
}

TEST(SkyraidSessionEnd, ALostWindowSystemKeepsWhatACloseKeeps) {
    brindle_test::lost_window_system_cases([] { return std::make_unique<SkyraidHarness>(); }, play());
}
