// Where the window goes on the desktop: the games a little right of the
// middle, the front-end above it.
#include <gtest/gtest.h>

#include "shell/window.h"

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
