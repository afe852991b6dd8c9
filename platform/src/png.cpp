// PNG reading and writing through libpng's simplified API.
#include <png.h>

#include <cstdio>
#include <cstring>

#include "platform/image.h"

#include "platform/src/png_codec.h"

namespace platform::detail {
namespace {

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool IsChunk(const unsigned char* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

// The chunks handed to libpng: the critical ones and the small ancillary ones
// that change how pixels come out. Text, profiles, times, private chunks and
// the rest are dropped unread, so nothing in them costs memory or time.
bool KeepChunk(const unsigned char* type, std::uint32_t length) {
    for (const char* critical : {"IHDR", "PLTE", "IDAT", "IEND"}) {
        if (IsChunk(type, critical)) return true;
    }
    constexpr std::uint32_t kMaxAncillaryBytes = 1024;  // tRNS of a full palette is 256
    for (const char* pixels : {"tRNS", "gAMA", "cHRM", "sRGB", "sBIT", "bKGD"}) {
        if (IsChunk(type, pixels)) return length <= kMaxAncillaryBytes;
    }
    return false;
}

// What the chunk walk found.
struct PngLayout {
    std::string kept;                 // the signature and the kept chunks
    std::uint32_t width = 0, height = 0;
    int depth = 0, colour_type = 0;
    std::uint64_t idat_bytes = 0;     // compressed picture data
};

// Walks the chunks of a PNG held in memory, keeping those libpng is to see.
// False for anything that is not a PNG with a header first and its picture
// data inside the file.
bool ReadLayout(const unsigned char* data, std::size_t size, PngLayout& out) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) return false;
    out.kept.assign(reinterpret_cast<const char*>(data), 8);
    std::size_t at = 8;
    bool header = false, end = false;
    while (!end && size - at >= 12) {
        const std::uint32_t length = BigEndian32(data + at);
        const unsigned char* type = data + at + 4;
        if (length > 0x7FFFFFFFu || length > size - at - 12) return false;  // runs past the file
        if (!header) {
            if (!IsChunk(type, "IHDR") || length != 13) return false;
            header = true;
            out.width = BigEndian32(type + 4);
            out.height = BigEndian32(type + 8);
            out.depth = type[12];
            out.colour_type = type[13];
        }
        if (IsChunk(type, "IDAT")) out.idat_bytes += length;
        if (IsChunk(type, "IEND")) end = true;
        if (KeepChunk(type, length)) out.kept.append(reinterpret_cast<const char*>(data + at), length + 12u);
        at += length + 12u;
    }
    return header && out.idat_bytes > 0;
}

// Deflate packs at most 1032 bytes into one, so picture data shorter than the
// picture's rows divided by that cannot hold them. Such a header is refused
// before the pixels are allocated.
bool DataCanHoldPicture(const PngLayout& png) {
    constexpr std::uint64_t kMaxDeflateRatio = 1032;
    int samples = 1;  // grey and palette
    switch (png.colour_type) {
        case 2: samples = 3; break;  // RGB
        case 4: samples = 2; break;  // grey and alpha
        case 6: samples = 4; break;  // RGBA
        default: break;
    }
    // Each row: one filter byte and its packed samples.
    const std::uint64_t row_bytes = 1 + (std::uint64_t{png.width} * static_cast<std::uint64_t>(png.depth * samples) + 7) / 8;
    return row_bytes * png.height <= png.idat_bytes * kMaxDeflateRatio;
}

}  // namespace

bool DecodePng(const unsigned char* data, std::size_t size, int& width, int& height,
               std::vector<std::uint32_t>& pixels) {
    if (!data) return false;
    PngLayout png;
    if (!ReadLayout(data, size, png)) return false;
    // Refused from the header alone: larger than any picture we use, or more
    // picture than its data can hold.
    if (png.width == 0 || png.height == 0 || png.width > static_cast<std::uint32_t>(kMaxPictureSide) ||
        png.height > static_cast<std::uint32_t>(kMaxPictureSide) ||
        std::uint64_t{png.width} * png.height > static_cast<std::uint64_t>(kMaxPicturePixels) ||
        !DataCanHoldPicture(png)) {
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.kept.data(), png.kept.size())) {
        png_image_free(&image);
        return false;
    }
    if (image.width != png.width || image.height != png.height) {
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
