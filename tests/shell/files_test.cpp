// The shell's files: the 3D-mode file (Crawlex: eye offset, then mode; the
// other games: the mode alone), the best-score file wherever a game keeps its
// best score, and the front-end's settings file read from the parent folder.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../run_unprivileged.h"
#include "platform/file.h"
#include "shell/bndraw.h"
#include "shell/shell.h"
#include "support/harness.h"
#include "variants.h"

namespace fs = std::filesystem;
using shell::bndraw_tag;
using Harness = brindle_test::ArcadeHarness;

namespace {

struct Eyes {
    int l[3];
    int r[3];
};

std::string ints(const std::vector<int>& values) { return Harness::ints_to_bytes(values); }

// A file of `size` bytes, sparse, that starts with `head`.
void write_sparse(const fs::path& path, const std::string& head, std::uintmax_t size) {
    std::ofstream(path, std::ios::binary) << head;
    fs::resize_file(path, size);
}

constexpr std::uintmax_t kTwoGigabytes = std::uintmax_t{2} << 30;

Eyes eyes() {
    const bndraw_tag& d = *shell::draw;
    return {{d.leye_r, d.leye_g, d.leye_b}, {d.reye_r, d.reye_g, d.reye_b}};
}

}  // namespace

TEST(ModeFile, CrawlexReadsEyeOffsetThenModeAndAppliesItsColours) {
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
        Harness h("Game");
        shell::configure(variants::crawlex());
        shell::draw = std::make_shared<bndraw_tag>();
        shell::holo = 0;
        shell::mode_3d = 0;
        // The file is found whatever the case of its folder's name.
        if (c.bytes != "-") h.write_bytes("data/anaglyph3d.dat", c.bytes);
        shell::load_save_3d_mode(1);
        EXPECT_EQ(shell::holo, c.holo);
        EXPECT_EQ(shell::mode_3d, c.mode);
        const Eyes e = eyes();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(e.l[i], c.colours.l[i]) << "left " << i;
            EXPECT_EQ(e.r[i], c.colours.r[i]) << "right " << i;
        }
    }
}

TEST(ModeFile, AFolderOfThatNameLeavesTheValuesAndWritingIsSkipped) {
    Harness h("Game");
    shell::configure(variants::crawlex());
    shell::draw = std::make_shared<bndraw_tag>();
    fs::create_directories(h.game_dir / "data" / "anaglyph3d.dat");
    shell::holo = 25;
    shell::mode_3d = 2;
    shell::load_save_3d_mode(1);
    EXPECT_EQ(shell::holo, 25);
    EXPECT_EQ(shell::mode_3d, 2);
    shell::load_save_3d_mode(2);
    EXPECT_TRUE(fs::is_directory(h.game_dir / "data" / "anaglyph3d.dat"));
}

// Crawlex writes 8 bytes (eye offset, mode), Rockburst and Skyraid 4 (the
// mode); each reads back what it wrote, and a Crawlex file read by the
// others gives its first integer as the mode.
TEST(ModeFile, EachGameWritesItsOwnLayoutAndReadsItBack) {
    for (const variants::Variant& v : variants::games()) {
        SCOPED_TRACE(v.name);
        Harness h("Game");
        variants::use(v);
        shell::draw = std::make_shared<bndraw_tag>();
        shell::holo = 35;
        shell::mode_3d = 4;
        shell::load_save_3d_mode(2);
        const bool crawlex = v.program == variants::Program::Crawlex;
        EXPECT_EQ(h.read_bytes("data/anaglyph3d.dat"),
                  crawlex ? std::string("\x23\0\0\0\x04\0\0\0", 8) : std::string("\x04\0\0\0", 4));
        shell::holo = 0;
        shell::mode_3d = 0;
        shell::load_save_3d_mode(1);
        EXPECT_EQ(shell::holo, crawlex ? 35 : 0);
        EXPECT_EQ(shell::mode_3d, 4);
        EXPECT_EQ(shell::draw->leye_b, 140);

        h.write_bytes("data/anaglyph3d.dat", std::string("\x02\0\0\0\x03\0\0\0", 8));
        shell::holo = 7;
        shell::load_save_3d_mode(1);
        EXPECT_EQ(shell::holo, crawlex ? 2 : 7);
        EXPECT_EQ(shell::mode_3d, crawlex ? 3 : 2);
    }
}

TEST(ModeFile, ModeZeroKeepsTheColoursOfTheModeBefore) {
    Harness h("Game");
    shell::draw = std::make_shared<bndraw_tag>();
    shell::mode_3d = 3;
    shell::load_save_3d_mode(0);
    shell::mode_3d = 0;
    shell::load_save_3d_mode(0);
    EXPECT_EQ(shell::draw->leye_g, 80);
    EXPECT_EQ(shell::draw->reye_r, 140);
}

