// Brindle Arcade's start-up, frame loop and exit. main() is run(); tests call
// the steps themselves to drive the front-end frame by frame.
#pragma once

namespace frontend {

// Without a Config folder: the notice, then the program ends (exit code 0).
void check_config_folder();
// Everything from the embedded files to the first scan of the game folders:
// settings, window, media, logo splash, console zoom.
void start_up();
// One pass of the frame loop: Escape's question, then the watch of a running
// game or the current screen with skin, button bar and status line; then
// the pad pointer and the inactive-window pause.
void run_frame();
// The exit sequence: music off, console out, settings saved, program ended.
[[noreturn]] void shut_down();
// start_up, frames until quit_flag or a close request, shut_down.
[[noreturn]] void run();

}  // namespace frontend
