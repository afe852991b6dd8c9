// The asset tool's one picture shrink: which size comes out, and how the
// pixels a square covers are weighed.
#include <gtest/gtest.h>
#include "canvas.h"

using assets::Canvas;
using assets::Rgba;

namespace {

// Every row alike: columns of the given greys.
Canvas columns(std::initializer_list<int> greys, int height) {
    Canvas c(static_cast<int>(greys.size()), height);
    int x = 0;
    for (int v : greys) {
        for (int y = 0; y < height; ++y) c.set(x, y, assets::grey(v));
        ++x;
    }
    return c;
}

}  // namespace

TEST(CanvasShrunk, KeepsOnlyWholeSquares) {
    struct Case { int w, h; float step; int out_w, out_h; } cases[] = {
        {640, 480, 3.2f, 200, 150},  // a screenshot for the carousel
        {74, 73, 2.0f, 37, 36},      // the odd row is left out
        {5, 4, 1.5f, 3, 2},
    };
    for (const Case& c : cases) {
        const Canvas out = Canvas(c.w, c.h, assets::grey(9)).shrunk(c.step);
        EXPECT_EQ(out.width(), c.out_w) << c.w << "x" << c.h << " by " << c.step;
        EXPECT_EQ(out.height(), c.out_h) << c.w << "x" << c.h << " by " << c.step;
    }
}

TEST(CanvasShrunk, WeighsEachPixelByTheShareOfItTheSquareCovers) {
    // Squares of 1.5 pixels: the middle column is half in each.
    const Canvas out = columns({0, 90, 30}, 3).shrunk(1.5f);
    ASSERT_EQ(out.width(), 2);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(out.get(0, y), assets::grey(30)) << y;  // (0 + 90 / 2) / 1.5
        EXPECT_EQ(out.get(1, y), assets::grey(50)) << y;  // (90 / 2 + 30) / 1.5
    }
}

TEST(CanvasShrunk, TransparentPixelsLendNoColour) {
    // One opaque red pixel among three transparent ones, one of them green.
    Canvas c(2, 2);
    c.set(0, 0, Rgba{200, 0, 0, 255});
    c.set(1, 1, Rgba{0, 255, 0, 0});
    EXPECT_EQ(c.shrunk(2).get(0, 0), (Rgba{200, 0, 0, 64}));
    // Nothing opaque at all stays see-through.
    EXPECT_EQ(Canvas(4, 4).shrunk(2).get(1, 1), Rgba{});
}
