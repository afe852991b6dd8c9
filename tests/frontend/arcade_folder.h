// A temporary arcade for front-end tests: a fresh folder with Config/, made
// the current folder while the test runs, and helpers to lay out game folders
// in it. Removed afterwards (links inside are removed, never followed).
#pragma once
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

class ArcadeFolder {
public:
    ArcadeFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "arcade-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        root = tmpl;
        std::filesystem::create_directories(root / "Config");
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(root);
    }
    ~ArcadeFolder() {
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(root, ec);
    }
    ArcadeFolder(const ArcadeFolder&) = delete;
    ArcadeFolder& operator=(const ArcadeFolder&) = delete;

    // The picture every test game shows: the build's Crawlex screenshot.
    static std::string screenshot_bytes() {
        return read_file(std::filesystem::path(BRINDLE_BINARY_DIR) / "generated" / "crawlex" / "data" / "screenshot.png");
    }

    // A game folder with data/info.dat (the three lines, CR LF) and a real
    // screenshot.
    void add_game(const std::string& folder, const std::string& title, const std::string& app = "game") {
        write(folder + "/data/info.dat", title + "\r\ngames/" + folder + ".html\r\n" + app + "\r\n");
        write(folder + "/data/screenshot.png", screenshot_bytes());
    }
    void write_score(const std::string& folder, int score) { write(folder + "/data/hiscore.dat", ints({score})); }

    static std::string ints(const std::vector<int>& values) {
        std::string bytes;
        for (int v : values) {
            auto u = static_cast<std::uint32_t>(v);
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
        }
        return bytes;
    }
    void write(const std::filesystem::path& rel, const std::string& bytes) const {
        const auto p = root / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string read(const std::filesystem::path& rel) const { return read_file(root / rel); }
    bool exists(const std::filesystem::path& rel) const {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(root / rel, ec));
    }
    static std::string read_file(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + p.string());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path root;

private:
    std::filesystem::path old_;
};
