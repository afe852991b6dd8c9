#include "frontend/game_records.h"

#include "platform/file.h"
#include "platform/list.h"
#include "platform/text.h"

namespace frontend {

using namespace platform;

namespace {

std::string data_path(const std::string& folder, const char* name) { return folder + "\\data\\" + name; }

}  // namespace

std::string top_score_line(int score, const std::string& initials) {
    if (score == 0) return "Top Score Unavailable";
    return "Top Score: " + StringFromInt(score) + " ... " + initials;
}

std::shared_ptr<game_tag> read_game(const std::string& folder) {
    const std::string info_path = data_path(folder, "info.dat");
    const std::string shot_path = data_path(folder, "screenshot.png");
    const std::string score_path = data_path(folder, "hiscore.dat");
    const std::string initials_path = data_path(folder, "initials.dat");

    // A folder of either name, or an info file that does not open, is not a game.
    if (GetPathType(info_path) != PathType::File || GetPathType(shot_path) != PathType::File) return nullptr;
    TStream info = OpenFileForReading(info_path);
    if (!info) return nullptr;

    auto g = CreateObject<game_tag>();
    g->title = info.ReadLine();
    g->info_url = info.ReadLine();
    g->app_file = info.ReadLine();
    TIO::Close(info);

    SetAutoCentreHandle(1);
    g->image = LoadImageScaledToFit(shot_path, kScreenshotWidth, kScreenshotHeight, -1);
    SetAutoCentreHandle(0);

    // Read as the game reads it: a short file gives the bytes it has.
    if (GetPathType(score_path) == PathType::File) {
        if (TStream in = OpenFileForReading(score_path)) {
            g->t_sc = in.ReadInt();
            TIO::Close(in);
        }
        const int initials_type = GetPathType(initials_path);
        if (initials_type == PathType::File) {
            if (TStream in = OpenFileForReading(initials_path)) {
                g->init = in.ReadLine();
                TIO::Close(in);
            }
        } else if (initials_type == PathType::None) {
            write_initials(folder, g->init);
        }
    }
    g->b_sc = top_score_line(g->t_sc, g->init);
    g->folder = folder;
    return g;
}

void write_initials(const std::string& folder, const std::string& initials) {
    if (TStream out = OpenFileForWriting(data_path(folder, "initials.dat"))) {
        out.WriteLine(initials);
        TIO::Close(out);
    }
}

}  // namespace frontend
