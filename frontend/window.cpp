#include "frontend/window.h"

#include "platform/platform.h"
#include "shell/shell.h"

namespace frontend {

using namespace platform;

void place_window() {
    // The shell's centring, with the front-end's divisors.
    shell::Config config = shell::config();
    config.frontend_centring = true;
    shell::configure(config);
    shell::center_window(GetActiveWindow());
    shell::set_window_icon(ProgramFilePath(), GetActiveWindow());
}

}  // namespace frontend
