/*
 * Centres the active window by the front-end's centring rule, then gives it the program's icon.
 */
#include "frontend/window.h"

#include "platform/platform.h"
#include "shell/window.h"

namespace frontend {

using namespace platform;

void place_window() {
    shell::center_window(GetActiveWindow(), shell::kFrontEndCentring);
    shell::set_window_icon(ProgramFilePath(), GetActiveWindow());
}

}  // namespace frontend
