// Crawlex's start-up, frame loop and exit, played through the real loop.
#include "harness.h"

TEST(CrawlexGame, StartUpEndsOnTheTitleMenuAndExitEndsTheProgram) {
    CrawlexHarness h(true);
    h.start();
    EXPECT_EQ(crawlex::game_state, crawlex::kStateTitle);
    EXPECT_EQ(crawlex::menu_items[0], "Start Game");
    EXPECT_EQ(crawlex::mode_labels[1], "M\\G");
    h.frames(3);
    crawlex::quit_flag = 1;
    EXPECT_TRUE(h.run_to_exit());
}
