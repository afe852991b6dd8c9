// Brindle Arcade's pictures and sounds, made by the asset tool.
#pragma once
#include <string>
#include "canvas.h"
#include "grid.h"

namespace assets::frontend {

// Places on the console that the front-end's screens rely on.
constexpr int kOpeningLeft = 18, kOpeningRight = 622;   // the screen opening, transparent
constexpr int kOpeningTop = 135, kOpeningBottom = 392;
constexpr int kTickerTop = 106;                          // the status strip above the opening
constexpr int kButtonCentre0 = 299, kButtonPitch = 71;   // the five buttons' centres
constexpr int kButtonTop = 400, kButtonBottom = 472;
constexpr int kDomeY = 419;                              // the push buttons above the labels
constexpr int kArrowTop = 404, kArrowBottom = 434;
constexpr int kLeftArrowX0 = 22, kLeftArrowX1 = 84;
constexpr int kRightArrowX0 = 180, kRightArrowX1 = 242;

// The 640x480 console skin: marquee, status strip, the bezel round the screen
// opening, and the control deck with "Game Select" arrows and five buttons.
Canvas make_console(const SpriteSet& font);
// The 640x480 backdrop behind the console.
Canvas make_backdrop();
// The window icon: a small arcade cabinet.
Canvas make_icon();

void make_sounds(const std::string& config_dir);

}  // namespace assets::frontend
