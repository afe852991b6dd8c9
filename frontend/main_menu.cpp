#include "frontend/main_menu.h"

#include "frontend/globals.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

void draw_main_menu() {}

void draw_status_line(int /*index*/) {}

}  // namespace frontend
