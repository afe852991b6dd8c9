// Placement of images and shapes: handles, frames, rotation, scale and
// filtering; and the harmless cases (missing frame, null image).
#include "draw_test_util.h"

using namespace platform;
using DrawTransformTest = drawtest::DrawTest;
using drawtest::Rgb;

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

// Which back-buffer pixels in a box are not black.
std::vector<std::pair<int, int>> Lit(int x0, int y0, int x1, int y1) {
    std::vector<std::pair<int, int>> out;
    // Rows outer, columns inner, so the result is in reading order: front() is the first lit pixel
    // of the top lit row and back() the last of the bottom one; x1 and y1 are exclusive.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pt::ReadPixel(x, y) != 0) out.emplace_back(x, y);
    return out;
}

TEST_F(DrawTransformTest, HandleAndFramePlaceTheImage) {
    TImage img = CreateBlankImage(4, 4, 2, 0);
    ASSERT_TRUE(img);
    // Make the two frames by grabbing coloured squares from the screen.
    SetDrawColour(255, 0, 0);
    FillRectangle(0, 0, 4, 4);
    // Copies the 4x4 square at the screen's top left into frame 0, before the green fill covers
    // it; frame 1 is grabbed the same way, so frame 0 is red and frame 1 green.
    GrabImageFromScreen(img, 0, 0, 0);
    SetDrawColour(0, 255, 0);
    FillRectangle(0, 0, 4, 4);
    GrabImageFromScreen(img, 0, 0, 1);
    drawtest::Paint(0, 0, 0);
    // The checks below expect each frame's own colours, not white, so the draw colour is not
    // expected to tint images.
    SetDrawColour(255, 255, 255);

    // With the default handle at the picture's top left, the 16 pixels run from (10, 10) to (13,
    // 13).
    DrawImageFrame(img, 10, 10, 1);
    auto lit = Lit(0, 0, 40, 40);
    ASSERT_EQ(lit.size(), 16u);
    EXPECT_EQ(lit.front(), std::make_pair(10, 10));
    EXPECT_EQ(lit.back(), std::make_pair(13, 13));
    EXPECT_EQ(pt::ReadPixel(10, 10), Rgb(0, 255, 0));

    drawtest::Paint(0, 0, 0);
    // A 4x4 picture gets its handle at (2, 2), so drawing at (10, 10) moves the picture by -2 each
    // way, to (8, 8) through (11, 11).
    CentreImageHandle(img);
    DrawImageFrame(img, 10, 10, 0);
    lit = Lit(0, 0, 40, 40);
    ASSERT_EQ(lit.size(), 16u);
    EXPECT_EQ(lit.front(), std::make_pair(8, 8));
    EXPECT_EQ(lit.back(), std::make_pair(11, 11));
    EXPECT_EQ(pt::ReadPixel(8, 8), Rgb(255, 0, 0));

    // Scaled about the handle: 2x2 pixels become 4x4 around (30, 30).
    drawtest::Paint(0, 0, 0);
    SetImageHandle(img, 2, 2);
    // The handle offset is scaled as well: 2 * 2 = 4, so the 8x8 picture starts at (26, 26) and
    // ends at 26 + 8 - 1 = 33.
    SetDrawScale(2, 2);
    DrawImageFrame(img, 30, 30, 0);
    lit = Lit(0, 0, 60, 60);
    ASSERT_EQ(lit.size(), 64u);
    EXPECT_EQ(lit.front(), std::make_pair(26, 26));
    EXPECT_EQ(lit.back(), std::make_pair(33, 33));
}

TEST_F(DrawTransformTest, MissingFrameAndNullImageDrawNothing) {
    TImage img = drawtest::SolidImage(4, 4, kRed);
    ASSERT_TRUE(img);
    // The picture has one frame, so frame 1 and frame -1 are both out of range; every call below
    // is expected to draw nothing and to give 0.
    DrawImageFrame(img, 10, 10, 1);
    DrawImageFrame(img, 10, 10, -1);
    TImage none;
    DrawImageFrame(none, 10, 10, 0);
    GrabImageFromScreen(none, 0, 0, 0);
    GrabImageFromScreen(img, 0, 0, 5);
    CentreImageHandle(none);
    SetImageHandle(none, 1, 1);
    EXPECT_EQ(GetImageWidth(none), 0);
    EXPECT_EQ(GetImageHeight(none), 0);
    EXPECT_EQ(GetImageFrames(none), 0);
    EXPECT_EQ(ReadImagePixel(none, 0, 0, 0), 0u);
    EXPECT_EQ(ImagesOverlap(none, 0, 0, 0, img, 0, 0, 0), 0);
    EXPECT_EQ(ImagesOverlap(img, 0, 0, 0, img, 0, 0, 3), 0);
    EXPECT_TRUE(Lit(0, 0, 640, 480).empty());
}

TEST_F(DrawTransformTest, Rotation90TurnsClockwiseAboutTheHandle) {
    // A 3x2 picture with six different pixels.
    const std::vector<std::uint32_t> px = {0xFF010000, 0xFF020000, 0xFF030000,
                                           0xFF040000, 0xFF050000, 0xFF060000};
    TImage img = drawtest::MakeImage(3, 2, px);
    ASSERT_TRUE(img);
    // Under 90 degrees, pixel (0, 0) lands at (50 - 1 + 1, 50 - 1) = (50, 49), and pixel (2, 1) at
    // (49, 51).
    SetImageHandle(img, 1, 1);
    SetDrawRotation(90);
    DrawImageFrame(img, 50, 50, 0);
    // Picture pixel (u, v) lands on (x - 1 - (v - hy), y + (u - hx)).
    EXPECT_EQ(Lit(0, 0, 100, 100).size(), 6u);
    for (int v = 0; v < 2; ++v) {
        for (int u = 0; u < 3; ++u) {
            int sx = 50 - 1 - (v - 1), sy = 50 + (u - 1);
            // ReadPixel gives no alpha, so the alpha byte is masked off the source pixel.
            EXPECT_EQ(pt::ReadPixel(sx, sy), px[static_cast<std::size_t>(v * 3 + u)] & 0xFFFFFF)
                << "u " << u << " v " << v;
        }
    }
}

