// Pixel-exact overlap of images: placement by handle, symmetry, transparent
// pixels, rotation and scale, and agreement with what is drawn.
#include <random>

#include "draw_test_util.h"

using namespace platform;
using DrawCollisionTest = drawtest::DrawTest;

namespace {

TEST_F(DrawCollisionTest, OverlapOfOnePixelCountsOneApartDoesNot) {
    TImage a = drawtest::SolidImage(4, 4, 0xFFFFFFFF);
    TImage b = drawtest::SolidImage(3, 5, 0xFF808080);
    ASSERT_TRUE(a && b);
    struct Case {
        float bx, by;
        int want;
    } cases[] = {
        {3, 3, 1},    // corner pixels share (3, 3)
        {4, 0, 0},    // side by side, no shared pixel
        {5, 0, 0},    // one pixel apart
        {-2, -4, 1},  // b's bottom-right pixel on a's top-left
        {-3, 0, 0},
        {0, 4, 0},
        {1.0f, 3.4f, 1},  // placed in whole pixels as drawn: 13.4 rounds to row 13
        {1.0f, 3.6f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImagesOverlap(a, 10, 10, 0, b, 10 + c.bx, 10 + c.by, 0), c.want) << c.bx << "," << c.by;
        EXPECT_EQ(ImagesOverlap(b, 10 + c.bx, 10 + c.by, 0, a, 10, 10, 0), c.want) << "swapped " << c.bx;
    }
    // Placed by handle, also far off the screen.
    CentreImageHandle(a);
    EXPECT_EQ(ImagesOverlap(a, -1000, -1000, 0, b, -1000 + 1, -1000 + 1, 0), 1);
    EXPECT_EQ(ImagesOverlap(a, -1000, -1000, 0, b, -1000 + 2, -1000, 0), 0);
}

TEST_F(DrawCollisionTest, TransparentPixelsNeverCollide) {
    // A ring: opaque border, transparent hole of 3x3.
    std::vector<std::uint32_t> px(25, 0xFFFFFFFF);
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 4; ++x) px[static_cast<std::size_t>(y * 5 + x)] = 0;
    TImage ring = drawtest::MakeImage(5, 5, px);
    TImage dot = drawtest::SolidImage(1, 1, 0xFFFFFFFF);
    EXPECT_EQ(ImagesOverlap(ring, 0, 0, 0, dot, 2, 2, 0), 0);
    EXPECT_EQ(ImagesOverlap(dot, 3, 3, 0, ring, 0, 0, 0), 0);
    EXPECT_EQ(ImagesOverlap(ring, 0, 0, 0, dot, 4, 2, 0), 1);
}

TEST_F(DrawCollisionTest, RotatedAndScaledOverlap) {
    TImage bar = drawtest::SolidImage(20, 2, 0xFFFFFFFF);
    TImage dot = drawtest::SolidImage(1, 1, 0xFFFFFFFF);
    CentreImageHandle(bar);
    SetDrawTransform(12, 0.5f, 0.5f);
    // Across: only when the bar is turned upright.
    EXPECT_EQ(TransformedImagesOverlap(bar, 100, 100, 0, 0, 1, 1, dot, 100, 107, 0, 0, 1, 1), 0);
    EXPECT_EQ(TransformedImagesOverlap(bar, 100, 100, 0, 90, 1, 1, dot, 100, 107, 0, 0, 1, 1), 1);
    EXPECT_EQ(TransformedImagesOverlap(dot, 100, 107, 0, 0, 1, 1, bar, 100, 100, 0, 90, 1, 1), 1);
    // Along: only when the bar is scaled to twice its length.
    EXPECT_EQ(TransformedImagesOverlap(bar, 100, 100, 0, 0, 1, 1, dot, 115, 100, 0, 0, 1, 1), 0);
    EXPECT_EQ(TransformedImagesOverlap(bar, 100, 100, 0, 0, 2, 1, dot, 115, 100, 0, 0, 1, 1), 1);
    EXPECT_EQ(TransformedImagesOverlap(bar, 100, 100, 0, 0, 2, 1, dot, 115, 100, 0, 45, 3, 3), 1);
    // The drawing state is left as it was.
    EXPECT_EQ(GetDrawRotation(), 12.0f);
    float sx, sy;
    GetDrawScale(sx, sy);
    EXPECT_EQ(sx, 0.5f);
    EXPECT_EQ(sy, 0.5f);
    ClearCollisionLayers(0);
    EXPECT_EQ(TransformedImagesOverlap(bar, 100, 100, 0, 90, 1, 1, dot, 100, 107, 0, 0, 1, 1), 1);
}

// Two pictures drawn in red and blue with light blend overlap exactly where
// a pixel is both red and blue: the collision test must agree.
TEST_F(DrawCollisionTest, OverlapAgreesWithDrawnPixels) {
    std::vector<std::uint32_t> px(12 * 7, 0);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 12; ++x)
            if ((x + 2 * y) % 5 != 0 && x * y < 40) px[static_cast<std::size_t>(y * 12 + x)] = 0xFFFFFFFF;
    TImage a = drawtest::MakeImage(12, 7, px);
    TImage b = drawtest::SolidImage(3, 9, 0xFFFFFFFF);
    SetImageHandle(a, 5.5f, 3);
    CentreImageHandle(b);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(90, 110), angle(0, 360), scale(0.5f, 2.5f);
    SetBlendMode(kLightBlend);
    int hits = 0, misses = 0;
    for (int i = 0; i < 300; ++i) {
        float ax = pos(rng), ay = pos(rng), bx = pos(rng), by = pos(rng);
        float ar = angle(rng), br = angle(rng), as = scale(rng), bs = scale(rng);
        if (i % 3 == 0) ar = br = 0, as = bs = 1;  // the plain path too
        drawtest::Paint(0, 0, 0);
        SetDrawColour(255, 0, 0);
        SetDrawTransform(ar, as, as);
        DrawImageFrame(a, ax, ay, 0);
        SetDrawColour(0, 0, 255);
        SetDrawTransform(br, bs, bs);
        DrawImageFrame(b, bx, by, 0);
        bool drawn = false;
        for (int y = 50; y < 150 && !drawn; ++y)
            for (int x = 50; x < 150 && !drawn; ++x) drawn = pt::ReadPixel(x, y) == 0xFF00FF;
        int got = TransformedImagesOverlap(a, ax, ay, 0, ar, as, as, b, bx, by, 0, br, bs, bs);
        int swapped = TransformedImagesOverlap(b, bx, by, 0, br, bs, bs, a, ax, ay, 0, ar, as, as);
        ASSERT_EQ(got, drawn ? 1 : 0) << "case " << i;
        ASSERT_EQ(swapped, got) << "case " << i;
        if (ar == 0 && as == 1) {
            ASSERT_EQ(ImagesOverlap(a, ax, ay, 0, b, bx, by, 0), got) << "case " << i;
        }
        if (drawn) {
            ++hits;
        } else {
            ++misses;
        }
    }
    EXPECT_GT(hits, 30);
    EXPECT_GT(misses, 30);
}

}  // namespace
