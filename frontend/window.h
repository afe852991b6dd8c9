// The front-end's window: centred on the desktop, a little above the middle,
// with the program's icon.
#pragma once

namespace frontend {

void place_window();

}  // namespace frontend
