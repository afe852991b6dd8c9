// The confirm box and the three confirm screens: delete a game, update the
// game directory, reset a top score.
#pragma once
#include <string>

namespace frontend {

// Answers of confirm_box.
inline constexpr int kNoAnswer = 0;
inline constexpr int kCancel = 1;
inline constexpr int kAction = 2;

// Draws the question `text` with the action `label` and "Cancel", and reads
// one click on them; kNoAnswer while nothing was chosen. Keeps no state.
int confirm_box(const std::string& text, const std::string& label);

// One frame of each confirm screen, in the order the frame loop draws it:
// the box, then the console skin and button bar (draw_console), and the
// answer acted on.
void delete_confirm(void (*draw_console)());
void update_confirm(void (*draw_console)());
void reset_confirm(void (*draw_console)());

}  // namespace frontend
