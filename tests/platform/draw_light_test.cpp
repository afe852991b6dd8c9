// Light drawings of pictures wait and are added up, repeats counted, until
// something else uses the back buffer: every build of the blenders must give
// the very pixels of drawing each one at once, in whatever order and mix
// they come, and nothing may find the back buffer without them.
#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "draw_test_util.h"
#include "platform/font.h"
#include "platform/src/blend.h"
#include "platform/src/raster.h"

using namespace platform;

namespace {

class DrawLightTest : public drawtest::DrawTest {
protected:
    void SetUp() override {
        drawtest::DrawTest::SetUp();
        was_ = &detail::ActiveKernels();
    }
    void TearDown() override {
        detail::UseKernels(*was_);
        detail::SetLightWaiting(true);
    }

    static std::vector<std::uint32_t> Screen() {
        detail::Surface bb = detail::BackBuffer();
        return std::vector<std::uint32_t>(bb.pixels, bb.pixels + static_cast<std::size_t>(bb.width) * bb.height);
    }

private:
    const detail::Kernels* was_ = nullptr;
};

// Pictures with clear, half-clear and opaque pixels, bright enough that
// light added several times over reaches the 255 cap.
std::vector<std::uint32_t> Pixels(std::mt19937& rng, int w, int h) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (std::uint32_t& p : px) {
        const std::uint32_t a = rng() % 3 == 0 ? 0 : (rng() % 2 ? 255 : rng() & 255);
        p = (a << 24) | (rng() & 0xFFFFFF);
    }
    return px;
}

// A frame as the games draw them: anaglyph pairs drawn once, twice or three
// times over in the eye colours (light blend), among masked, alpha and
// shaded pictures, fills, lines and text, a grab of the screen into a
// picture that is then drawn in light itself, a handle moved between the
// repeats of a pair, a picture let go while its drawing waits, and a clear
// in the middle. Returns the screen, with a grab taken part way.
std::vector<std::uint32_t> DrawFrame(std::uint32_t seed, std::vector<std::uint32_t>& grabbed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-30, 670), unit(0, 1);
    std::vector<TImage> pictures;
    const std::pair<int, int> sizes[] = {{34, 26}, {1, 5}, {9, 14}, {64, 40}};
    for (auto [w, h] : sizes) {
        const auto px = Pixels(rng, w, h);
        pictures.push_back(drawtest::MakeImage(w, h, px, 0));
        pictures.push_back(drawtest::MakeImage(w, h, px, kFiltered | kMasked));
    }
    TImage grab = CreateBlankImage(120, 90, 1, 0);
    SetClearColour(10, 10, 20);
    ClearBackBuffer();
    for (int i = 0; i < 400; ++i) {
        if (i == 150) {
            GrabImageFromScreen(grab, 200, 150, 0);
            grabbed.resize(120 * 90);
            for (int y = 0; y < 90; ++y)
                for (int x = 0; x < 120; ++x) grabbed[static_cast<std::size_t>(y) * 120 + x] = ReadImagePixel(grab, x, y);
            pictures.push_back(grab);
        }
        if (i == 300) {
            ClearBackBuffer();
        }
        TImage& img = pictures[rng() % pictures.size()];
        SetDrawTransform(i % 4 == 0 ? 0.0f : unit(rng) * 720 - 360, 0.3f + unit(rng) * 2.7f, 0.3f + unit(rng) * 2.7f);
        if (i % 4 == 0) SetDrawScale(1, 1);
        SetDrawAlpha(i % 3 == 0 ? 1.0f : unit(rng));
        const float x = pos(rng), y = pos(rng), eye = unit(rng) * 12 - 6;
        switch (rng() % 8) {
            case 0:
                SetBlendMode(kMaskBlend + static_cast<int>(rng() % 5));
                if (GetBlendMode() == kLightBlend) SetBlendMode(kAlphaBlend);
                SetDrawColour(static_cast<int>(rng() % 256), 200, 255);
                DrawImageFrame(img, x, y, 0);
                break;
            case 1:
                SetBlendMode(static_cast<int>(rng() % 2) ? kAlphaBlend : kLightBlend);
                SetDrawColour(250, 40, static_cast<int>(rng() % 256));
                FillRectangle(x, y, 1 + unit(rng) * 60, 1 + unit(rng) * 40);
                DrawLineSegment(x, y, pos(rng), pos(rng));
                break;
            case 2:
                SetBlendMode(kLightBlend);
                SetDrawColour(140, 4, 40);
                DrawTextAt("Score 1250", x, y);
                break;
            default: {
                // The pair, `times` over; the picture may be moved or let go
                // between the drawings.
                const int times = 1 + static_cast<int>(rng() % 3);
                const int twist = static_cast<int>(rng() % 12);
                for (int k = 0; k < times; ++k) {
                    SetBlendMode(kLightBlend);
                    SetDrawColour(4, 100, 20);
                    DrawImageFrame(img, x - eye, y, 0);
                    SetDrawColour(140, 4, 10);
                    DrawImageFrame(img, x + eye, y, 0);
                    if (twist == 0 && k == 0) SetImageHandle(img, unit(rng) * 8, unit(rng) * 8);
                }
                if (twist == 1 && &img != &pictures.back() && img != grab) {
                    img = pictures.back();  // this picture is let go while its drawings wait
                }
                break;
            }
        }
    }
    // Far more repeats of one drawing than a blender adds up at once.
    SetDrawTransform(20, 1.5f, 1.5f);
    SetDrawAlpha(0.2f);
    SetDrawColour(1, 2, 3);
    for (int k = 0; k < 600; ++k) DrawImageFrame(pictures[2], 320, 240, 0);
    SetDrawTransform(0, 1, 1);
    SetDrawAlpha(1);
    SetDrawColour(255, 255, 255);
    detail::Surface bb = detail::BackBuffer();
    return std::vector<std::uint32_t>(bb.pixels, bb.pixels + static_cast<std::size_t>(bb.width) * bb.height);
}

