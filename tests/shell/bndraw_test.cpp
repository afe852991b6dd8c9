// Anaglyph drawing: one plain copy with 3D off, eye pairs shifted by the eye
// offset and added up with 3D on, and the drawing state left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/bndraw.h"
#include "shell/shell.h"
#include "support/harness.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

// Each test starts from a fresh bndraw_tag in shell::draw with 3D off, a white 1x1 picture in dot,
// and the back buffer cleared to mask blend, white, alpha 1 and no transform, so no drawing state
// leaks between tests.
class Bndraw : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed display open ends the test here rather than letting the drawing checks read an
        // absent buffer.
        ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
        SetDefaultImageFlags(kMasked | kGrabbable);
        shell::draw = std::make_shared<shell::bndraw_tag>();
        shell::mode_3d = 0;
        // A white 1x1 picture, grabbed from the back buffer.
        dot = CreateBlankImage(1, 1, 1);
        // The buffer is cleared and the fill drawn in solid blend so the grabbed pixel is exactly
        // opaque white, whatever an earlier test left behind.
        ClearBackBuffer();
        SetBlendMode(kSolidBlend);
        SetDrawColour(255, 255, 255);
        FillRectangle(0, 0, 1, 1);
        GrabImageFromScreen(dot, 0, 0, 0);
        // Cleared again so the white pixel at (0, 0) never shows up in a later pixel read.
        ClearBackBuffer();
        SetDrawColour(255, 255, 255);
        SetBlendMode(kMaskBlend);
        SetDrawAlpha(1);
        SetDrawTransform(0, 1, 1);
    }
    // The tests reach slc, i3d, sip and t3d through this reference to the shared object installed
    // in SetUp.
    shell::bndraw_tag& d() { return *shell::draw; }
    brindle_test::ArcadeHarness h{"Game"};
    TImage dot;
};

// Packs a colour as 0xRRGGBB, the layout ReadPixel gives back; rgb(60, 0, 0) is 0x3c0000.
unsigned rgb(int r, int g, int b) { return (static_cast<unsigned>(r) << 16) | (static_cast<unsigned>(g) << 8) | static_cast<unsigned>(b); }

}  // namespace

TEST_F(Bndraw, WithThreeDOffOnePlainCopyAndNoStateChanges) {
    // Eye colours are set but go unused while mode 0 is on: the dot takes the current draw colour
    // (10, 20, 30) and lands only on (100, 50), not at the offset 7 to either side.
    d().slc(100, 0, 0, 0, 0, 100);
    SetBlendMode(kSolidBlend);
    SetDrawColour(10, 20, 30);
    d().i3d(dot, 100, 50, 0, 7, 0, 2);
    EXPECT_EQ(pt::ReadPixel(100, 50), rgb(10, 20, 30));
    EXPECT_EQ(pt::ReadPixel(93, 50), 0u);
    EXPECT_EQ(pt::ReadPixel(107, 50), 0u);
    EXPECT_EQ(GetBlendMode(), kSolidBlend);
    int r, g, b;
    GetDrawColour(r, g, b);
    EXPECT_EQ(rgb(r, g, b), rgb(10, 20, 30));
}

TEST_F(Bndraw, WithThreeDOnEyeCopiesAddUpCountTimes) {
    shell::mode_3d = 1;
    d().slc(60, 0, 0, 0, 0, 50);
    struct Case {
        int count;
        unsigned left, right;
    };
    // Light blend adds the copies: count 0 leaves black, count 1 gives each eye's colour once,
    // count 2 doubles it, so red 60 becomes 120 at x 95 (100 - 5) and blue 50 becomes 100 at x
    // 105.
    for (const Case& c : {Case{0, 0, 0}, Case{1, rgb(60, 0, 0), rgb(0, 0, 50)}, Case{2, rgb(120, 0, 0), rgb(0, 0, 100)}}) {
        ClearBackBuffer();
        SetBlendMode(kMaskBlend);
        SetDrawColour(255, 255, 255);
        d().i3d(dot, 100, 50, 0, 5, 0, c.count);
        EXPECT_EQ(pt::ReadPixel(95, 50), c.left) << "count " << c.count;
        EXPECT_EQ(pt::ReadPixel(105, 50), c.right) << "count " << c.count;
        EXPECT_EQ(pt::ReadPixel(100, 50), 0u) << "count " << c.count;
    }
    // Left behind: light blend and the right eye's colour.
    EXPECT_EQ(GetBlendMode(), kLightBlend);
    int r, g, b;
    GetDrawColour(r, g, b);
    EXPECT_EQ(rgb(r, g, b), rgb(0, 0, 50));
}

