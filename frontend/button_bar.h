// The console's button bar, the game start and the watch of a running game.
#pragma once

namespace frontend {

// Draws "Game Select", the arrows' caption and the five buttons; with
// active = 1 it also handles the game select's input and starts games.
void draw_console_buttons(int active);
// Drops every press still counted: keys, typed characters, mouse clicks and
// the first pad's buttons. Nothing pressed on another screen, or while the
// exit question was up, thus acts on the screen that follows.
void drop_pending_presses();
// Every frame while a game runs: notices its end and brings the arcade back.
void watch_game();
// After a game: opens the initials entry when the centred game's top score rose.
void check_new_top_score();

}  // namespace frontend
