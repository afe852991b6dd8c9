// The title menu, which is also the body of the pause menu.
#pragma once
#include <string>

namespace skyraid {

// One frame of the menu: title, version line, five items, pointer, and the
// action of a click.
int title_menu();
// The text of menu item i as the menu shows it now.
std::string menu_text(int item);
// The menu item under a pointer height (-1 and 5 or more: none).
int menu_selection(int pointer_y);

}  // namespace skyraid