// A negative offset swaps the sides: the left (red) copy goes to 100 - (-4) = 104 and the right
// (blue) to 96; mode 2 counts as on just as mode 1 does.
TEST_F(Bndraw, NegativeEyeOffsetCrossesTheCopies) {
    shell::mode_3d = 2;
    d().slc(60, 0, 0, 0, 0, 50);
    d().i3d(dot, 100, 50, 0, -4, 0, 1);
    EXPECT_EQ(pt::ReadPixel(104, 50), rgb(60, 0, 0));
    EXPECT_EQ(pt::ReadPixel(96, 50), rgb(0, 0, 50));
}

TEST_F(Bndraw, RotationOffsetTurnsEachEyeAboutTheWholeDegreesAndLeavesThem) {
    // Mode 0 is checked too: a non-zero rotation offset truncates the base rotation to whole
    // degrees even with 3D off.
    for (int mode : {0, 1}) {
        shell::mode_3d = mode;
        SetDrawRotation(30.7f);
        d().i3d(dot, 100, 50, 0, 5, 0, 1);
        EXPECT_FLOAT_EQ(GetDrawRotation(), 30.7f) << "no offset leaves the rotation alone";
        d().i3d(dot, 100, 50, 0, 5, 12, 1);
        EXPECT_FLOAT_EQ(GetDrawRotation(), 30.0f) << "mode " << mode;
    }
    // A vertical bar 1x21 with its handle at the centre, turned by base +
    // offset = 90 degrees for the left eye and base - offset = -30 for the
    // right one.
    TImage bar = CreateBlankImage(1, 21, 1);
    ClearBackBuffer();
    SetBlendMode(kSolidBlend);
    SetDrawColour(255, 255, 255);
    SetDrawRotation(0);
    FillRectangle(0, 0, 1, 21);
    GrabImageFromScreen(bar, 0, 0, 0);
    SetImageHandle(bar, 0.5f, 10.5f);
    ClearBackBuffer();
    shell::mode_3d = 1;
    d().slc(255, 255, 255, 255, 255, 255);
    SetDrawRotation(30.7f);
    // The base is 30 (the whole degrees of 30.7), so the left copy at 200 - 50 = 150 turns to 90
    // and the right one at 250 to -30.
    d().i3d(bar, 200, 200, 0, 50, 60, 1);
    // Left copy (at x 150) lies horizontally, the right one (at x 250) does not.
    auto lit = [](int x, int y) { return pt::ReadPixel(x, y - 1) != 0 || pt::ReadPixel(x, y) != 0; };
    // The horizontal bar spans about x 140 to 160 at y 200, so x 142 and 158 are lit while x 150
    // at y 192 stays dark; the right copy, tilted 30 degrees, crosses y 200 only near x 250.
    EXPECT_TRUE(lit(142, 200));
    EXPECT_TRUE(lit(158, 200));
    EXPECT_FALSE(lit(150, 192));
    EXPECT_FALSE(lit(242, 200));
    EXPECT_FALSE(lit(258, 200));
    EXPECT_FLOAT_EQ(GetDrawRotation(), 30.0f);
}

