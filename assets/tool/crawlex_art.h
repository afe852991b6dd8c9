// Crawlex's pictures and sounds, made by the asset tool.
#pragma once
#include <string>
#include <vector>
#include "canvas.h"
#include "grid.h"

namespace assets::crawlex {

// Sheet layout the game cuts its frames from.
constexpr int kSheetW = 410, kSheetH = 139;
constexpr int kTiles = 31, kTile = 10;
constexpr int kInsects = 12, kInsect = 20;
constexpr int kLogoW = 266, kLogoH = 98;
inline int tile_x(int i) { return 1 + 11 * i; }
constexpr int kTileY = 1;
inline int insect_x(int i) { return 1 + 21 * i; }
constexpr int kInsectY = 14;
constexpr int kLogoX = 1, kLogoY = 37;

// Frames of the tiles that the game's code names.
enum Tile {
    kEdgeLeft = 0, kShip = 8, kShipTrim = 9, kShot = 10, kMushA = 11, kMushB = 18,
    kMushShape = 25, kHeadA = 26, kHeadB = 27, kBody = 28, kLegs1 = 29, kLegs2 = 30
};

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
Canvas make_studio_logo(const SpriteSet& font);
Canvas make_icon(const Sprites& s);
Canvas make_screenshot(const Sprites& s, const Canvas& backdrop, const SpriteSet& font);

// Bevelled block letters from the 5x7 alphabet: each font cell becomes a
// cell_w x cell_h block, shaded from `top` to `bottom`, with a 1-pixel dark
// outline and a drop shadow.
Canvas block_text(const SpriteSet& font, const std::string& text, int cell_w, int cell_h,
                  Rgba top, Rgba bottom, int shadow);
// Heavy slanted chrome letters for the title: strokes widened by `bold`
// pixels, leaning right by `slant` pixels per row, in greys.
Canvas chrome_text(const SpriteSet& font, const std::string& text, int cell_w, int cell_h, int bold,
                   float slant, int shadow);
// Plain 1-pixel-per-cell text in one colour, `scale` pixels per cell.
void plain_text(Canvas& c, const SpriteSet& font, const std::string& text, int x, int y, int scale, Rgba colour);

void make_sounds(const std::string& data_dir);

}  // namespace assets::crawlex
