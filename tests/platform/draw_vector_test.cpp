// The vector build of the blenders gives exactly the pixels of the portable
// build: the same random scene of turned, scaled, filtered, tinted and
// faded pictures and shapes in every blend mode, drawn over the same random
// backdrop once through each.
#include <random>

#include "draw_test_util.h"
#include "platform/src/blend.h"
#include "platform/src/raster.h"

using namespace platform;
using drawtest::DrawTest;

namespace {

class VectorBlendTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        was_ = detail::VectorBlenders();
    }
    void TearDown() override {
        detail::UseVectorBlenders(was_);
        // The drawing state back as a program starts with it.
        SetDrawTransform(0, 1, 1);
        SetDrawColour(255, 255, 255);
        SetDrawAlpha(1);
        SetBlendMode(kMaskBlend);
    }

private:
    bool was_ = false;
};

std::vector<std::uint32_t> DrawScene(std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-40, 680), angle(-400, 400), scale(-2.5f, 3.5f), unit(0, 1);
    auto pixels = [&](int w, int h) {
        std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
        for (std::uint32_t& p : px) {
            std::uint32_t a = rng() % 4 == 0 ? rng() & 255 : (rng() % 2 ? 255 : 0);
            p = (a << 24) | (rng() & 0xFFFFFF);
        }
        return px;
    };
    TImage backdrop = drawtest::MakeImage(640, 480, pixels(640, 480), 0);
    const int sizes[][2] = {{1, 1}, {3, 2}, {7, 5}, {16, 16}, {33, 17}, {64, 48}};
    std::vector<TImage> images;
    for (auto [w, h] : sizes) {
        auto px = pixels(w, h);
        images.push_back(drawtest::MakeImage(w, h, px, 0));
        images.push_back(drawtest::MakeImage(w, h, px, kFiltered));
    }
    SetDrawTransform(0, 1, 1);
    SetDrawColour(255, 255, 255);
    SetDrawAlpha(1);
    SetBlendMode(kSolidBlend);
    DrawImageFrame(backdrop, 0, 0, 0);
    for (int i = 0; i < 600; ++i) {
        SetBlendMode(kMaskBlend + static_cast<int>(rng() % 5));
        SetDrawAlpha(i % 3 == 0 ? 1.0f : unit(rng));
        if (i % 2 == 0) {
            SetDrawColour(255, 255, 255);
        } else {
            SetDrawColour(static_cast<int>(rng() % 256), static_cast<int>(rng() % 256), static_cast<int>(rng() % 256));
        }
        // Every fifth one plain (the straight blit), the rest turned and scaled.
        float r = i % 5 == 0 ? 0.0f : angle(rng), sx = i % 5 == 0 ? 1.0f : scale(rng),
              sy = i % 5 == 0 ? 1.0f : scale(rng);
        SetDrawTransform(r, sx, sy);
        if (i % 7 == 0) {
            FillRectangle(pos(rng), pos(rng), 1 + unit(rng) * 90, 1 + unit(rng) * 60);
            continue;
        }
        const TImage& img = images[rng() % images.size()];
        SetImageHandle(img, unit(rng) * GetImageWidth(img), unit(rng) * GetImageHeight(img));
        DrawImageFrame(img, pos(rng), pos(rng), 0);
    }
    detail::Surface bb = detail::BackBuffer();
    return std::vector<std::uint32_t>(bb.pixels, bb.pixels + static_cast<std::size_t>(bb.width) * bb.height);
}

TEST_F(VectorBlendTest, VectorBuildDrawsThePixelsOfThePortableBuild) {
    detail::UseVectorBlenders(true);
    if (!detail::VectorBlenders()) GTEST_SKIP() << "this processor has no vector build of the blenders";
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        detail::UseVectorBlenders(false);
        ASSERT_FALSE(detail::VectorBlenders());
        const std::vector<std::uint32_t> portable = DrawScene(seed);
        detail::UseVectorBlenders(true);
        const std::vector<std::uint32_t> vector = DrawScene(seed);
        std::size_t differ = 0, first = portable.size();
        for (std::size_t k = 0; k < portable.size(); ++k) {
            if (portable[k] != vector[k]) {
                ++differ;
                first = std::min(first, k);
            }
        }
        EXPECT_EQ(differ, 0u) << "first at (" << first % 640 << ", " << first / 640 << ")";
    }
}

}  // namespace
