// Each blend mode against its formula on known pixels, with draw colour and
// draw alpha applied to the source.
#include "draw_test_util.h"

using namespace platform;
using DrawBlendTest = drawtest::DrawTest;
using drawtest::Near;
using drawtest::Rgb;

namespace {

// One row per case: the image is a 4x4 picture of the single pixel src, drawn over a back buffer
// painted dst, and want is read inside the drawing.
struct BlendCase {
    const char* what;
    int blend;
    std::uint32_t dst;   // back buffer before
    // Its alpha byte counts in the mask and alpha tests: for 0xC0 at draw alpha 0.6, 192/255 x 0.6
    // is about 0.45, below the 0.5 the mask needs, so nothing is drawn.
    std::uint32_t src;   // image pixel, 0xAARRGGBB
    // Multiplies each source channel before blending: 0x80 x 128/255 gives 64 in the colour case.
    int colour[3];       // draw colour
    float alpha;         // draw alpha
    std::uint32_t want;  // back buffer after
};

// Expected values worked out from the formulas by hand.
const BlendCase kCases[] = {
    {"mask at alpha 0.4 draws nothing", 1, Rgb(10, 20, 30), 0xFFC86432, {255, 255, 255}, 0.4f, Rgb(10, 20, 30)},
    {"mask at alpha 0.6 draws opaque", 1, Rgb(10, 20, 30), 0xFFC86432, {255, 255, 255}, 0.6f, Rgb(200, 100, 50)},
    {"mask tests image alpha x draw alpha", 1, Rgb(10, 20, 30), 0xC0C86432, {255, 255, 255}, 0.6f, Rgb(10, 20, 30)},
    {"mask draws a pixel of alpha 0.5 exactly", 1, Rgb(10, 20, 30), 0xFFC86432, {255, 255, 255}, 0.5f, Rgb(200, 100, 50)},
    {"solid copies whatever the alpha", 2, Rgb(10, 20, 30), 0x40C86432, {255, 255, 255}, 0.3f, Rgb(200, 100, 50)},
    {"alpha mixes by draw alpha", 3, Rgb(0, 100, 200), 0xFFC8C8C8, {255, 255, 255}, 0.25f, Rgb(50, 125, 200)},
    {"alpha mixes by image alpha x draw alpha", 3, Rgb(0, 0, 0), 0x80FFFFFF, {255, 255, 255}, 1.0f, Rgb(128, 128, 128)},
    {"light adds source x alpha", 4, Rgb(20, 40, 60), 0xFF646464, {255, 255, 255}, 0.5f, Rgb(70, 90, 110)},
    {"light clamps at 255", 4, Rgb(200, 100, 50), 0xFF969696, {255, 255, 255}, 1.0f, Rgb(255, 250, 200)},
    {"shade multiplies", 5, Rgb(200, 100, 50), 0xFF80FF00, {255, 255, 255}, 1.0f, Rgb(100, 100, 0)},
    {"colour multiplies the source", 2, Rgb(0, 0, 0), 0xFFFFFFFF, {128, 64, 0}, 1.0f, Rgb(128, 64, 0)},
    {"colour multiplies each channel", 1, Rgb(0, 0, 0), 0xFF8080FF, {128, 255, 255}, 1.0f, Rgb(64, 128, 255)},
    {"black colour draws opaque pixels black", 1, Rgb(90, 90, 90), 0xFFC86432, {0, 0, 0}, 1.0f, Rgb(0, 0, 0)},
    {"colour then light", 4, Rgb(10, 10, 10), 0xFFFFFFFF, {100, 0, 250}, 1.0f, Rgb(110, 10, 255)},
};

TEST_F(DrawBlendTest, BlendModesFollowTheirFormulas) {
    // Each case sets blend, alpha and colour itself, so cases do not lean on one another.
    for (const BlendCase& c : kCases) {
        SCOPED_TRACE(c.what);
        TImage img = drawtest::SolidImage(4, 4, c.src);
        ASSERT_TRUE(img);
        // dst is split into channels by shifts, as Rgb leaves its top byte zero.
        drawtest::Paint(c.dst >> 16, (c.dst >> 8) & 255, c.dst & 255);
        SetBlendMode(c.blend);
        SetDrawAlpha(c.alpha);
        SetDrawColour(c.colour[0], c.colour[1], c.colour[2]);
        DrawImageFrame(img, 10, 10, 0);
        EXPECT_TRUE(Near(pt::ReadPixel(11, 11), c.want));
        // The image covers columns 10 to 13, so column 14 must keep the backdrop untouched.
        EXPECT_EQ(pt::ReadPixel(14, 11), c.dst) << "outside the image";
        // The same paint through a rotated, scaled drawing (the sampled path).
        drawtest::Paint(c.dst >> 16, (c.dst >> 8) & 255, c.dst & 255);
        SetDrawTransform(30, 2, 2);
        DrawImageFrame(img, 100, 100, 0);
        // Put back so the next case's first drawing goes through the straight, unturned path.
        SetDrawTransform(0, 1, 1);
        EXPECT_TRUE(Near(pt::ReadPixel(101, 103), c.want));
    }
}

TEST_F(DrawBlendTest, FillsBlendTheDrawColour) {
    // Alpha 0.25 of 200 over (0, 100, 200): 0 + 50 = 50, 75 + 50 = 125, 150 + 50 = 200.
    drawtest::Paint(0, 100, 200);
    SetBlendMode(kAlphaBlend);
    SetDrawAlpha(0.25f);
    SetDrawColour(200, 200, 200);
    FillRectangle(0, 0, 10, 10);
    EXPECT_TRUE(Near(pt::ReadPixel(5, 5), Rgb(50, 125, 200)));

    SetBlendMode(kLightBlend);
    SetDrawAlpha(1);
    FillRectangle(0, 0, 10, 10);
    // Light adds the full colour: 50 + 200 = 250, while 125 + 200 and 200 + 200 clamp at 255.
    EXPECT_TRUE(Near(pt::ReadPixel(5, 5), Rgb(250, 255, 255)));

    SetBlendMode(kMaskBlend);
    SetDrawAlpha(0.4f);
    SetDrawColour(1, 2, 3);
    FillRectangle(0, 0, 10, 10);
    EXPECT_TRUE(Near(pt::ReadPixel(5, 5), Rgb(250, 255, 255))) << "mask below 0.5 draws nothing";
    SetDrawAlpha(0.6f);
    FillRectangle(0, 0, 10, 10);
    // Exact, as an opaque mask copies the colour with no mixing.
    EXPECT_EQ(pt::ReadPixel(5, 5), Rgb(1, 2, 3));
}

TEST_F(DrawBlendTest, StateStartsPlainAndStaysUntilChanged) {
    int r, g, b;
    GetDrawColour(r, g, b);
    // Each channel is at most 255, so a sum of 765 means all three start at 255.
    EXPECT_EQ(r + g + b, 765);
    EXPECT_EQ(GetDrawAlpha(), 1.0f);
    EXPECT_EQ(GetBlendMode(), kMaskBlend);
    EXPECT_EQ(GetDrawRotation(), 0.0f);
    float sx, sy;
    GetDrawScale(sx, sy);
    EXPECT_EQ(sx, 1.0f);
    EXPECT_EQ(sy, 1.0f);

    SetDrawTransform(45, 2, 3);
    SetBlendMode(kLightBlend);
    SetBlendMode(9);  // unknown: ignored
    // Presenting a frame does not reset the draw state.
    PresentFrame(1);
    EXPECT_EQ(GetDrawRotation(), 45.0f);
    GetDrawScale(sx, sy);
    EXPECT_EQ(sx, 2.0f);
    EXPECT_EQ(sy, 3.0f);
    EXPECT_EQ(GetBlendMode(), kLightBlend);
}

}  // namespace