// Crawlex keeps its best score in `hiscore`, Rockburst and Skyraid in their
// player's best_sc; the file is the same.
TEST(BestScoreFile, ReadsOneIntegerWhereTheGameKeepsItAndMissingOrOddFilesGiveZero) {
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
    for (const variants::Variant& v : variants::games()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(v.name) + ": " + c.name);
            Harness h("Game");
            variants::use(v);
            shell::hiscore = 55;
            variants::doubles.best_sc = 55;
            if (c.bytes == "dir") {
                fs::create_directories(h.game_dir / "data" / "hiscore.dat");
            } else if (c.bytes != "-") {
                h.write_bytes("data/hiscore.dat", c.bytes);
            }
            shell::load_save_hiscore(0);
            EXPECT_EQ(variants::best_score(v), c.score);
            // The other place is left alone.
            EXPECT_EQ(v.program == variants::Program::Crawlex ? variants::doubles.best_sc : shell::hiscore, 55);
        }
    }
}

TEST(BestScoreFile, WritesFourLittleEndianBytesAndReplacesTheOldFile) {
    for (const variants::Variant& v : variants::games()) {
        SCOPED_TRACE(v.name);
        Harness h("Game");
        variants::use(v);
        h.write_bytes("data/hiscore.dat", std::string("\x07\0\0\0\x09\0\0\0", 8));
        shell::hiscore = 1;
        variants::doubles.best_sc = 1;
        variants::best_score(v) = 300;
        shell::load_save_hiscore(1);
        EXPECT_EQ(h.read_bytes("data/hiscore.dat"), std::string("\x2c\x01\0\0", 4));
    }
}

// The exit never lowers the score the file holds now: another copy of the
// same game may have ended meanwhile with a better one. An equal or lower
// one is replaced as at every exit.
TEST(BestScoreFile, TheExitNeverLowersAHigherScoreWrittenMeanwhile) {
    struct Case {
        const char* name;
        std::string at_exit;  // the file when the game exits; "-": none
        int best;             // the game's best score then
        std::string after;
    };
    const std::vector<Case> cases = {
        {"a higher score written meanwhile", ints({1000}), 7, ints({1000})},
        {"the same score", ints({7}), 7, ints({7})},
        {"a lower score", ints({7}), 1000, ints({1000})},
        {"one point lower", ints({999}), 1000, ints({1000})},
        {"one point higher", ints({1001}), 1000, ints({1001})},
        {"negative on disk", ints({-1}), 0, ints({0})},
        {"cut short, lower", std::string("\x07\x01", 2), 300, ints({300})},
        {"cut short, the same", std::string("\x2c\x01", 2), 300, ints({300})},  // rewritten whole
        {"removed meanwhile", "-", 7, ints({7})},
    };
    for (const variants::Variant& v : variants::games()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(v.name) + ": " + c.name);
            Harness h("Game");
            variants::use(v);
            h.write_bytes("data/hiscore.dat", ints({7}));
            shell::load_save_hiscore(0);  // the game starts with 7
            if (c.at_exit == "-") {
                fs::remove(h.game_dir / "data" / "hiscore.dat");
            } else {
                h.write_bytes("data/hiscore.dat", c.at_exit);
            }
            variants::best_score(v) = c.best;
            shell::load_save_hiscore(1);
            EXPECT_EQ(h.read_bytes("data/hiscore.dat"), c.after);
        }
    }
}

TEST(BestScoreFile, NoDataFolderMeansNothingIsWritten) {
    Harness h("Game");
    fs::remove_all(h.game_dir / "data");
    shell::hiscore = 300;
    shell::load_save_hiscore(1);
    shell::load_save_3d_mode(2);
    EXPECT_FALSE(fs::exists(h.game_dir / "data"));
}

