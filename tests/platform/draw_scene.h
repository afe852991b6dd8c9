// A random scene for the compositor's pixel tests: a random backdrop, then
// pictures of many sizes (some a single row or column), plain and filtered,
// turned, scaled, mirrored, tinted and faded, in every blend mode, with
// rectangles among them, many of them partly off the screen.
#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "draw_test_util.h"
#include "platform/src/raster.h"

namespace drawtest {

inline std::vector<std::uint32_t> DrawScene(std::uint32_t seed) {
    using namespace platform;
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
    TImage backdrop = MakeImage(640, 480, pixels(640, 480), 0);
    const int sizes[][2] = {{1, 1}, {3, 2}, {1, 6}, {5, 1}, {7, 5}, {16, 16}, {33, 17}, {64, 48}};
    std::vector<TImage> images;
    for (auto [w, h] : sizes) {
        auto px = pixels(w, h);
        images.push_back(MakeImage(w, h, px, 0));
        images.push_back(MakeImage(w, h, px, kFiltered));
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
    SetDrawTransform(0, 1, 1);
    SetDrawColour(255, 255, 255);
    SetDrawAlpha(1);
    SetBlendMode(kMaskBlend);
    detail::Surface bb = detail::BackBuffer();
    return std::vector<std::uint32_t>(bb.pixels, bb.pixels + static_cast<std::size_t>(bb.width) * bb.height);
}

// FNV-1a over the pixels.
inline std::uint64_t Fingerprint(const std::vector<std::uint32_t>& px) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint32_t p : px) {
        for (int k = 0; k < 4; ++k) {
            h ^= (p >> (8 * k)) & 255;
            h *= 1099511628211ull;
        }
    }
    return h;
}

}  // namespace drawtest
