// Lettering from the 5x7 block alphabet (assets/common/font.grid), shared by
// every program's titles and studio mark. Each letter is a
// 5x7 sprite named by its character; letters stand 6 cells apart.
#pragma once
#include <string>
#include "canvas.h"
#include "grid.h"

namespace assets {

// The alphabet, from the common folder beside a program's source folder.
SpriteSet load_letters(const std::string& src_dir);

// Bevelled block letters: each font cell becomes a cell_w x cell_h block,
// shaded from `top` to `bottom`, with a 1-pixel dark outline and a drop
// shadow.
Canvas block_text(const SpriteSet& font, const std::string& text, int cell_w, int cell_h,
                  Rgba top, Rgba bottom, int shadow);
// Heavy slanted chrome letters for titles: strokes widened by `bold`
// pixels, leaning right by `slant` pixels per row, in greys.
Canvas chrome_text(const SpriteSet& font, const std::string& text, int cell_w, int cell_h, int bold,
                   float slant, int shadow);
// Plain 1-pixel-per-cell text in one colour, `scale` pixels per cell.
void plain_text(Canvas& c, const SpriteSet& font, const std::string& text, int x, int y, int scale, Rgba colour);

}  // namespace assets
