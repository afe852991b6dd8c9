// The maker-logo splash: where and how large the logo stands, how many frames
// it runs in 2D and in 3D, which inputs cut it short, and the drawing state
// and input counters it leaves for the title menu.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "../crawlex/harness.h"
#include "crawlex/globals.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/bndraw.h"
#include "shell/shell.h"

namespace pt = platform::testing;
using namespace platform;

// Generated with the game's embedded files.
void crawlex_register_embedded();

namespace {

// A Crawlex set-up just far enough for the splash: display, drawing object
// and the eye colours of `mode`.
struct Splash {
    explicit Splash(int mode) {
        EXPECT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
        SetDefaultImageFlags(kMasked | kGrabbable);
        crawlex::draw = std::make_shared<crawlex::bndraw_tag>();
        crawlex::mode_3d = mode;
        crawlex::load_save_3d_mode(0);
    }
    // Runs the splash with `hook` called after each presented frame (1 for
    // its first); gives the number of frames it showed.
    long run(std::function<void(long)> hook = nullptr) {
        const long before = pt::FrameCount();
        pt::SetFrameHook([&](long f) {
            if (hook) hook(f - before);
        });
        crawlex::show_logo(-25);
        pt::SetFrameHook(nullptr);
        return pt::FrameCount() - before;
    }
    CrawlexHarness h;
};

struct Box {
    int left = 640, top = 480, right = -1, bottom = -1;
};

Box lit_box() {
    Box b;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (pt::ReadPixel(x, y) != 0) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

}  // namespace

TEST(LogoSplash, CentredAboveTheMiddleAtFullSizeIn2DAndATenthIn3D) {
    crawlex_register_embedded();
    // Where the logo stands when drawn plainly with its handle at (320, 215).
    Box plain;
    {
        Splash s(0);
        TImage logo = LoadImageResource("incbin::graphx\\bnlogo.png", -1);
        ASSERT_TRUE(logo);
        CentreImageHandle(logo);
        ClearBackBuffer();
        SetBlendMode(kAlphaBlend);
        SetDrawColour(255, 255, 255);
        DrawImageFrame(logo, 320, 215, 0);
        plain = lit_box();
    }
    const int plain_width = plain.right - plain.left + 1;
    ASSERT_GT(plain_width, 100);
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        Splash s(mode);
        Box first;
        s.run([&](long f) {
            if (f == 1) {
                first = lit_box();
                pt::TapKey(27);
            }
        });
        ASSERT_GE(first.right, first.left);
        // Zoomed about the handle at (320, 215).
        const double zoom = mode == 0 ? 1.0 : 0.1;
        EXPECT_NEAR((first.left + first.right) / 2.0, 320 + ((plain.left + plain.right) / 2.0 - 320) * zoom, 1.0);
        EXPECT_NEAR((first.top + first.bottom) / 2.0, 215 + ((plain.top + plain.bottom) / 2.0 - 215) * zoom, 1.0);
        const int width = first.right - first.left + 1;
        if (mode == 0) {
            EXPECT_EQ(width, plain_width);
        } else {
            // A tenth of the logo, the two eye copies 8 pixels apart.
            EXPECT_NEAR(width, plain_width / 10 + 8, 3);
        }
    }
}

TEST(LogoSplash, RunsItsFullLengthAndLeavesMaskBlendWhiteAndScaleOne) {
    struct Case {
        int mode;
        long frames;
    };
    for (const Case& c : {Case{0, 326}, Case{1, 351}, Case{4, 351}}) {
        SCOPED_TRACE(c.mode);
        Splash s(c.mode);
        SetDrawRotation(33);
        EXPECT_EQ(s.run(), c.frames);
        EXPECT_EQ(crawlex::quit_flag, 0);
        EXPECT_EQ(GetBlendMode(), kMaskBlend);
        EXPECT_FLOAT_EQ(GetDrawAlpha(), 1.0f);
        EXPECT_FLOAT_EQ(GetDrawRotation(), 0.0f);
        float xs, ys;
        GetDrawScale(xs, ys);
        EXPECT_FLOAT_EQ(xs, 1.0f);
        EXPECT_FLOAT_EQ(ys, 1.0f);
        EXPECT_FLOAT_EQ(crawlex::draw->txt_xs, 1.0f);
        EXPECT_FLOAT_EQ(crawlex::draw->txt_ys, 1.0f);
        int r, g, b;
        GetDrawColour(r, g, b);
        EXPECT_EQ(r + g + b, 3 * 255);
    }
}

TEST(LogoSplash, EscapeSpaceLeftClickAndPadButtonZeroCutItShort) {
    const int pad = pt::AttachPad();
    ASSERT_EQ(pad, 0);
    struct Case {
        const char* name;
        std::function<void()> input;
        long frames;
    };
    const std::vector<Case> cases = {
        {"Escape", [] { pt::TapKey(27); }, 1},
        {"Space", [] { pt::TapKey(32); }, 1},
        {"left click", [] { pt::ClickMouse(1); }, 1},
        {"pad 0 button 0", [&] { pt::SetPadButton(pad, 0, true); }, 1},
        {"right click", [] { pt::ClickMouse(2); }, 326},
        {"pad 0 button 1", [&] { pt::SetPadButton(pad, 1, true); }, 326},
        {"Enter", [] { pt::TapKey(13); }, 326},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Splash s(0);
        EXPECT_EQ(s.run([&](long f) {
            if (f == 1) c.input();
        }), c.frames);
        for (int b : {0, 1}) {
            pt::SetPadButton(pad, b, false);
            PadButtonPressCount(b, pad);
        }
        // The splash's keys and clicks do not reach the title menu.
        EXPECT_EQ(KeyPressCount(13), 0);
        EXPECT_EQ(MouseClickCount(2), 0);
    }
}

TEST(LogoSplash, AfterASkipKeyTheLaterInputsAreNotAskedAndPadPressesStay) {
    const int pad = pt::AttachPad();
    ASSERT_EQ(pad, 0);
    Splash s(3);
    EXPECT_EQ(s.run([&](long f) {
        if (f == 1) {
            pt::TapKey(27);
            pt::SetPadButton(pad, 0, true);
        }
    }), 1);
    EXPECT_EQ(KeyPressCount(27), 0);
    // Pad 0's button 0 was not asked once Escape had ended the splash, and
    // pad presses are not cleared with the keys and mouse.
    EXPECT_EQ(PadButtonPressCount(0, pad), 1);
}
