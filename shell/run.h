// The whole life of a game: its start-up, its frame loop until quit_flag,
// its exit sequence.
#pragma once

namespace shell {

// The loop body runs at least once, also after a close during the splash.
// `shut_down` ends the program.
[[noreturn]] void run_game(void (*start_up)(), void (*run_frame)(), void (*shut_down)());

}  // namespace shell