TEST_F(DrawLightTest, WaitingLightGivesThePixelsOfEachDrawingAtOnceInEveryBuild) {
    SelectImageFont(TImageFont::Load(BRINDLE_TEST_FONT, 20, kFontSmooth));
    for (const detail::Kernels* build : detail::UsableKernels()) {
        SCOPED_TRACE(build->name);
        detail::UseKernels(*build);
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(seed);
            std::vector<std::uint32_t> grab_at_once, grab_waiting;
            detail::SetLightWaiting(false);
            const std::vector<std::uint32_t> at_once = DrawFrame(seed, grab_at_once);
            detail::SetLightWaiting(true);
            const std::vector<std::uint32_t> waiting = DrawFrame(seed, grab_waiting);
            std::size_t differ = 0, first = at_once.size();
            for (std::size_t k = 0; k < at_once.size(); ++k) {
                if (at_once[k] != waiting[k]) {
                    ++differ;
                    first = std::min(first, k);
                }
            }
            EXPECT_EQ(differ, 0u) << "first at (" << first % 640 << ", " << first / 640 << ")";
            EXPECT_TRUE(grab_waiting == grab_at_once) << "the grab part way";
        }
    }
}

// Whatever looks at the back buffer sees the light drawn; a clear drops what
// waited; a picture let go or grabbed into still draws what was asked of it.
TEST_F(DrawLightTest, WaitingLightIsThereWheneverTheBackBufferIsUsed) {
    SetBlendMode(kLightBlend);
    SetDrawColour(255, 255, 255);
    drawtest::Paint(10, 20, 30);
    TImage img = drawtest::SolidImage(8, 8, 0xFF102030);
    DrawImageFrame(img, 100, 100, 0);
    DrawImageFrame(img, 100, 100, 0);
    EXPECT_EQ(pt::ReadPixel(103, 103), drawtest::Rgb(42, 84, 126)) << "read straight after";

    DrawImageFrame(img, 200, 100, 0);
    SetClearColour(1, 2, 3);
    ClearBackBuffer();
    EXPECT_EQ(pt::ReadPixel(203, 103), drawtest::Rgb(1, 2, 3)) << "dropped by the clear";

    DrawImageFrame(img, 300, 100, 0);
    img = TImage();
    PresentFrame(0);
    EXPECT_EQ(pt::ReadPixel(303, 103), drawtest::Rgb(17, 34, 51)) << "the picture let go";

    // Grabbed from the screen with the light on it.
    TImage into = CreateBlankImage(4, 4, 1, 0);
    TImage bright = drawtest::SolidImage(4, 4, 0xFF808080);
    DrawImageFrame(bright, 400, 100, 0);
    GrabImageFromScreen(into, 400, 100, 0);
    EXPECT_EQ(ReadImagePixel(into, 1, 1), 0xFF818283u);
    // Drawn over by a mask-blended picture, which lies on top.
    DrawImageFrame(bright, 500, 100, 0);
    SetBlendMode(kMaskBlend);
    DrawImageFrame(drawtest::SolidImage(4, 4, 0xFF000005), 500, 100, 0);
    EXPECT_EQ(pt::ReadPixel(501, 101), drawtest::Rgb(0, 0, 5));

    // A picture grabbed into while a drawing of it waits: the drawing shows
    // the picture as it was when drawn, not the grab.
    SetBlendMode(kLightBlend);
    TImage pic = drawtest::SolidImage(4, 4, 0xFF010203);
    DrawImageFrame(pic, 600, 300, 0);
    GrabImageFromScreen(pic, 500, 100, 0);
    EXPECT_EQ(ReadImagePixel(pic, 1, 1), 0xFF000005u);
    EXPECT_EQ(pt::ReadPixel(601, 301), drawtest::Rgb(2, 4, 6));
}

}  // namespace
