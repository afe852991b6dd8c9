// PNG reading and writing through libpng.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::detail {

// Decodes a PNG held in memory into 0xAARRGGBB pixels. False (and nothing
// allocated) for anything that is not a sound PNG within the picture limits
// of image.h. Only the chunks that shape the pixels reach libpng.
bool DecodePng(const unsigned char* data, std::size_t size, int& width, int& height,
               std::vector<std::uint32_t>& pixels);
// Writes 0x00RRGGBB pixels as an opaque RGB PNG, replacing the file only
// when the new one is complete.
bool WritePng(const std::string& path, const std::uint32_t* pixels, int width, int height);

}  // namespace platform::detail
