// Skyraid's pictures and sounds, made by the asset tool.
#pragma once
#include <string>
#include <vector>
#include "canvas.h"
#include "grid.h"
#include "skyraid/sheet.h"

namespace assets::skyraid {

using namespace ::skyraid::sheet;

// The 2D title picture, a file of its own.
constexpr int kTitleW = 414, kTitleH = 173;

// The visible size of each picture, which the game's pixel-exact collisions
// and the shield holes depend on.
struct Size {
    int w, h;
};
constexpr Size kCannonSize{37, 25};
constexpr Size kTopInvaderSize{25, 25};
constexpr Size kMidInvaderSize{34, 25};
constexpr Size kLowInvaderSize{37, 25};
constexpr Size kUfoSize{49, 21};
constexpr Size kInvaderShotSize{10, 24};
constexpr Size kStarSize{13, 13};
constexpr Size kParticleSize{11, 11};
constexpr Size kShieldSize{82, 68};

struct Sprites {
    std::vector<Canvas> sprites;  // 11 frames, each its visible size
    std::vector<Canvas> shots;    // 6 frames
    std::vector<Canvas> smalls;   // star, particle
    Canvas shield;
    Canvas title_text;            // 454x128, the title for the 3D modes
};

// `letters` holds the title's letter strokes (letters.grid).
Sprites make_sprites(const SpriteSet& letters);
// Every frame centred in its rectangle on the 614x249 sheet.
Canvas make_sheet(const Sprites& s);
Canvas make_backdrop();
Canvas make_title(const SpriteSet& letters, const Sprites& s);
Canvas make_icon(const Sprites& s);

// The title word drawn from the letter grids: each grid cell becomes a
// cell x cell block, bevel-shaded between the two colours, with a dark rim.
Canvas title_word(const SpriteSet& letters, int cell, Rgba top, Rgba bottom, Rgba rim);

void make_sounds(const std::string& data_dir);

}  // namespace assets::skyraid