TEST(SettingsReader, ReadsDisplayCalibrationAndDepthFromTheParentsConfigFolder) {
    Harness h("Game");
    // Fields 1, 2, 4 to 8 and 18 have no effect on a game.
    h.write_settings({99, 99, 1, 99, 99, 99, 99, 99, -1, 1, 0, 1, 1, -1, -1, 0, 1, 99});
    const std::string before = platform::GetCurrentFolder();
    shell::load_settings();
    EXPECT_EQ(platform::GetCurrentFolder(), before);
    EXPECT_EQ(shell::windowed, 1);
    EXPECT_EQ(shell::g_dpth, 1);
    const std::vector<float> got = {shell::gp_l,  shell::gp_r,  shell::gp_u,  shell::gp_d,
                                    shell::gp1_l, shell::gp1_r, shell::gp1_u, shell::gp1_d};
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
        // A file cut short keeps what it does not hold: a pad calibration of
        // 0 would read an absent pad as a held direction.
        {"three fields", std::string("\0\0\0\0\0\0\0\0\x01\0\0\0", 12), 1, 0, -1, 1},
        {"empty file", "", 0, 0, -1, 1},
        {"cut inside the pad fields", ints({0, 0, 1, 0, 10, 10, 0, 0, -3, 3}), 1, 0, -3, 1},
        // Depth codes no program writes count as 16 bits; nothing overflows.
        {"depth code 2", ints({0, 0, 0, 0, 0, 0, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, 2}), 0, 0, -1, 1},
        {"huge depth code", ints({0, 0, 0, 0, 0, 0, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, 0x7FFFFFFF}), 0, 0, -1, 1},
        {"negative depth code", ints({0, 0, 1, 0, 0, 0, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, -1}), 1, 0, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h("Game");
        shell::windowed = 0;
        shell::g_dpth = 0;
        shell::gp_l = -1;
        shell::gp1_d = 1;
        const fs::path file = h.root / "Config" / "settings.cfg";
        if (c.bytes == "dir") {
            fs::create_directories(file);
        } else if (c.bytes != "-") {
            h.write_bytes(file, c.bytes);
        }
        const std::string before = platform::GetCurrentFolder();
        shell::load_settings();
        EXPECT_EQ(platform::GetCurrentFolder(), before);
        EXPECT_EQ(shell::windowed, c.windowed);
        EXPECT_EQ(shell::g_dpth, c.depth);
        EXPECT_EQ(shell::gp_l, c.pad0_left);
        EXPECT_EQ(shell::gp1_d, c.pad1_down);
        if (c.windowed == 0) {
            shell::open_display();
            EXPECT_EQ(shell::gfx_depth, 16 + 16 * c.depth);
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
        Harness h("Game");
        shell::configure(variants::crawlex());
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
        shell::load_save_hiscore(0);
        EXPECT_EQ(shell::hiscore, c.score);
        shell::hiscore = 900;
        shell::load_save_hiscore(1);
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
    Harness h("Game");
    shell::configure(variants::crawlex());
    shell::draw = std::make_shared<bndraw_tag>();
    write_sparse(h.game_dir / "data" / "anaglyph3d.dat", ints({20, 3}), kTwoGigabytes);
    write_sparse(h.root / "Config" / "settings.cfg", ints({0, 0, 1, 0, 10, 10, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, 1}),
                 kTwoGigabytes);
    shell::load_save_3d_mode(1);
    shell::load_settings();
    EXPECT_EQ(shell::holo, 20);
    EXPECT_EQ(shell::mode_3d, 3);
    EXPECT_EQ(shell::windowed, 1);
    EXPECT_EQ(shell::g_dpth, 1);
    shell::load_save_3d_mode(2);
    EXPECT_EQ(h.read_bytes("data/anaglyph3d.dat"), ints({20, 3}));
}

// A best-score or 3D-mode file that is there but cannot be read is not
// replaced at exit by what the game started with: its content is unknown
// and may be better than this run's. That is told once this run has a
// score or another mode to lose. (Run as an unprivileged user, so the
// file's permissions hold; it is one the game could write but not read.)
TEST(BestScoreFile, AFileThatCannotBeReadIsKept) {
    Harness h("Game");
    shell::configure(variants::crawlex());
    shell::draw = std::make_shared<bndraw_tag>();
    for (const fs::path& p : {h.root, h.game_dir, h.game_dir / "data"}) fs::permissions(p, fs::perms::all);
    const int failed = RunUnprivileged([&] {
        int bad = 0;
        h.write_bytes("data/hiscore.dat", ints({4711}));
        h.write_bytes("data/anaglyph3d.dat", ints({25, 2}));
        fs::permissions(h.game_dir / "data" / "hiscore.dat", fs::perms::owner_write);
        fs::permissions(h.game_dir / "data" / "anaglyph3d.dat", fs::perms::owner_write);
        shell::holo = 0;
        shell::mode_3d = 0;
        shell::load_save_3d_mode(1);
        shell::load_save_hiscore(0);
        if (shell::hiscore != 0 || shell::mode_3d != 0) bad |= 1;
        // Nothing in this run to lose: kept, and nothing said.
        ::testing::internal::CaptureStderr();
        shell::load_save_3d_mode(2);
        shell::load_save_hiscore(1);
        if (!::testing::internal::GetCapturedStderr().empty()) bad |= 16;
        shell::hiscore = 300;  // this run's best, below the unknown old one
        shell::mode_3d = 1;
        ::testing::internal::CaptureStderr();
        shell::load_save_3d_mode(2);
        shell::load_save_hiscore(1);
        // Kept all the same, and said so: this run's values are lost.
        const std::string kept = " was not saved: it could not be read at start-up, so it is kept as it was\n";
        if (::testing::internal::GetCapturedStderr() !=
            "brindle: Game/data/anaglyph3d.dat" + kept + "brindle: Game/data/hiscore.dat" + kept) {
            bad |= 32;
        }
        fs::permissions(h.game_dir / "data" / "hiscore.dat", fs::perms::owner_read | fs::perms::owner_write);
        fs::permissions(h.game_dir / "data" / "anaglyph3d.dat", fs::perms::owner_read | fs::perms::owner_write);
        if (h.read_bytes("data/hiscore.dat") != ints({4711})) bad |= 2;
        if (h.read_bytes("data/anaglyph3d.dat") != ints({25, 2})) bad |= 4;
        // Once the file reads again, the next run writes as usual.
        shell::load_save_hiscore(0);
        shell::hiscore = 5000;
        shell::load_save_hiscore(1);
        if (h.read_bytes("data/hiscore.dat") != ints({5000})) bad |= 8;
        return bad;
    });
    EXPECT_EQ(failed, 0);
}
