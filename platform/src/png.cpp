// PNG reading and writing through libpng's simplified API.
#include <png.h>

#include <cstdio>

#include "platform/src/png_codec.h"

namespace platform::detail {
namespace {

// Larger pictures than this are refused rather than allocated: a corrupt or
// hostile header must not take all memory.
constexpr png_uint_32 kMaxSide = 16384;
constexpr std::size_t kMaxPixels = 64u * 1024 * 1024;

// Deflate packs at most 1032 bytes into one, so a file shorter than its
// picture's rows divided by that cannot hold them. Such a header is refused
// before the pixels are allocated. The header has been read and checked by
// libpng: width and height at bytes 16 and 20, then bit depth and colour type.
bool FileCanHoldPicture(const unsigned char* data, std::size_t size, png_uint_32 width, png_uint_32 height) {
    constexpr std::size_t kMaxDeflateRatio = 1032;
    const int depth = data[24];
    int samples = 1;  // grey and palette
    switch (data[25]) {
        case 2: samples = 3; break;  // RGB
        case 4: samples = 2; break;  // grey and alpha
        case 6: samples = 4; break;  // RGBA
        default: break;
    }
    // Each row: one filter byte and its packed samples.
    const std::size_t row_bytes = 1 + (static_cast<std::size_t>(width) * depth * samples + 7) / 8;
    return row_bytes * height <= size * kMaxDeflateRatio;
}

}  // namespace

bool DecodePng(const unsigned char* data, std::size_t size, int& width, int& height,
               std::vector<std::uint32_t>& pixels) {
    if (!data || size < 8) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        png_image_free(&image);
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide ||
        static_cast<std::size_t>(image.width) * image.height > kMaxPixels ||
        !FileCanHoldPicture(data, size, image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    // BGRA bytes are 0xAARRGGBB words on a little-endian machine.
    image.format = PNG_FORMAT_BGRA;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, out.data(), static_cast<png_int_32>(image.width * 4), nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    pixels = std::move(out);
    return true;
}

bool WritePng(const std::string& path, const std::uint32_t* pixels, int width, int height) {
    if (!pixels || width <= 0 || height <= 0 || path.empty()) return false;
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i) {
        rgb[i * 3] = static_cast<unsigned char>(pixels[i] >> 16);
        rgb[i * 3 + 1] = static_cast<unsigned char>(pixels[i] >> 8);
        rgb[i * 3 + 2] = static_cast<unsigned char>(pixels[i]);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    std::string temp = path + ".part";
    bool ok = png_image_write_to_file(&image, temp.c_str(), 0, rgb.data(), width * 3, nullptr) != 0;
    png_image_free(&image);
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace platform::detail
