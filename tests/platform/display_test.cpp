// The display: which of SDL's video drivers gives a window a program may run
// in.
#include <gtest/gtest.h>

#include "platform/src/internal.h"

using platform::detail::AcceptableVideoDriver;

// Where no window system answers, SDL falls back quietly on a driver whose
// windows no one sees: a program takes that only in test mode, or when the
// user named the driver.
TEST(Display, OffScreenDriversAreRefusedUnlessInTestModeOrNamed) {
    struct Case {
        const char* driver;  // the one SDL started
        const char* named;   // SDL_VIDEODRIVER
        bool test_mode;
        bool acceptable;
    };
    const Case cases[] = {
        {"x11", nullptr, false, true},
        {"wayland", nullptr, false, true},
        {"kmsdrm", nullptr, false, true},
        {"x11", "x11", false, true},
        {"offscreen", nullptr, false, false},
        {"dummy", nullptr, false, false},
        {"evdev", nullptr, false, false},
        {"offscreen", "", false, false},          // an empty name names nothing
        {"offscreen", "x11,wayland", false, false},
        {"offscreen", "offscreens", false, false},  // a whole name only
        {"dummy", "dumm", false, false},
        {"dummy", "dummy", false, true},
        {"dummy", "DUMMY", false, true},            // SDL takes names in any case
        {"offscreen", "x11,offscreen", false, true},
        {"offscreen", "offscreen,x11", false, true},
        {"dummy", nullptr, true, true},
        {"offscreen", nullptr, true, true},
        {nullptr, nullptr, false, false},  // SDL has no video at all
        {"", nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.driver ? c.driver : "(none)") + " named " + (c.named ? c.named : "(none)") +
                     (c.test_mode ? " in test mode" : ""));
        EXPECT_EQ(AcceptableVideoDriver(c.driver, c.named, c.test_mode), c.acceptable);
    }
}
