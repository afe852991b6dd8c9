// The main menu and the status line.
#pragma once

namespace frontend {

// The state-1 screen, once per frame.
void draw_main_menu();
// The translucent help bar near the top of the console with text `index`.
void draw_status_line(int index);

}  // namespace frontend
