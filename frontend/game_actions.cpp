#include "frontend/game_actions.h"

#include "frontend/directory.h"
#include "frontend/game_safety.h"
#include "frontend/globals.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

namespace {

// Whether the arcade's folder holds an entry of exactly this name now. Names
// that differ only in case are other folders, never the one confirmed.
bool still_there(const std::string& name) {
    bool found = false;
    const FolderHandle listing = OpenFolderListing(start_dir);
    for (std::string e = NextFolderEntry(listing); !e.empty() && !found; e = NextFolderEntry(listing)) found = e == name;
    CloseFolderListing(listing);
    return found;
}

// The centred game, when its folder is one the scan listed, a direct child
// of the arcade, and `folder` (when given) its name.
std::shared_ptr<game_tag> listed_game(std::string* folder) {
    auto g = current_game();
    if (!g || start_dir.empty() || !is_plain_name(g->folder)) return nullptr;
    if (folder) *folder = g->folder;
    return g;
}

}  // namespace

int delete_current_game(std::string* folder) {
    auto g = listed_game(folder);
    if (!g) return kDeleteNothing;
    if (!still_there(g->folder)) {
        load_games();
        return kDeleteGone;
    }
    if (RemoveFolder(start_dir + "/" + g->folder, 1) == 0) {
        // Part of it may be gone: the carousel shows what is left.
        load_games();
        return kDeleteFailed;
    }
    settings.cur_game = 0;
    load_games();
    return kDeleted;
}

int reset_current_game(std::string* folder) {
    int result = kResetNothing;
    if (auto g = listed_game(folder)) {
        // Under the name confirmed only: a folder whose name differs in case
        // is another game's, and the path below would reach it.
        result = kResetGone;
        if (still_there(g->folder)) {
            const std::string data = start_dir + "/" + g->folder + "/data/";
            RemoveFile(data + "hiscore.dat");
            RemoveFile(data + "initials.dat");
            result = kReset;
        }
    }
    load_games();
    return result;
}

}  // namespace frontend
