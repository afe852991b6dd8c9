#include "frontend/game_records.h"

#include <charconv>
#include <map>
#include <optional>
#include <vector>

#include "platform/file.h"
#include "platform/list.h"
#include "platform/text.h"
#include "shell/save_report.h"

namespace frontend {

using namespace platform;

namespace {

std::string data_path(const std::string& folder, const char* name) { return folder + "\\data\\" + name; }

// The note after the initials: the best score they were entered for.
const std::string kScoreNote = "score ";

struct InitialsFile {
    bool read = false;  // the file opened
    std::string initials;
    bool noted = false;  // it names the score the initials go with
    int score = 0;
};

// The second line "score N" (N a decimal int); any other second line, or
// none, is no note: older files held the initials alone.
bool parse_note(const std::string& line, int& score) {
    if (line.compare(0, kScoreNote.size(), kScoreNote) != 0) return false;
    const char* const end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data() + kScoreNote.size(), end, score);
    return error == std::errc() && stop == end;
}

InitialsFile read_initials_file(const std::string& path) {
    InitialsFile f;
    if (TStream in = OpenFileForReading(path)) {
        f.read = true;
        f.initials = in.ReadLine();
        f.noted = parse_note(in.ReadLine(), f.score);
        TIO::Close(in);
    }
    return f;
}

// The screenshots the scans read, by path, each with the stamp its file had
// when it was decoded. The carousel only draws them, so a game whose file
// still has that stamp shares the picture with its record of the scan
// before; a changed file is decoded again. Pictures are kept while a game
// runs (the list is empty then), so the rescan at its end decodes nothing.
struct Screenshot {
    FileStamp stamp;
    TImage image;  // null for a file that is no picture we take
    unsigned scan = 0;  // the last scan that read it
};

struct ScreenshotShelf {
    std::map<std::string, Screenshot> by_path;
    unsigned scan = 1;
};

ScreenshotShelf& shelf() {
    static ScreenshotShelf s;
    return s;
}

}  // namespace

void read_screenshots(const std::vector<std::shared_ptr<game_tag>>& games) {
    ScreenshotShelf& s = shelf();
    // Each file's stamp is taken before the file is read: one written
    // meanwhile shows a newer stamp at the next scan and is read again then.
    std::vector<std::string> paths;
    std::vector<std::size_t> decode;  // games whose picture is read anew
    std::vector<std::optional<FileStamp>> stamps;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const std::string path = data_path(games[i]->folder, "screenshot.png");
        FileStamp stamp;
        const bool stamped = GetFileStamp(path, stamp);
        auto it = s.by_path.find(path);
        if (stamped && it != s.by_path.end() && it->second.stamp == stamp) {
            it->second.scan = s.scan;
            games[i]->image = it->second.image;
            continue;
        }
        // A file without a stamp is read, and nothing is kept of it.
        if (!stamped && it != s.by_path.end()) s.by_path.erase(it);
        paths.push_back(path);
        decode.push_back(i);
        stamps.push_back(stamped ? std::optional<FileStamp>(stamp) : std::nullopt);
    }
    SetAutoCentreHandle(1);
    std::vector<TImage> images = LoadImagesScaledToFit(paths, kScreenshotWidth, kScreenshotHeight, -1);
    SetAutoCentreHandle(0);
    for (std::size_t k = 0; k < decode.size(); ++k) {
        games[decode[k]]->image = images[k];
        if (stamps[k]) s.by_path.insert_or_assign(paths[k], Screenshot{*stamps[k], images[k], s.scan});
    }
}

void end_screenshot_scan() {
    ScreenshotShelf& s = shelf();
    std::erase_if(s.by_path, [&](const auto& entry) { return entry.second.scan != s.scan; });
    ++s.scan;
}

void forget_screenshots() { shelf().by_path.clear(); }

std::size_t kept_screenshot_count() { return shelf().by_path.size(); }

std::string top_score_line(int score, const std::string& initials) {
    if (score == 0) return "Top Score Unavailable";
    return "Top Score: " + StringFromInt(score) + " ... " + initials;
}

std::shared_ptr<game_tag> read_game(const std::string& folder) {
    auto g = read_game_files(folder);
    if (g) read_screenshots({g});
    return g;
}

std::shared_ptr<game_tag> read_game_files(const std::string& folder) {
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


    // Read as the game reads it: a short file gives the bytes it has.
    if (GetPathType(score_path) == PathType::File) {
        if (TStream in = OpenFileForReading(score_path)) {
            g->t_sc = in.ReadInt();
            TIO::Close(in);
        }
        const int initials_type = GetPathType(initials_path);
        if (initials_type == PathType::File) {
            const InitialsFile f = read_initials_file(initials_path);
            if (f.read && (!f.noted || f.score == g->t_sc)) g->init = f.initials;
        } else if (initials_type == PathType::None) {
            write_initials(folder, g->init, g->t_sc);
        }
    }
    g->b_sc = top_score_line(g->t_sc, g->init);
    g->folder = folder;
    return g;
}

void write_initials(const std::string& folder, const std::string& initials, int score, bool box) {
    const std::string path = data_path(folder, "initials.dat");
    TStream out = OpenFileForWriting(path);
    out.WriteLine(initials);
    out.WriteLine(kScoreNote + StringFromInt(score));
    if (!shell::check_save(arcade_file_name(path), TIO::Close(out), box)) shell::tell_failed_saves();
}

std::string arcade_file_name(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    const std::string arcade = start_dir + "/";
    if (!start_dir.empty() && resolved.compare(0, arcade.size(), arcade) == 0) return resolved.substr(arcade.size());
    return resolved;
}

void note_initials_score(const std::string& folder, int score) {
    const std::string path = data_path(folder, "initials.dat");
    if (GetPathType(path) != PathType::File) return;
    const InitialsFile f = read_initials_file(path);
    if (f.read && !f.noted) write_initials(folder, f.initials, score);
}

}  // namespace frontend
