// Where the window goes on the desktop: the games a little right of the
// middle, the front-end above it.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/testing.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "support/harness.h"
#include "variants.h"

TEST(WindowPlace, GamesAndFrontEndUseTheirOwnDivisors) {
    struct Case {
        int desk_w, desk_h, left, top, right, bottom;
        bool frontend;
        int x, y;
    };
    const Case cases[] = {
        {1920, 1080, 0, 0, 646, 512, false, 670, 284},
        {1920, 1080, 0, 0, 646, 512, true, 637, 162},
        // The outer rectangle's size counts, wherever it stands now.
        {1920, 1080, 100, 50, 746, 562, false, 670, 284},
        // Larger than the desktop: negative, truncated toward zero.
        {600, 400, 0, 0, 646, 512, false, -24, -56},
        {600, 400, 0, 0, 646, 512, true, -23, -32},
    };
    for (const Case& c : cases) {
        const shell::WindowPlace p = shell::centred_place({0, 0, c.desk_w, c.desk_h}, {c.left, c.top, c.right, c.bottom}, c.frontend);
        EXPECT_EQ(p.x, c.x) << c.desk_w << " frontend " << c.frontend;
        EXPECT_EQ(p.y, c.y) << c.desk_w << " frontend " << c.frontend;
    }
}

// center_window places the program's own window by the configuration: the
// games with their divisors, the front-end with its own.
TEST(WindowPlace, CenterWindowUsesTheConfiguredDivisors) {
    struct Case {
        const char* name;
        shell::Config config;
        int x, y;
    };
    const Case cases[] = {
        {"Crawlex", variants::crawlex(), 670, 284},
        {"Rockburst", variants::rockburst(), 670, 284},
        {"Skyraid", variants::skyraid(), 670, 284},
        {"front-end", variants::frontend(), 637, 162},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        brindle_test::ArcadeHarness h("Game");
        shell::configure(c.config);
        ASSERT_EQ(platform::OpenDisplay(640, 480, 0, 60, 2), 1);
        platform::testing::SetDesktopSize(1920, 1080);
        platform::testing::SetWindowOuterSize(646, 512);
        shell::center_window(platform::GetActiveWindow());
        int x = -1, y = -1;
        platform::testing::LastWindowPos(x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}
