// Skyraid's start-up, frame loop, state handlers and exit. main() is run();
// tests call the steps themselves to play the game frame by frame.
#pragma once
#include <string>

namespace skyraid {

// Hands the common game shell what is Skyraid's own: its music track, the
// splash's backdrop and music start, the UFO channel paused while the
// window is inactive, the pointer step and where the best score lives.
void configure_shell();
// Registers the embedded files, reads the settings, opens the display,
// creates the objects, loads the media and files and shows the logo splash.
void start_up();
// One pass of the frame loop: play field, state handler, pause keys, score
// line, present, inactive-window pause, close request.
void run_frame();
// The exit sequence: stops the sounds, writes the 3D-mode and best-score
// files and ends the program (EndProgram does not return).
[[noreturn]] void shut_down();
// start_up, frames until quit_flag, shut_down.
[[noreturn]] void run();

// State handlers.
int update_game();
int pause_menu();
int lose_life();
int game_over();

// Frames of the lost-ship pause: the field stands still under the
// explosion's particles, then the next ship comes or the game ends.
inline constexpr int kLostShipFrames = 250;

// The text over the warp-in: "Get Ready!" at stage 1, else with the bonus.
std::string warp_text();

// Erases every player shot, invader shot and particle.
int clear_all_objects();

// Drops the presses still counted of the keys, the mouse buttons and the
// first pad's two buttons, keeping keys and buttons that are held.
void drop_pending_presses();
// Leaves the pause menu for the title menu, the shields switched off.
void quit_to_title();

}  // namespace skyraid
