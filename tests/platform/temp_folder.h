// A fresh folder under the system's temporary folder for one test, made the
// current folder while the test runs and removed afterwards.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindle-test-XXXXXX").string();
        // mkdtemp fills in the six X's in place, so pattern then holds the name of the folder it
        // made.
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // Going back to the folder saved at construction before removing this one; the error_code
        // forms keep the destructor from throwing.
        std::filesystem::current_path(old_, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

    // Paths are relative to the current folder, so while a TempFolder lives they land inside it; a
    // name like Game/Run.sh makes Game first.
    static void Write(const std::string& file, const std::string& bytes) {
        std::filesystem::path p(file);
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string path_;
    std::filesystem::path old_;
};
