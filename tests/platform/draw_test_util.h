// Helpers for the drawing tests: a headless 640x480 display and images made
// from known pixels (encoded to PNG in memory and registered as embedded).
#pragma once
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/file.h"
#include "platform/image.h"
#include "platform/testing.h"

namespace pt = platform::testing;

namespace drawtest {

inline std::vector<unsigned char> EncodePng(int w, int h, const std::vector<std::uint32_t>& argb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB words, little-endian
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, argb.data(), w * 4, nullptr);
    std::vector<unsigned char> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, argb.data(), w * 4, nullptr));
    out.resize(size);
    return out;
}

// Registers bytes as an embedded file; they stay alive for the whole test.
inline void Embed(const std::string& name, std::vector<unsigned char> bytes) {
    static std::vector<std::unique_ptr<std::vector<unsigned char>>> keep;
    keep.push_back(std::make_unique<std::vector<unsigned char>>(std::move(bytes)));
    platform::RegisterEmbeddedFile(name, keep.back()->data(), keep.back()->size());
}

// An image of w x h pixels given as 0xAARRGGBB, row by row.
inline platform::TImage MakeImage(int w, int h, const std::vector<std::uint32_t>& argb, int flags = 0) {
    static int counter = 0;
    std::string name = "test/picture" + std::to_string(++counter) + ".png";
    Embed(name, EncodePng(w, h, argb));
    return platform::LoadImageResource("incbin::" + name, flags);
}

inline platform::TImage SolidImage(int w, int h, std::uint32_t argb, int flags = 0) {
    return MakeImage(w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, argb), flags);
}

// Fills the whole back buffer with one colour, leaving the state as it was
// apart from the colour.
inline void Paint(int r, int g, int b) {
    platform::SetClearColour(r, g, b);
    platform::ClearBackBuffer();
}

inline std::uint32_t Rgb(int r, int g, int b) {
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// Each channel within `tolerance` of the expected one.
inline ::testing::AssertionResult Near(std::uint32_t got, std::uint32_t want, int tolerance = 1) {
    for (int shift : {16, 8, 0}) {
        int a = static_cast<int>((got >> shift) & 255), b = static_cast<int>((want >> shift) & 255);
        if (std::abs(a - b) > tolerance) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "got %06X, want %06X", got, want);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}

class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::EnableTestMode();
        ASSERT_EQ(platform::OpenDisplay(640, 480, 0, 60, 2), 1);
        Paint(0, 0, 0);
    }
};

}  // namespace drawtest
