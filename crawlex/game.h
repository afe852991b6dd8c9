// Crawlex's start-up, frame loop, state machine and exit. main() is run();
// tests call the three steps themselves to play the game frame by frame.
#pragma once

namespace crawlex {

// Hands Crawlex's ways to the common game shell: eye offset in the 3D-mode
// file, scan lines by the retro option, pointer step 4, one music track.
void configure_shell();

// Registers the embedded files, reads the settings, opens the display,
// creates the objects, loads the media and files and shows the logo splash.
void start_up();
// One pass of the frame loop: playfield, state handler, score line, scan
// lines, present, keys, inactive-window pause.
void run_frame();
// The exit sequence: stops the music, writes the 3D-mode and best-score
// files and ends the program (EndProgram does not return).
[[noreturn]] void shut_down();
// start_up, frames until quit_flag, shut_down.
[[noreturn]] void run();

// Per-frame keys: Escape, pause and the close request.
int check_keys();
// The handler of the play state.
int update_game();
// Removes every score pop-up, particle and crawler segment.
int clear_all_objects();

}  // namespace crawlex