// Besides the drawing state, sip stores its scales in txt_xs and txt_ys, which t3d reads later.
TEST_F(Bndraw, SipSetsBlendAlphaTransformAndTheTextScales) {
    d().sip(kShadeBlend, 0.25f, 45, 2, 3);
    EXPECT_EQ(GetBlendMode(), kShadeBlend);
    EXPECT_FLOAT_EQ(GetDrawAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(GetDrawRotation(), 45);
    float xs, ys;
    GetDrawScale(xs, ys);
    EXPECT_FLOAT_EQ(xs, 2);
    EXPECT_FLOAT_EQ(ys, 3);
    EXPECT_FLOAT_EQ(d().txt_xs, 2);
    EXPECT_FLOAT_EQ(d().txt_ys, 3);
}

namespace {

// Reads the whole 640x480 back buffer row by row for whole-screen comparisons.
std::vector<unsigned> screen() {
    std::vector<unsigned> px;
    px.reserve(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) px.push_back(pt::ReadPixel(x, y));
    return px;
}

}  // namespace

TEST_F(Bndraw, CentredTextUsesTheScalesLastGivenToSip) {
    TImageFont font = TImageFont::Load(BRINDLE_TEST_FONT, 12, kFontSmooth);
    ASSERT_TRUE(font) << "the test font " << BRINDLE_TEST_FONT << " did not load";
    SelectImageFont(font);
    const std::string text = "CRAWL";
    for (int mode : {0, 3}) {
        shell::mode_3d = mode;
        d().slc(200, 0, 0, 0, 0, 200);
        // Scale 2 given to sip, then scale 1 set by other means: centred on
        // twice the text's size, drawn at scale 1.
        d().sip(kMaskBlend, 1, 0, 2, 2);
        SetDrawScale(1, 1);
        SetDrawColour(255, 255, 255);
        ClearBackBuffer();
        d().t3d(text, 320, 240, 6, 1, 1);
        const std::vector<unsigned> centred = screen();

        // The expected origin subtracts half of the text's size at scale 2: 320 - width * 2 / 2 =
        // 320 - width.
        const float x = 320 - static_cast<float>(MeasureTextWidth(text)) * 2 / 2;
        const float y = 240 - static_cast<float>(TImageFont::Height()) * 2 / 2;
        SetBlendMode(kMaskBlend);
        SetDrawColour(255, 255, 255);
        ClearBackBuffer();
        if (mode == 0) {
            DrawTextAt(text, x, y);
        } else {
            SetBlendMode(kLightBlend);
            SetDrawColour(200, 0, 0);
            // With mode 3 the eye copies sit 6 px to each side in light blend, red 200 on the left
            // and blue 200 on the right.
            DrawTextAt(text, x - 6, y);
            SetDrawColour(0, 0, 200);
            DrawTextAt(text, x + 6, y);
        }
        const std::vector<unsigned> expected = screen();
        EXPECT_TRUE(centred == expected) << "mode " << mode;
        EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [](unsigned p) { return p != 0; }));
    }
}

// Crawlex passes a count; Rockburst and Skyraid call t3d without one and
// get one pair.
TEST_F(Bndraw, TextCountTwoAddsEachEyeTwiceAndNoCountDrawsOnePair) {
    TImageFont font = TImageFont::Load(BRINDLE_TEST_FONT, 12, kFontPlain);
    ASSERT_TRUE(font) << "the test font " << BRINDLE_TEST_FONT << " did not load";
    SelectImageFont(font);
    shell::mode_3d = 4;
    // Only the left eye has a colour and the offset is 0, so both copies land on one spot and only
    // the red adds up: 60 per pass, 120 with count 2.
    d().slc(60, 0, 0, 0, 0, 0);
    d().sip(kMaskBlend, 1, 0, 1, 1);
    d().t3d("W", 100, 100, 0, 0, 0);
    EXPECT_TRUE(screen() == std::vector<unsigned>(640 * 480, 0u)) << "count 0 draws nothing";
    d().t3d("W", 100, 100, 0, 0, 2);
    const std::vector<unsigned> px = screen();
    unsigned brightest = 0;
    for (unsigned p : px) brightest = std::max(brightest, p);
    EXPECT_EQ(brightest, rgb(120, 0, 0));

    ClearBackBuffer();
    // Without a count t3d draws one pair, so the brightest red is 60.
    d().t3d("W", 100, 100, 0, 0);
    brightest = 0;
    for (unsigned p : screen()) brightest = std::max(brightest, p);
    EXPECT_EQ(brightest, rgb(60, 0, 0));
}
