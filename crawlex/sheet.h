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

// A mushroom has kMushSteps looks, from intact to most damaged, each drawn
// in two layers.
constexpr int kMushSteps = 7;

// The tile frames.
enum Tile {
    // The play field's border; kEdgeLeft is also an insect's 10x10 hit box.
    kEdgeLeft = 0, kCornerTopLeft = 1, kEdgeTop = 2, kCornerTopRight = 3,
    kEdgeRight = 4, kCornerBottomLeft = 5, kEdgeBottom = 6, kCornerBottomRight = 7,
    // The ship (also its hit shape) and its trim, drawn in the other
    // player's colour; a shot.
    kShip = 8, kShipTrim = 9, kShot = 10,
    // A mushroom's first layer, intact (kMushA) to most damaged (kMushA +
    // kMushSteps - 1); its second layer, the same steps from kMushB; its
    // silhouette, the hit shape of every step.
    kMushA = 11, kMushB = 18, kMushShape = 25,
    // A crawler's head in two layers, its body (also every segment's hit
    // shape and the particles' picture) and the body's legs in two steps.
    kHeadA = 26, kHeadB = 27, kBody = 28, kLegs1 = 29, kLegs2 = 30
};
static_assert(kMushB == kMushA + kMushSteps && kMushShape == kMushB + kMushSteps && kLegs2 + 1 == kTileFrames);

// Whether a mushroom's frame is one of its standing looks (not yet shot
// away, nor a removed one).
constexpr bool mushroom_stands(int frame) { return frame >= kMushA && frame < kMushA + kMushSteps; }

// The tint colours of colour ids 1 to 5: red, green, blue, magenta, yellow.
struct Tint {
    int r, g, b;
};
constexpr int kTintCount = 5;
constexpr Tint kTints[kTintCount] = {
    {196, 2, 2}, {43, 230, 0}, {0, 6, 230}, {196, 2, 153}, {255, 252, 5},
};

}  // namespace crawlex::sheet
