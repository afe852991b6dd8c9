// Random placements of odd-sized pictures in every blend and filter: the
// drawing stays inside the picture's turned and scaled outline (and, under
// the sanitizers, inside its memory), and a filtered picture of one colour
// keeps that colour inside.
#include <cmath>
#include <random>

#include "draw_test_util.h"

using namespace platform;
using DrawStressTest = drawtest::DrawTest;

namespace {

TEST_F(DrawStressTest, RandomTransformsStayInsideThePicture) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-40, 680), angle(-720, 720), scale(-3, 6), unit(0, 1);
    const int sizes[][2] = {{1, 1}, {1, 5}, {7, 3}, {2, 2}, {32, 32}, {13, 40}};
    std::vector<TImage> images;
    for (auto [w, h] : sizes) {
        std::vector<std::uint32_t> px(static_cast<std::size_t>(w * h));
        for (std::uint32_t& p : px) p = (rng() & 0xFFFFFF) | (rng() % 3 == 0 ? 0u : 0xFF000000u);
        images.push_back(drawtest::MakeImage(w, h, px, 0));
        images.push_back(drawtest::MakeImage(w, h, px, kFiltered));
    }
    for (int i = 0; i < 400; ++i) {
        const TImage& img = images[rng() % images.size()];
        float x = pos(rng), y = pos(rng), r = angle(rng), sx = scale(rng), sy = scale(rng);
        if (i % 4 == 0) sy = sx;
        SetImageHandle(img, unit(rng) * GetImageWidth(img), unit(rng) * GetImageHeight(img));
        SetBlendMode(1 + static_cast<int>(rng() % 5));
        SetDrawAlpha(unit(rng));
        SetDrawColour(static_cast<int>(rng() % 256), 255, static_cast<int>(rng() % 256));
        SetDrawTransform(r, sx, sy);
        drawtest::Paint(0, 0, 0);
        DrawImageFrame(img, x, y, 0);
        // Every changed pixel lies within reach of the handle: the farthest
        // corner, scaled, plus a pixel for rounding.
        double reach = std::hypot(std::max(std::fabs(sx), 1.0f) * GetImageWidth(img),
                                  std::max(std::fabs(sy), 1.0f) * GetImageHeight(img)) + 1.5;
        int x0 = std::max(0, static_cast<int>(x - reach)), x1 = std::min(640, static_cast<int>(x + reach) + 1);
        int y0 = std::max(0, static_cast<int>(y - reach)), y1 = std::min(480, static_cast<int>(y + reach) + 1);
        int outside = 0;
        for (int py = 0; py < 480; py += 3)
            for (int px = 0; px < 640; px += 3)
                if ((px < x0 || px >= x1 || py < y0 || py >= y1) && pt::ReadPixel(px, py) != 0) ++outside;
        ASSERT_EQ(outside, 0) << "case " << i;
    }
}

TEST_F(DrawStressTest, FilteredPictureOfOneColourKeepsItInside) {
    TImage img = drawtest::SolidImage(24, 16, 0xFF30A0F0, kFiltered);
    CentreImageHandle(img);
    SetDrawColour(255, 255, 255);
    SetDrawAlpha(1);
    for (int blend : {kAlphaBlend, kLightBlend, kMaskBlend}) {
        drawtest::Paint(0, 0, 0);
        SetBlendMode(blend);
        SetDrawTransform(33, 2.5f, 1.5f);
        DrawImageFrame(img, 320, 240, 0);
        // Well inside the turned picture every sample mixes equal texels.
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx) ASSERT_EQ(pt::ReadPixel(320 + dx, 240 + dy), 0x30A0F0u) << blend;
    }
}

}  // namespace
