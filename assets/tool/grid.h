// Pixel-art sprites written as text grids with a palette.
//
// File format (lines; '#' starts a comment outside a grid):
//   colour <char> <r> <g> <b>     a palette entry; '.' is always see-through
//   sprite <name> <width> <height>
//   <height rows of exactly <width> palette characters>
// A palette entry may be redefined between sprites; every sprite uses the
// palette as it stands when the sprite is read.
#pragma once
#include <map>
#include <string>
#include "canvas.h"

namespace assets {

struct SpriteSet {
    std::map<std::string, Canvas> sprites;
    // The named sprite; throws std::runtime_error naming the file when absent.
    const Canvas& at(const std::string& name) const;
    std::string file;
};

// Throws std::runtime_error with file and line on a malformed file.
SpriteSet load_grid_file(const std::string& path);
SpriteSet parse_grid_text(const std::string& text, const std::string& file_name);

}  // namespace assets
