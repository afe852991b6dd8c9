// The studio mark, graphx/bnlogo.png of every game: a round badge with the
// tawny stripes of a brindle coat beside the name in block letters.
#pragma once
#include "canvas.h"
#include "grid.h"

namespace assets {

Canvas make_studio_logo(const SpriteSet& font);

}  // namespace assets
