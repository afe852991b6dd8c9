#include "frontend/button_bar.h"

#include "frontend/globals.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

void draw_console_buttons(int /*active*/) {}

void watch_game() {}

void check_new_top_score() {}

}  // namespace frontend
