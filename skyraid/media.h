// Skyraid's media (font, pictures cut from the sprite sheet, sounds), the
// play field behind every frame and the score line on top of it.
#pragma once

namespace skyraid {

// Starts decoding the pictures and sounds load_media loads, and the splash's
// logo, on threads of their own, so that they are ready by the time they
// are asked for.
void prefetch_media();
// Loads the font, the pictures and the sounds, cuts the frames out of the
// sprite sheet and builds the shield strip.
int load_media();
// Backdrop, stars and shield strip, with the pending shield hole punched;
// dark non-zero gives the splash's darker tint. In the pause menu only a
// cleared screen.
int draw_playfield(int dark);
// Score, best score, stage and, in play, the spare cannons.
int draw_hud();

}  // namespace skyraid
