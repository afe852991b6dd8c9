// The console's button bar, the game start and the watch of a running game.
#pragma once
#include <string>

namespace frontend {

// Draws "Game Select", the arrows' caption and the five buttons; with
// active = 1 it also handles the game select's input and starts games.
void draw_console_buttons(int active);
// Drops every press still counted or waiting to be taken in: keys, typed
// characters, mouse clicks and the first pad's buttons; keys and buttons
// still held stay held. Nothing pressed on another screen, during a game or
// while a message box was up thus acts on the screen that follows. The one
// way the front-end drops presses when the screen changes.
void drop_pending_presses();
// The front-end's message boxes, modal: the OK/Cancel question (1 for OK)
// and the warning. Once answered, nothing pressed before or while the box
// was up acts (drop_pending_presses).
int ask(const std::string& question);
void warn(const std::string& text);
// Every frame while a game runs: notices its end and brings the arcade back.
void watch_game();
// After a game: opens the initials entry when the centred game's top score rose.
void check_new_top_score();

}  // namespace frontend
