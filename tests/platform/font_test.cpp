// Image fonts: loading, width and height of known text, and drawing from the
// text's top-left corner.
#include <fstream>
#include <iterator>

#include "draw_test_util.h"
#include "platform/font.h"

using namespace platform;
using DrawFontTest = drawtest::DrawTest;

namespace {

const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Box {
    // The start values are inverted so the first lit pixel sets all four bounds; with count 0 they
    // stay inverted.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    int count = 0;
};

// Scans every pixel of a 640 by 480 back buffer for non-zero values; x1 and y1 are exclusive, so a
// single lit pixel at (5, 7) gives x0 5, x1 6, y0 7, y1 8 and count 1.
Box LitBox() {
    Box b;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (pt::ReadPixel(x, y) != 0) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
                ++b.count;
            }
    return b;
}

TEST_F(DrawFontTest, TextWidthAndHeightOfKnownText) {
    EXPECT_EQ(MeasureTextWidth("abc"), 0) << "no font selected";
    EXPECT_EQ(TImageFont::Height(), 0);
    TImageFont font = TImageFont::Load(kFontPath, 20, 4);
    ASSERT_TRUE(font);
    SelectImageFont(font);
    int h = TImageFont::Height();
    // A 20-point load must give a line height from 20 to 26 pixels.
    EXPECT_GE(h, 20);
    EXPECT_LE(h, 26);
    int w_hello = MeasureTextWidth("Hello");
    EXPECT_GT(w_hello, 40);
    EXPECT_LT(w_hello, 70);
    EXPECT_EQ(MeasureTextWidth(""), 0);
    // Widths must add exactly, so joining two strings never changes their summed width.
    EXPECT_EQ(MeasureTextWidth("HelloHello"), 2 * w_hello);
    EXPECT_EQ(MeasureTextWidth("Hi there"), MeasureTextWidth("Hi") + MeasureTextWidth(" ") + MeasureTextWidth("there"));
    EXPECT_GT(MeasureTextWidth("WWW"), MeasureTextWidth("iii"));
    EXPECT_GT(MeasureTextWidth("\xE9"), 0) << "Latin-1 e acute";
    // Unscaled whatever the draw scale.
    SetDrawScale(3, 2);
    EXPECT_EQ(MeasureTextWidth("Hello"), w_hello);
    EXPECT_EQ(TImageFont::Height(), h);
    // A bigger size measures wider.
    TImageFont big = TImageFont::Load(kFontPath, 40, 4);
    SelectImageFont(big);
    // Twice the point size must give more than 1.9 times the width, leaving room for rounding.
    EXPECT_GT(MeasureTextWidth("Hello"), w_hello * 19 / 10);
}

TEST_F(DrawFontTest, TextIsDrawnFromItsTopLeftAndScales) {
    TImageFont font = TImageFont::Load(kFontPath, 20, 4);
    ASSERT_TRUE(font);
    SelectImageFont(font);
    int w = MeasureTextWidth("Hello"), h = TImageFont::Height();
    DrawTextAt("Hello", 100, 200);
    Box b = LitBox();
    ASSERT_GT(b.count, 50);
    // The left edge may sit up to 3 pixels right of x, and the right edge at most 1 pixel past the
    // measured width.
    EXPECT_GE(b.x0, 100);
    EXPECT_LE(b.x0, 103);
    EXPECT_LE(b.x1, 100 + w + 1);
    EXPECT_GE(b.y0, 200);
    EXPECT_LE(b.y1, 200 + h);
    // "H" reaches the cap height: within the top third.
    EXPECT_LT(b.y0, 200 + h / 3);

    drawtest::Paint(0, 0, 0);
    SetDrawScale(2, 2);
    DrawTextAt("Hello", 100, 200);
    Box s = LitBox();
    // At scale 2 the offset from the origin and both sides of the box double, within 2 or 3
    // pixels.
    EXPECT_NEAR(s.x0 - 100, 2 * (b.x0 - 100), 2);
    EXPECT_NEAR(s.x1 - s.x0, 2 * (b.x1 - b.x0), 3);
    EXPECT_NEAR(s.y1 - s.y0, 2 * (b.y1 - b.y0), 3);

    // Turned 90 degrees about the corner, the text runs downwards, left of x.
    drawtest::Paint(0, 0, 0);
    // Rotated 90 degrees at scale 1, the box must lie between 300 minus the height and 301, start
    // at y 100, and run as long as the unrotated width.
    SetDrawTransform(90, 1, 1);
    DrawTextAt("Hello", 300, 100);
    Box r = LitBox();
    EXPECT_LE(r.x1, 301);
    EXPECT_GE(r.x0, 300 - h);
    EXPECT_GE(r.y0, 100);
    EXPECT_NEAR(r.y1 - r.y0, b.x1 - b.x0, 2);
}

TEST_F(DrawFontTest, HardEdgedFontsAndBadFonts) {
    // With 0 as the last argument, every pixel in the 120 by 40 scan must be pure black or white
    // even under alpha blending.
    TImageFont hard = TImageFont::Load(kFontPath, 16, 0);
    ASSERT_TRUE(hard);
    SelectImageFont(hard);
    SetBlendMode(kAlphaBlend);
    DrawTextAt("Smooth?", 10, 10);
    int lit = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            std::uint32_t p = pt::ReadPixel(x, y);
            EXPECT_TRUE(p == 0 || p == 0xFFFFFF) << x << "," << y;
            lit += p != 0;
        }
    EXPECT_GT(lit, 30);

    // From an embedded name; bad files give null and leave the current font.
    std::ifstream in(kFontPath, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first third of the font file serves as a truncated font.
    std::vector<unsigned char> half(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 3));
    drawtest::Embed("Fonts/Main.ttf", bytes);
    drawtest::Embed("fonts/broken.ttf", half);
    // The embedded name is found regardless of case and with a backslash for the slash.
    EXPECT_TRUE(TImageFont::Load("incbin::fonts\\main.TTF", 12, 4));
    EXPECT_FALSE(TImageFont::Load("incbin::fonts/broken.ttf", 12, 4));
    EXPECT_FALSE(TImageFont::Load("/nonexistent/font.ttf", 12, 4));
    EXPECT_FALSE(TImageFont::Load(kFontPath, 0, 4));
    // The failed loads above left the hard-edged font selected, so widths stay non-zero.
    EXPECT_GT(MeasureTextWidth("abc"), 0);
    // Selecting a default-constructed font clears the selection, after which widths are 0.
    SelectImageFont(TImageFont());
    DrawTextAt("nothing", 0, 0);
    EXPECT_EQ(MeasureTextWidth("abc"), 0);
}

}  // namespace
