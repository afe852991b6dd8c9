#include "shell/run.h"

#include <cstdlib>

#include "shell/shell.h"

namespace shell {

void run_game(void (*start_up)(), void (*run_frame)(), void (*shut_down)()) {
    start_up();
    do {
        run_frame();
    } while (quit_flag == 0);
    shut_down();
    std::abort();  // not reached: shut_down ends the program
}

}  // namespace shell
