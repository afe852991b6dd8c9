// Rockburst's start-up, frame loop, state handlers and exit. main() is
// run(); tests call the steps themselves to play the game frame by frame.
#pragma once
#include <string>

namespace rockburst {

// The shell configured as Rockburst uses it; first thing at start-up.
void configure_shell();
// Registers the embedded files, reads the settings, opens the display,
// creates the objects and the star field, loads the media and files, shows
// the logo splash and opens the title menu with its music.
void start_up();
// One pass of the frame loop: backdrop, state handler, score line, scan
// lines, title picture, present, inactive-window pause. The game-over and
// lost-ship handlers run their own frames inside it.
void run_frame();
// The exit sequence: stops the music, writes the 3D-mode file, waits, writes
// the best-score file and ends the program (EndProgram does not return).
[[noreturn]] void shut_down();
// start_up, frames until quit_flag, shut_down.
[[noreturn]] void run();

// One frame of play (state 2).
int update_game();
// The game-over screen (state 4): 250 frames of its own, then the title.
int game_over();
// The lost-ship pause (state 5): 250 frames of its own, then the next ship
// or game over.
int lose_life();
// Removes every shot, rock and particle.
int clear_all_objects();
// One frame of the zooming text (a wave bonus, or "Game Over").
int draw_zoom_text(const std::string& text);

// Frames of the lost-ship pause (state 5): rocks, the UFO and the particles
// go on moving without a ship, then the next ship comes or the game ends.
inline constexpr int kLostShipFrames = 250;

}  // namespace rockburst
