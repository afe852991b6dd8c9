// The front-end's presentation: logo splash, music and sound effects, the
// backdrop pass, shadowed text, the console zoom, the pad-driven pointer,
// the wait for the pad's buttons and the dimmed pause while the window is
// inactive.
#pragma once
#include <string>

#include "platform/audio.h"

namespace frontend {

// The maker-logo splash over the backdrop, with the intro sound: a 101-frame
// fade-in, then 200 frames at rest and 100 shrinking and fading. A click or
// pad button 0 skips it; a close request during the fade-in ends the program.
void show_logo();
// Starts music_sound from its beginning on a new music_channel at mus_vol.
// The music must not be playing.
void play_music();
// The sound once, on a fresh channel at snd_vol; a sound that did not load
// is silent.
void play_sfx(const platform::TSound& sound);
void stop_music();
// Draws the backdrop object(s) of star_list.
void draw_backdrop(int mode);
// Text with a five-step diagonal shadow, purple (50, 5, 100), or dark grey
// (20, 20, 20) when `dark`; centred on x when `centre`. Alpha blend; leaves
// the colour white.
void draw_shadow_text(const std::string& text, float x, float y, int r, int g, int b, int dark, int centre);
// The console skin zooming in (76 frames) or out (51 frames); a left or right
// click ends it at once.
void zoom_console(int zoom_in);
// Moves the pointer by the first pad's directions, one growing step a frame.
void pad_pointer();
// Waits until buttons 0 and 1 of the first pad are up, discarding their
// presses. Ends also when a pad reports a button held for ever.
void wait_pad_release();
// While the window is inactive: a dimmed snapshot of the last frame; then
// the music again (when asked) and a reload of changed custom pictures.
// Nothing waits once the arcade is ending (quit_flag or close_requested);
// a close request, also one that comes during the wait, sets quit_flag and
// returns at once, with the music left stopped.
void pause_when_suspended(int restart_music);

}  // namespace frontend
