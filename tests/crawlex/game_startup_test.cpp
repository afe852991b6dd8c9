// Crawlex's start-up: the two-pad notice, and the display the settings ask
// for (a window placed right of the desktop's middle, or full screen at the
// depth of the settings' code).
#include <string>
#include <vector>

#include "crawlex/globals.h"
#include "harness.h"
#include "platform/testing.h"

namespace pt = platform::testing;

// Each pad count gets its own harness and start-up, so the notice is checked at every start rather
// than once per process.
TEST(CrawlexStartUp, FewerThanTwoPadsBringTheVersusNoticeAtEveryStart) {
    for (int pads : {0, 1, 2}) {
        SCOPED_TRACE(pads);
        CrawlexHarness h(true);
        for (int i = 0; i < pads; ++i) pt::AttachPad();
        const std::size_t before = pt::NotifyLog().size();
        h.start_past_splash();
        EXPECT_EQ(crawlex::num_pads, pads);
        // The notify log is shared across tests, so only the entries added after `before` count:
        // with 0 or 1 pads exactly one notice is expected, with 2 none.
        const std::vector<std::string> shown(pt::NotifyLog().begin() + static_cast<long>(before), pt::NotifyLog().end());
        if (pads < 2) {
            EXPECT_EQ(shown, (std::vector<std::string>{"This Game Requires 2 Game Pads for 2 Player VS Games!"}));
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

// With a 1920x1080 desktop and a 646x512 outer window, a placed window sits at (670, 284): y 284
// is (1080 - 512) / 2, and x 670 is 33 right of the centred 637.
TEST(CrawlexStartUp, TheSettingsChooseAWindowOrFullScreenAndItsDepth) {
    struct Case {
        const char* name;
        bool file;
        int d_win, g_dpth;
        int windowed, gfx_depth;
        bool placed;
    };
    const std::vector<Case> cases = {
        {"no settings file: full screen at 16 bits", false, 0, 0, 0, 16, false},
        {"window: the depth code plays no part", true, 1, 1, 1, 0, true},
        {"any non-zero display flag is a window", true, 2, 0, 2, 0, true},
        {"full screen at 32 bits", true, 0, 1, 0, 32, false},
        {"full screen at 16 bits", true, 0, 0, 0, 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without `true` the harness writes no settings file, which the first case relies on.
        CrawlexHarness h;
        if (c.file) {
            std::vector<int> fields = CrawlexHarness::settings_fields(c.d_win);
            // Field 16 is the depth code: in full screen 1 gives 32 bits and 0 gives 16, while a
            // window leaves gfx_depth at 0.
            fields[16] = c.g_dpth;
            h.write_settings(fields);
        }
        pt::SetDesktopSize(1920, 1080);
        pt::SetWindowOuterSize(646, 512);
        h.start_past_splash();
        EXPECT_EQ(crawlex::windowed, c.windowed);
        EXPECT_EQ(crawlex::gfx_depth, c.gfx_depth);
        int x = 0, y = 0;
        pt::LastWindowPos(x, y);
        if (c.placed) {
            EXPECT_EQ(x, 670);
            EXPECT_EQ(y, 284);
        } else {
            // Full screen only has to avoid the windowed spot, since its position is not pinned
            // down.
            EXPECT_FALSE(x == 670 && y == 284) << "full screen is not centred";
        }
    }
}
