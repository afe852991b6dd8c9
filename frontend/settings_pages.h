// The settings pages (state 5): volumes, display, the sound and pad menu,
// and the game-pad pages.
#pragma once

namespace frontend {

// Draws the page of settings_page and handles its input, once per frame.
void settings_screen();

}  // namespace frontend
