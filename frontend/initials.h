// The initials entry after a new top score.
#pragma once

namespace frontend {

// The state-6 screen, once per frame; returns to the game select when done.
void enter_initials();

}  // namespace frontend
