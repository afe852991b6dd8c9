// Crawlex media (font, pictures, sounds), the playfield behind every frame
// and the score line on top of it.
#pragma once

namespace crawlex {

// Loads the font, the pictures and the sounds, and cuts the logo, the tiles
// and the insect frames out of the sprite sheet.
int load_media();
// Background (or the paused picture of play) and the border of tiles.
int draw_playfield();
// Scores, best score, spare ships and, in versus, "Game Over" of a player
// who is out.
int draw_hud();

}  // namespace crawlex
