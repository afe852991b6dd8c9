// Crawlex's pictures and sounds, made by the asset tool.
#pragma once
#include <string>
#include <vector>
#include "canvas.h"
#include "crawlex/sheet.h"
#include "grid.h"
#include "lettering.h"
#include "studio_mark.h"

namespace assets::crawlex {

// The sheet's layout and tints, shared with the game.
using namespace ::crawlex::sheet;
constexpr int kSheetW = kWidth, kSheetH = kHeight;
constexpr int kTiles = kTileFrames, kTile = kTileSize;
constexpr int kInsects = kInsectFrames, kInsect = kInsectSize;
constexpr int kLogoW = kLogoWidth, kLogoH = kLogoHeight;

struct Sprites {
    std::vector<Canvas> tiles;    // 31 frames of 10x10
    std::vector<Canvas> insects;  // 12 frames of 20x20
    Canvas logo;                  // 266x98 title
};

// The five tint colours of the game, by colour id 1 to 5.
Rgba tint(int colour_id);

Sprites make_sprites(const SpriteSet& tiles, const SpriteSet& insects, const SpriteSet& font);
Canvas make_sheet(const Sprites& s);
Canvas make_backdrop();
Canvas make_icon(const Sprites& s);

void make_sounds(const std::string& data_dir);

}  // namespace assets::crawlex
