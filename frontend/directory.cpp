// The scan of the game folders and the game records.
#include "frontend/directory.h"

#include "frontend/globals.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

void filelist_tag::remove_all() { folder_list.Clear(); }

void filelist_tag::get_folders() {}

void game_tag::remove_all() { game_list.Clear(); }

void load_games() {}

void align_games() {}

}  // namespace frontend
