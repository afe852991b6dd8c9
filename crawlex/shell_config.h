// How the common game shell is built for Crawlex: the namespace its functions
// live in, and the ways Crawlex's shell differs from the other games'.
#pragma once

#define SHELL_NAMESPACE crawlex

// bndraw_tag::t3d takes a repeat count.
#define SHELL_T3D_COUNT 1
// The 3D-mode file holds the eye offset `holo` before the mode.
#define SHELL_HOLO 1
// Scan lines are drawn while `retro_fx` is on, over the whole display.
#define SHELL_SCAN_LINES_RETRO 1
// Pixels the pad moves the menu pointer per frame.
#define SHELL_POINTER_STEP 4
// The looped music of play_music(1).
#define SHELL_MUSIC_TRACK_1 "data\\crawlem.ogg"

// The game's globals, which the shell reads and writes by name.
#include "crawlex/globals.h"
