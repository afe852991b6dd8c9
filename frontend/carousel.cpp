// The game select screen: the carousel of screenshots, or the no-games notice.
#include "frontend/directory.h"

#include "frontend/globals.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

void draw_game_select() {}

}  // namespace frontend
