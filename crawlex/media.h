// Crawlex media (font, pictures, sounds), the playfield behind every frame
// and the score line on top of it.
#pragma once

namespace crawlex {

int load_media();
int draw_playfield();
int draw_hud();

}  // namespace crawlex
