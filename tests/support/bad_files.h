// Bad files for whole-program tests: the ways a small file of integers can
// be wrong, damaged copies of pictures and sounds, and a snapshot of a
// folder tree to show that a program changed nothing it should not.
//
//   auto before = brindle_test::snapshot(h.root, {h.game_dir});
//   brindle_test::make_bad_ints(h.root / "Config/settings.cfg", BadInts::Oversized, fields);
//   ... start, play, quit ...
//   EXPECT_EQ(brindle_test::changes(before, brindle_test::snapshot(h.root, {h.game_dir})), no_changes);
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/harness.h"

namespace brindle_test {

namespace fs = std::filesystem;

// How a file of little-endian integers is wrong.
enum class BadInts {
    Empty,       // no bytes at all
    Short,       // fewer bytes than one integer
    Oversized,   // the good integers, then a hole up to 3 GB
    Negative,    // every integer -1
    OutOfRange,  // every integer the largest there is
    Folder,      // a folder of that name
};

inline const char* name_of(BadInts k) {
    switch (k) {
        case BadInts::Empty: return "Empty";
        case BadInts::Short: return "Short";
        case BadInts::Oversized: return "Oversized";
        case BadInts::Negative: return "Negative";
        case BadInts::OutOfRange: return "OutOfRange";
        case BadInts::Folder: return "Folder";
    }
    return "?";
}
inline const std::vector<BadInts>& all_bad_ints() {
    static const std::vector<BadInts> all = {BadInts::Empty,    BadInts::Short,      BadInts::Oversized,
                                             BadInts::Negative, BadInts::OutOfRange, BadInts::Folder};
    return all;
}

// Far beyond any size a program reads whole; sparse, so it costs no disk.
constexpr std::uintmax_t kOversizedBytes = std::uintmax_t{3} << 30;

inline void write_file(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

inline std::string read_file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file that begins with `head` and reaches kOversizedBytes through a hole.
inline void make_oversized(const fs::path& path, const std::string& head) {
    write_file(path, head);
    fs::resize_file(path, kOversizedBytes);
}

// `path` made bad in the way `kind` says; `good` are the integers a sound
// file would hold (their count sets the size of the negative and
// out-of-range files; the oversized file begins with them).
inline void make_bad_ints(const fs::path& path, BadInts kind, const std::vector<int>& good) {
    std::error_code ec;
    fs::remove_all(path, ec);
    switch (kind) {
        case BadInts::Empty: write_file(path, ""); break;
        case BadInts::Short: write_file(path, std::string("\x07\x01", 2)); break;
        case BadInts::Oversized: make_oversized(path, ArcadeHarness::ints_to_bytes(good)); break;
        case BadInts::Negative:
            write_file(path, ArcadeHarness::ints_to_bytes(std::vector<int>(good.size(), -1)));
            break;
        case BadInts::OutOfRange:
            write_file(path, ArcadeHarness::ints_to_bytes(std::vector<int>(good.size(), 0x7fffffff)));
            break;
        case BadInts::Folder:
            fs::create_directories(path);
            write_file(path / "inside.txt", "a folder where a file should be");
            break;
    }
}

// How a copy of a picture or sound is damaged.
enum class Damage {
    Truncated,  // the first third of it
    Garbled,    // its header kept, every byte after the first 64 changed
    Empty,      // no bytes
    Oversized,  // its bytes, then a hole up to 3 GB
    Folder,     // a folder of that name
};

inline const char* name_of(Damage d) {
    switch (d) {
        case Damage::Truncated: return "Truncated";
        case Damage::Garbled: return "Garbled";
        case Damage::Empty: return "Empty";
        case Damage::Oversized: return "Oversized";
        case Damage::Folder: return "Folder";
    }
    return "?";
}

// The bytes of `good` damaged as `kind` says, at `path` (which may be
// `good` itself).
inline void make_damaged_copy(const fs::path& good, const fs::path& path, Damage kind) {
    std::string bytes = read_file_bytes(good);
    if (bytes.size() < 128) throw std::runtime_error("too small to damage: " + good.string());
    std::error_code ec;
    fs::remove_all(path, ec);
    switch (kind) {
        case Damage::Truncated: write_file(path, bytes.substr(0, bytes.size() / 3)); break;
        case Damage::Garbled: {
            std::uint32_t x = 0x2545f491;
            for (std::size_t i = 64; i < bytes.size(); ++i) {
                x ^= x << 13, x ^= x >> 17, x ^= x << 5;
                bytes[i] = static_cast<char>(bytes[i] ^ static_cast<char>(x | 1));
            }
            write_file(path, bytes);
            break;
        }
        case Damage::Empty: write_file(path, ""); break;
        case Damage::Oversized: make_oversized(path, bytes); break;
        case Damage::Folder: fs::create_directories(path); break;
    }
}

// Every entry under a folder: its kind, size and contents (a large file by
// its size, time and first bytes), by path relative to the folder. Links
// are recorded, never followed; the folders in `skip` are left out.
using TreeSnapshot = std::map<std::string, std::string>;

inline TreeSnapshot snapshot(const fs::path& root, const std::vector<fs::path>& skip = {}) {
    constexpr std::uintmax_t kWholeUpTo = 1u << 20;
    TreeSnapshot out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::none, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const fs::path p = it->path();
        bool skipped = false;
        for (const auto& s : skip) skipped = skipped || p == s;
        if (skipped) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string rel = fs::relative(p, root).generic_string();
        struct stat st {};
        if (lstat(p.c_str(), &st) != 0) continue;
        std::string what = "mode " + std::to_string(st.st_mode);
        if (S_ISREG(st.st_mode)) {
            what += " size " + std::to_string(st.st_size);
            if (static_cast<std::uintmax_t>(st.st_size) <= kWholeUpTo) {
                what += " bytes " + read_file_bytes(p);
            } else {
                std::ifstream in(p, std::ios::binary);
                std::string head(4096, '\0');
                in.read(head.data(), static_cast<std::streamsize>(head.size()));
                what += " time " + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) +
                        " head " + head;
            }
        } else if (S_ISLNK(st.st_mode)) {
            what += " link " + fs::read_symlink(p, ec).string();
        }
        out[rel] = what;
    }
    return out;
}

// The paths added, removed or changed from one snapshot to the next, minus
// those in `allowed`.
inline std::vector<std::string> changes(const TreeSnapshot& before, const TreeSnapshot& after,
                                        const std::vector<std::string>& allowed = {}) {
    std::vector<std::string> out;
    auto note = [&](const std::string& path, const char* how) {
        for (const auto& a : allowed)
            if (a == path) return;
        out.push_back(std::string(how) + " " + path);
    };
    for (const auto& [path, what] : before) {
        auto it = after.find(path);
        if (it == after.end())
            note(path, "removed");
        else if (it->second != what)
            note(path, "changed");
    }
    for (const auto& [path, what] : after)
        if (!before.count(path)) note(path, "added");
    return out;
}

}  // namespace brindle_test
