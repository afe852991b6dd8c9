// Crawlex's sprite sheet graphx\crawlex_01.png and its five tints, written
// once for the game, which cuts its frames out of the sheet and tints them,
// and for the asset tool, which draws the sheet. Constants only: nothing
// here needs the platform.
#pragma once

namespace crawlex::sheet {

constexpr int kWidth = 410, kHeight = 139;

// 31 tiles of 10x10 in a row at (1 + 11 i, 1).
constexpr int kTileFrames = 31, kTileSize = 10;
constexpr int kTileY = 1;
constexpr int tile_x(int i) { return 1 + 11 * i; }

// 12 insect frames of 20x20 in a row at (1 + 21 i, 14).
constexpr int kInsectFrames = 12, kInsectSize = 20;
constexpr int kInsectY = 14;
constexpr int insect_x(int i) { return 1 + 21 * i; }

// The 266x98 title logo at (1, 37).
constexpr int kLogoX = 1, kLogoY = 37;
constexpr int kLogoWidth = 266, kLogoHeight = 98;

// Tile frames that the code names.
enum Tile {
    kEdgeLeft = 0, kShip = 8, kShipTrim = 9, kShot = 10, kMushA = 11, kMushB = 18,
    kMushShape = 25, kHeadA = 26, kHeadB = 27, kBody = 28, kLegs1 = 29, kLegs2 = 30
};

// The tint colours of colour ids 1 to 5: red, green, blue, magenta, yellow.
struct Tint {
    int r, g, b;
};
constexpr int kTintCount = 5;
constexpr Tint kTints[kTintCount] = {
    {196, 2, 2}, {43, 230, 0}, {0, 6, 230}, {196, 2, 153}, {255, 252, 5},
};

}  // namespace crawlex::sheet