TEST_F(DrawTransformTest, FilteredScaleBlendsNeighboursUnfilteredDoesNot) {
    const std::vector<std::uint32_t> px = {kRed, kBlue};
    TImage plain = drawtest::MakeImage(2, 1, px, 0);
    TImage smooth = drawtest::MakeImage(2, 1, px, kFiltered);
    ASSERT_TRUE(plain && smooth);
    SetBlendMode(kSolidBlend);
    SetDrawScale(8, 8);
    DrawImageFrame(plain, 0, 0, 0);
    // Drawn in rows 20 to 27, apart from the unfiltered copy in rows 0 to 7; row 24 is inside it.
    DrawImageFrame(smooth, 0, 20, 0);
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(pt::ReadPixel(x, 4), x < 8 ? Rgb(255, 0, 0) : Rgb(0, 0, 255)) << x;
    }
    // Filtered: pure at the outer edges, a gradient from red to blue between.
    EXPECT_EQ(pt::ReadPixel(0, 24), Rgb(255, 0, 0));
    EXPECT_EQ(pt::ReadPixel(15, 24), Rgb(0, 0, 255));
    int last_red = 256;
    // Scaled by 8, the two source pixels centre near x 4 and 12, so red is expected to fall
    // strictly between them; 256 lets the first comparison pass for any 8-bit red.
    for (int x = 4; x < 12; ++x) {
        int red = static_cast<int>(pt::ReadPixel(x, 24) >> 16);
        EXPECT_LT(red, last_red) << x;
        last_red = red;
    }
    std::uint32_t mid = pt::ReadPixel(7, 24);
    EXPECT_GT(mid >> 16, 0u);
    EXPECT_GT(mid & 255, 0u);
    // Unscaled, a filtered image is drawn pixel for pixel.
    SetDrawScale(1, 1);
    drawtest::Paint(0, 0, 0);
    // The fractional position is expected to neither blend nor shift the pixels: both land on
    // whole pixels at 100 and 101.
    DrawImageFrame(smooth, 100.3f, 100.2f, 0);
    EXPECT_EQ(pt::ReadPixel(100, 100), Rgb(255, 0, 0));
    EXPECT_EQ(pt::ReadPixel(101, 100), Rgb(0, 0, 255));
}

TEST_F(DrawTransformTest, ShapesAndLinesAreTransformedAboutTheirCorner) {
    FillRectangle(100, 100, 10, 2);
    EXPECT_EQ(Lit(0, 0, 200, 200).size(), 20u);
    drawtest::Paint(0, 0, 0);
    SetDrawRotation(90);
    // A 10x2 box turned 90 degrees about its corner (100, 100) covers x 98 to 99 and y 100 to 109:
    // still 20 pixels.
    FillRectangle(100, 100, 10, 2);
    auto lit = Lit(0, 0, 200, 200);
    ASSERT_EQ(lit.size(), 20u);
    EXPECT_EQ(lit.front(), std::make_pair(98, 100));
    EXPECT_EQ(lit.back(), std::make_pair(99, 109));
    SetDrawRotation(0);

    drawtest::Paint(0, 0, 0);
    // The box covers x 10 to 29 and y 10 to 19, centred on (20, 15).
    FillOval(10, 10, 20, 10);
    EXPECT_NE(pt::ReadPixel(20, 15), 0u);
    EXPECT_NE(pt::ReadPixel(10, 15), 0u);
    EXPECT_NE(pt::ReadPixel(29, 15), 0u);
    EXPECT_EQ(pt::ReadPixel(10, 10), 0u) << "corner of the box is outside the ellipse";
    EXPECT_EQ(pt::ReadPixel(29, 19), 0u);
    EXPECT_EQ(Lit(0, 0, 9, 40).size() + Lit(30, 0, 60, 40).size(), 0u);

    drawtest::Paint(0, 0, 0);
    // The last argument 1 counts the end point (11 pixels from 5 to 15), and 0 leaves it out (10
    // pixels).
    DrawLineSegment(5, 50, 15, 50, 1);
    DrawLineSegment(5, 60, 15, 60, 0);
    DrawLineSegment(0, 70, 10, 80, 1);
    EXPECT_EQ(Lit(0, 50, 640, 51).size(), 11u);
    EXPECT_EQ(Lit(0, 60, 640, 61).size(), 10u);
    EXPECT_EQ(Lit(0, 70, 640, 81).size(), 11u);
    EXPECT_NE(pt::ReadPixel(10, 80), 0u);
    // A line off the screen and one across all of it are clipped.
    DrawLineSegment(-5000, -5, 9000, -5, 1);
    // Running past both sides, this line is expected to light exactly one pixel in each of the 640
    // columns of the bottom row.
    DrawLineSegment(-100, 479, 1000, 479, 1);
    EXPECT_EQ(Lit(0, 479, 640, 480).size(), 640u);
}

}  // namespace
