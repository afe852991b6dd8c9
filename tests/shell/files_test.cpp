// The shell's files as built for Crawlex: the 3D-mode file (eye offset, then
// mode), the best-score file and the front-end's settings file read from the
// parent folder.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../crawlex/harness.h"
#include "../run_unprivileged.h"
#include "crawlex/globals.h"
#include "platform/file.h"
#include "shell/bndraw.h"
#include "shell/shell.h"

namespace fs = std::filesystem;
using crawlex::bndraw_tag;

namespace {

struct Eyes {
    int l[3];
    int r[3];
};

std::string ints(const std::vector<int>& values) {
    std::string bytes;
    for (int v : values) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
    }
    return bytes;
}

// A file of `size` bytes, sparse, that starts with `head`.
void write_sparse(const fs::path& path, const std::string& head, std::uintmax_t size) {
    std::ofstream(path, std::ios::binary) << head;
    fs::resize_file(path, size);
}

constexpr std::uintmax_t kTwoGigabytes = std::uintmax_t{2} << 30;

Eyes eyes() {
    const bndraw_tag& d = *crawlex::draw;
    return {{d.leye_r, d.leye_g, d.leye_b}, {d.reye_r, d.reye_g, d.reye_b}};
}

}  // namespace

TEST(ModeFile, ReadsEyeOffsetThenModeAndAppliesItsColours) {
    struct Case {
        const char* name;
        std::string bytes;  // nullptr-like: "-" means no file
        int holo, mode;
        Eyes colours;
    };
    const Eyes black{{0, 0, 0}, {0, 0, 0}};
    const std::vector<Case> cases = {
        {"no file", "-", 0, 0, black},
        {"empty file", "", 0, 0, black},
        {"offset only", std::string("\x0f\0\0\0", 4), 15, 0, black},
        {"offset cut short", std::string("\x2c\x01", 2), 300, 0, black},
        {"M\\G", std::string("\x14\0\0\0\x01\0\0\0", 8), 20, 1, {{140, 4, 40}, {4, 100, 20}}},
        {"R\\G", std::string("\x05\0\0\0\x02\0\0\0", 8), 5, 2, {{4, 100, 20}, {140, 4, 10}}},
        {"R\\C", std::string("\x32\0\0\0\x03\0\0\0", 8), 50, 3, {{4, 80, 60}, {140, 4, 10}}},
        {"R\\B", std::string("\xfb\xff\xff\xff\x04\0\0\0", 8), -5, 4, {{4, 20, 140}, {140, 4, 20}}},
        {"mode beyond the table", std::string("\x0a\0\0\0\x05\0\0\0", 8), 10, 0, black},
        {"negative mode", std::string("\x0a\0\0\0\xff\xff\xff\xff", 8), 10, 0, black},
        // Offsets beyond the screen's width, which no menu gives, read as 0.
        {"huge offset", std::string("\xff\xff\xff\x7f\x01\0\0\0", 8), 0, 1, {{140, 4, 40}, {4, 100, 20}}},
        {"offset beyond the screen", std::string("\x81\x02\0\0\x01\0\0\0", 8), 0, 1, {{140, 4, 40}, {4, 100, 20}}},
        {"offset across the screen", std::string("\x80\xfd\xff\xff\x01\0\0\0", 8), -640, 1, {{140, 4, 40}, {4, 100, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrawlexHarness h;
        crawlex::draw = std::make_shared<bndraw_tag>();
        crawlex::holo = 0;
        crawlex::mode_3d = 0;
        // The file is found whatever the case of its folder's name.
        if (c.bytes != "-") h.write_bytes("data/anaglyph3d.dat", c.bytes);
        crawlex::load_save_3d_mode(1);
        EXPECT_EQ(crawlex::holo, c.holo);
        EXPECT_EQ(crawlex::mode_3d, c.mode);
        const Eyes e = eyes();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(e.l[i], c.colours.l[i]) << "left " << i;
            EXPECT_EQ(e.r[i], c.colours.r[i]) << "right " << i;
        }
    }
}

TEST(ModeFile, AFolderOfThatNameLeavesTheValuesAndWritingIsSkipped) {
    CrawlexHarness h;
    crawlex::draw = std::make_shared<bndraw_tag>();
    fs::create_directories(h.game_dir / "data" / "anaglyph3d.dat");
    crawlex::holo = 25;
    crawlex::mode_3d = 2;
    crawlex::load_save_3d_mode(1);
    EXPECT_EQ(crawlex::holo, 25);
    EXPECT_EQ(crawlex::mode_3d, 2);
    crawlex::load_save_3d_mode(2);
    EXPECT_TRUE(fs::is_directory(h.game_dir / "data" / "anaglyph3d.dat"));
}

TEST(ModeFile, WritesEightBytesThatReadBackTheSame) {
    CrawlexHarness h;
    crawlex::draw = std::make_shared<bndraw_tag>();
    crawlex::holo = 35;
    crawlex::mode_3d = 4;
    crawlex::load_save_3d_mode(2);
    EXPECT_EQ(h.read_bytes("data/anaglyph3d.dat"), std::string("\x23\0\0\0\x04\0\0\0", 8));
    crawlex::holo = 0;
    crawlex::mode_3d = 0;
    crawlex::load_save_3d_mode(1);
    EXPECT_EQ(crawlex::holo, 35);
    EXPECT_EQ(crawlex::mode_3d, 4);
}

TEST(ModeFile, ModeZeroKeepsTheColoursOfTheModeBefore) {
    CrawlexHarness h;
    crawlex::draw = std::make_shared<bndraw_tag>();
    crawlex::mode_3d = 3;
    crawlex::load_save_3d_mode(0);
    crawlex::mode_3d = 0;
    crawlex::load_save_3d_mode(0);
    EXPECT_EQ(crawlex::draw->leye_g, 80);
    EXPECT_EQ(crawlex::draw->reye_r, 140);
}

TEST(BestScoreFile, ReadsOneIntegerAndMissingOrOddFilesGiveZero) {
    struct Case {
        const char* name;
        std::string bytes;  // "-": no file, "dir": a folder of that name
        int score;
    };
    const std::vector<Case> cases = {
        {"no file", "-", 0},
        {"a folder", "dir", 0},
        {"empty", "", 0},
        {"300", std::string("\x2c\x01\0\0", 4), 300},
        {"cut short", std::string("\x2c\x01", 2), 300},
        {"longer file", std::string("\x07\0\0\0\x09\0\0\0", 8), 7},
        {"negative", std::string("\xff\xff\xff\xff", 4), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrawlexHarness h;
        crawlex::hiscore = 55;
        if (c.bytes == "dir") {
            fs::create_directories(h.game_dir / "data" / "hiscore.dat");
        } else if (c.bytes != "-") {
            h.write_bytes("data/hiscore.dat", c.bytes);
        }
        crawlex::load_save_hiscore(0);
        EXPECT_EQ(crawlex::hiscore, c.score);
    }
}

TEST(BestScoreFile, WritesFourLittleEndianBytesAndReplacesTheOldFile) {
    CrawlexHarness h;
    h.write_bytes("data/hiscore.dat", std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
    crawlex::hiscore = 300;
    crawlex::load_save_hiscore(1);
    EXPECT_EQ(h.read_bytes("data/hiscore.dat"), std::string("\x2c\x01\0\0", 4));
}

TEST(BestScoreFile, NoDataFolderMeansNothingIsWritten) {
    CrawlexHarness h;
    fs::remove_all(h.game_dir / "data");
    crawlex::hiscore = 300;
    crawlex::load_save_hiscore(1);
    crawlex::load_save_3d_mode(2);
    EXPECT_FALSE(fs::exists(h.game_dir / "data"));
}

TEST(SettingsReader, ReadsDisplayCalibrationAndDepthFromTheParentsConfigFolder) {
    CrawlexHarness h;
    // Fields 1, 2, 4 to 8 and 18 have no effect on a game.
    h.write_settings({99, 99, 1, 99, 99, 99, 99, 99, -1, 1, 0, 1, 1, -1, -1, 0, 1, 99});
    const std::string before = platform::GetCurrentFolder();
    crawlex::load_settings();
    EXPECT_EQ(platform::GetCurrentFolder(), before);
    EXPECT_EQ(crawlex::windowed, 1);
    EXPECT_EQ(crawlex::g_dpth, 1);
    const std::vector<float> got = {crawlex::gp_l,  crawlex::gp_r,  crawlex::gp_u,  crawlex::gp_d,
                                    crawlex::gp1_l, crawlex::gp1_r, crawlex::gp1_u, crawlex::gp1_d};
    EXPECT_EQ(got, (std::vector<float>{-1, 1, 0, 1, 1, -1, -1, 0}));
}

TEST(SettingsReader, MissingShortOrFolderFilesKeepWhatTheyMust) {
    struct Case {
        const char* name;
        std::string bytes;  // "-": no file, "dir": a folder of that name
        int windowed, depth;
        float pad0_left, pad1_down;
    };
    const std::vector<Case> cases = {
        {"no file: full screen, 16 bits, default pads", "-", 0, 0, -1, 1},
        {"a folder of that name", "dir", 0, 0, -1, 1},
        // Missing fields read as 0.
        {"three fields", std::string("\0\0\0\0\0\0\0\0\x01\0\0\0", 12), 1, 0, 0, 0},
        {"empty file", "", 0, 0, 0, 0},
        // Depth codes no program writes count as 16 bits; nothing overflows.
        {"depth code 2", ints({0, 0, 0, 0, 0, 0, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, 2}), 0, 0, -1, 1},
        {"huge depth code", ints({0, 0, 0, 0, 0, 0, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, 0x7FFFFFFF}), 0, 0, -1, 1},
        {"negative depth code", ints({0, 0, 1, 0, 0, 0, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, -1}), 1, 0, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrawlexHarness h;
        crawlex::windowed = 0;
        crawlex::g_dpth = 0;
        crawlex::gp_l = -1;
        crawlex::gp1_d = 1;
        const fs::path file = h.root / "Config" / "settings.cfg";
        if (c.bytes == "dir") {
            fs::create_directories(file);
        } else if (c.bytes != "-") {
            h.write_bytes(file, c.bytes);
        }
        const std::string before = platform::GetCurrentFolder();
        crawlex::load_settings();
        EXPECT_EQ(platform::GetCurrentFolder(), before);
        EXPECT_EQ(crawlex::windowed, c.windowed);
        EXPECT_EQ(crawlex::g_dpth, c.depth);
        EXPECT_EQ(crawlex::gp_l, c.pad0_left);
        EXPECT_EQ(crawlex::gp1_d, c.pad1_down);
        if (c.windowed == 0) {
            crawlex::open_display();
            EXPECT_EQ(crawlex::gfx_depth, 16 + 16 * c.depth);
        }
    }
}

// Hostile things at the best-score file's name end calmly: the score they
// hold (if any) is read, and the exit write never goes through a link or into
// anything but a regular file, nor outside the game's folder.
TEST(BestScoreFile, LinksFifosDevicesAndHugeFilesEndCalmly) {
    struct Case {
        const char* name;
        int score;           // read at start-up
        bool replaced;       // the exit write replaced the name with 4 bytes
    };
    const std::vector<Case> cases = {
        {"a link to a file outside", 4711, false},
        {"a link to a device", 0, false},
        {"a FIFO", 0, false},
        {"2 GB, sparse", 300, true},
        {"a temporary file left by a kill", 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrawlexHarness h;
        const fs::path file = h.game_dir / "data" / "hiscore.dat";
        const fs::path outside = h.root / "outside.dat";
        h.write_bytes(outside, ints({4711}));
        const std::string name = c.name;
        if (name == "a link to a file outside") fs::create_symlink(outside, file);
        if (name == "a link to a device") fs::create_symlink("/dev/zero", file);
        if (name == "a FIFO") {
            ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
        }
        if (name == "2 GB, sparse") write_sparse(file, ints({300}), kTwoGigabytes);
        if (name == "a temporary file left by a kill") {
            h.write_bytes("data/hiscore.dat", ints({300}));
            h.write_bytes("data/.brindle-Kq3x9Z", ints({12}));
        }
        crawlex::load_save_hiscore(0);
        EXPECT_EQ(crawlex::hiscore, c.score);
        crawlex::hiscore = 900;
        crawlex::load_save_hiscore(1);
        EXPECT_EQ(h.read_bytes(outside), ints({4711}));
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(file)), c.replaced);
        if (c.replaced) {
            EXPECT_EQ(h.read_bytes(file), ints({900}));
        }
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(h.game_dir / "data")) names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"hiscore.dat"});
    }
}

// The fixed-size files are read up to what they hold, whatever their size.
TEST(ModeFile, HugeFilesAreReadUpToTheirTwoIntegers) {
    CrawlexHarness h;
    crawlex::draw = std::make_shared<bndraw_tag>();
    write_sparse(h.game_dir / "data" / "anaglyph3d.dat", ints({20, 3}), kTwoGigabytes);
    write_sparse(h.root / "Config" / "settings.cfg", ints({0, 0, 1, 0, 10, 10, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, 1}),
                 kTwoGigabytes);
    crawlex::load_save_3d_mode(1);
    crawlex::load_settings();
    EXPECT_EQ(crawlex::holo, 20);
    EXPECT_EQ(crawlex::mode_3d, 3);
    EXPECT_EQ(crawlex::windowed, 1);
    EXPECT_EQ(crawlex::g_dpth, 1);
    crawlex::load_save_3d_mode(2);
    EXPECT_EQ(h.read_bytes("data/anaglyph3d.dat"), ints({20, 3}));
}

// A best-score or 3D-mode file that is there but cannot be read is not
// replaced at exit by what the game started with: its content is unknown
// and may be better than this run's. (Run as an unprivileged user, so the
// file's permissions hold; it is one the game could write but not read.)
TEST(BestScoreFile, AFileThatCannotBeReadIsKept) {
    CrawlexHarness h;
    crawlex::draw = std::make_shared<bndraw_tag>();
    for (const fs::path& p : {h.root, h.game_dir, h.game_dir / "data"}) fs::permissions(p, fs::perms::all);
    const int failed = RunUnprivileged([&] {
        int bad = 0;
        h.write_bytes("data/hiscore.dat", ints({4711}));
        h.write_bytes("data/anaglyph3d.dat", ints({25, 2}));
        fs::permissions(h.game_dir / "data" / "hiscore.dat", fs::perms::owner_write);
        fs::permissions(h.game_dir / "data" / "anaglyph3d.dat", fs::perms::owner_write);
        crawlex::holo = 0;
        crawlex::mode_3d = 0;
        crawlex::load_save_3d_mode(1);
        crawlex::load_save_hiscore(0);
        if (crawlex::hiscore != 0 || crawlex::mode_3d != 0) bad |= 1;
        crawlex::hiscore = 300;  // this run's best, below the unknown old one
        crawlex::mode_3d = 1;
        crawlex::load_save_3d_mode(2);
        crawlex::load_save_hiscore(1);
        fs::permissions(h.game_dir / "data" / "hiscore.dat", fs::perms::owner_read | fs::perms::owner_write);
        fs::permissions(h.game_dir / "data" / "anaglyph3d.dat", fs::perms::owner_read | fs::perms::owner_write);
        if (h.read_bytes("data/hiscore.dat") != ints({4711})) bad |= 2;
        if (h.read_bytes("data/anaglyph3d.dat") != ints({25, 2})) bad |= 4;
        // Once the file reads again, the next run writes as usual.
        crawlex::load_save_hiscore(0);
        crawlex::hiscore = 5000;
        crawlex::load_save_hiscore(1);
        if (h.read_bytes("data/hiscore.dat") != ints({5000})) bad |= 8;
        return bad;
    });
    EXPECT_EQ(failed, 0);
}
