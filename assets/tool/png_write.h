// Writes a canvas as a PNG file.
#pragma once
#include <string>
#include "canvas.h"

namespace assets {

// Pixels with alpha below 128 become (0,0,0), the games' see-through colour;
// every other pixel is written opaque, pure black nudged to (1,1,1) so it
// stays visible. Throws std::runtime_error when the file cannot be written.
void write_png(const std::string& path, const Canvas& canvas);

}  // namespace assets
