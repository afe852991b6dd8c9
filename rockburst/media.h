// Rockburst's media (font, pictures, sounds) and the score line.
#pragma once

namespace rockburst {

// Loads the font, the eleven pictures and the seven sounds.
int load_media();
// Score, best score and level along the top, spare ships at the bottom.
int draw_hud();

}  // namespace rockburst
