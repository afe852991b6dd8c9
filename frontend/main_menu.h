// The main menu and the status line.
#pragma once
#include <string>
#include <vector>

namespace frontend {

// The state-1 screen, once per frame.
void draw_main_menu();
// The translucent help bar near the top of the console with text `index`.
void draw_status_line(int index);
// The help texts 1 to 13 (entry 0 stands for version_line); any other index
// has no text.
const std::vector<std::string>& status_texts();
std::string status_text(int index);

}  // namespace frontend
