// Test harness shared by the tests of every program: headless test mode, a
// temporary arcade folder with the program's folder made current, files of
// little-endian integers (the settings, 3D-mode and best-score files), the
// sound log, pads that are gone again after the test, lit-pixel helpers,
// and the real frame loop of a program run one frame at a time.
//
//   ArcadeHarness a("Skyraid");          // <tmp>/Skyraid/data is there, <tmp>/Skyraid current
//   a.write_settings(ArcadeHarness::settings_fields());
//
//   // A program's own harness gives its three steps:
//   struct RockburstHarness : GameHarness {
//       explicit RockburstHarness(bool settings = false)
//           : GameHarness("Rockburst", {rockburst::configure_shell, rockburst::start_up,
//                                       rockburst::run_frame, rockburst::shut_down}, settings) {}
//   };
//   h.start(); h.start_past_splash(); h.frames(10); h.frame_with_key(kKeyEscape);
//   EXPECT_TRUE(h.run_to_exit());
//
// Every harness puts the shell's shared state and configuration back to
// their start values and detaches every pad when it is made and again when it goes, so the cases of
// one test program can run in one process.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/testing.h"
#include "shell/shell.h"
#include "support/build_paths.h"

namespace brindle_test {

namespace fs = std::filesystem;

// A temporary arcade: <root>/Config and <root>/<program>/data, with the
// program's folder current while the harness lives. The front-end, whose
// program is the arcade's own, gives an empty name: <root> is current, and
// Config/ is there unless `config` is false.
class ArcadeHarness {
public:
    explicit ArcadeHarness(const std::string& program, bool settings = false, bool config = true) {
        platform::testing::EnableTestMode();
        platform::testing::SetLimits(50000, 50000000);
        platform::testing::DetachAllPads();
        platform::testing::SetClockPerPoll(0);
        shell::reset_state();
        shell::configure({});
        std::string tmpl = (fs::temp_directory_path() / ("brindle-test-XXXXXX")).string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        root = tmpl;
        game_dir = program.empty() ? root : root / program;
        if (!program.empty()) fs::create_directories(game_dir / "data");
        if (config || settings) fs::create_directories(root / "Config");
        if (settings) write_settings(settings_fields());
        old_dir_ = fs::current_path();
        fs::current_path(game_dir);
    }
    virtual ~ArcadeHarness() {
        platform::testing::SetFrameHook(nullptr);
        platform::testing::SetPollHook(nullptr);
        platform::testing::DetachAllPads();
        platform::testing::SetClockPerPoll(0);
        // Channels and pictures of this test go before the next one starts.
        shell::reset_state();
        shell::configure({});
        std::error_code ec;
        fs::current_path(old_dir_, ec);
        // A test may have taken the data folder's rights away.
        fs::permissions(game_dir / "data", fs::perms::owner_all, ec);
        fs::remove_all(root, ec);
    }
    ArcadeHarness(const ArcadeHarness&) = delete;
    ArcadeHarness& operator=(const ArcadeHarness&) = delete;

    // The 18 fields of the front-end's settings file: window (field 3),
    // default pad calibration, 32-bit colour code.
    static std::vector<int> settings_fields(int windowed = 1) {
        return {0, 0, windowed, 0, 10, 10, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, 1, 255};
    }
    void write_settings(const std::vector<int>& fields) { write_ints(root / "Config" / "settings.cfg", fields); }

    // Files as sequences of little-endian 32-bit integers; relative paths
    // are taken from the program's folder.
    void write_ints(const fs::path& path, const std::vector<int>& values) { write_bytes(path, ints_to_bytes(values)); }
    void write_bytes(const fs::path& path, const std::string& bytes) {
        fs::create_directories(in_game(path).parent_path());
        std::ofstream out(in_game(path), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string read_bytes(const fs::path& path) const {
        std::ifstream in(in_game(path), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<int> read_ints(const fs::path& path) const {
        std::string b = read_bytes(path);
        std::vector<int> out;
        for (std::size_t i = 0; i + 4 <= b.size(); i += 4) {
            std::uint32_t u = 0;
            for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + k])) << (8 * k);
            out.push_back(static_cast<int>(u));
        }
        return out;
    }
    static std::string ints_to_bytes(const std::vector<int>& values) {
        std::string bytes;
        for (int v : values) {
            auto u = static_cast<std::uint32_t>(v);
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
        }
        return bytes;
    }
    bool exists(const fs::path& path) const { return fs::exists(in_game(path)); }

    // The sounds the build made for an asset set (e.g. "crawlex"), copied
    // into the same folder (data, or the front-end's Config) of the
    // program's. Fails the test when the build made none.
    void copy_sounds(const std::string& asset_set, const std::string& folder = "data") {
        const fs::path from = fs::path(build_dir()) / "generated" / asset_set / folder;
        int copied = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(from, ec)) {
            if (e.path().extension() != ".ogg") continue;
            fs::copy_file(e.path(), game_dir / folder / e.path().filename(), fs::copy_options::overwrite_existing);
            ++copied;
        }
        if (copied == 0) ADD_FAILURE() << "no sounds built in " << from;
    }

    // Called at the end of every presented frame with the number of frames
    // so far; and at every input poll.
    void on_frame(std::function<void(long)> hook) { platform::testing::SetFrameHook(std::move(hook)); }
    void on_poll(std::function<void(long)> hook) { platform::testing::SetPollHook(std::move(hook)); }

    fs::path root;
    fs::path game_dir;

protected:
    fs::path in_game(const fs::path& p) const { return p.is_absolute() ? p : game_dir / p; }

private:
    fs::path old_dir_;
};

// The steps of a program that a test drives: configure_shell hands the
// program's configuration to the shell (called when the harness is made, so
// shell calls of a test see the program's variant even before start-up).
struct ProgramSteps {
    std::function<void()> configure_shell;
    std::function<void()> start_up;
    std::function<void()> run_frame;
    std::function<void()> shut_down;  // ends with EndProgram
};

// A program's real frame loop, run one frame at a time.
class GameHarness : public ArcadeHarness {
public:
    GameHarness(const std::string& program, ProgramSteps steps, bool settings = false)
        : ArcadeHarness(program, settings), steps_(std::move(steps)) {
        if (steps_.configure_shell) steps_.configure_shell();
    }

    void start() { steps_.start_up(); }
    // Start-up with the logo splash cut short by a Space press in its first
    // frame; the frame hook set before stays in force afterwards.
    void start_past_splash() {
        bool tapped = false;
        platform::testing::SetFrameHook([&](long) {
            if (!tapped) platform::testing::TapKey(platform::kKeySpace);
            tapped = true;
        });
        steps_.start_up();
        platform::testing::SetFrameHook(nullptr);
    }
    void frame() { steps_.run_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) steps_.run_frame();
    }
    // One frame with a key tapped when it is presented: the keys read after
    // the present see it in this same frame. Any frame hook set before is
    // removed.
    void frame_with_key(int vk) {
        platform::testing::SetFrameHook([vk](long) { platform::testing::TapKey(vk); });
        steps_.run_frame();
        platform::testing::SetFrameHook(nullptr);
    }
    // The exit code the exit sequence is to end with: 0, or
    // platform::kExitSaveFailed where a save is meant to fail.
    int expected_exit = 0;
    // Frames until quit_flag is set (at most max_frames passes; the loop
    // body runs at least once), then the exit sequence. True when the
    // program ended through EndProgram with code expected_exit.
    bool run_to_exit(long max_frames = 20000) {
        long n = 0;
        do {
            steps_.run_frame();
        } while (shell::quit_flag == 0 && ++n < max_frames);
        if (shell::quit_flag == 0) {
            ADD_FAILURE() << "the program did not quit within " << max_frames << " frames";
            return false;
        }
        return finish();
    }
    // The exit sequence alone.
    bool finish() {
        try {
            steps_.shut_down();
        } catch (const platform::testing::ProgramEnded& e) {
            return e.code == expected_exit;
        }
        ADD_FAILURE() << "the exit sequence returned without ending the program";
        return false;
    }

private:
    ProgramSteps steps_;
};

// How many times a sound whose file name ends in `file_end` was cued since
// the sound log was last cleared.
inline int cues_of(const std::string& file_end) {
    int n = 0;
    for (const auto& e : platform::testing::SoundLog())
        if (e.what == "cue" && e.sound.size() >= file_end.size() &&
            e.sound.compare(e.sound.size() - file_end.size(), file_end.size(), file_end) == 0)
            ++n;
    return n;
}

// The sound events in order ("load", "cue", "volume", "pause", "resume",
// "stop"), of one channel or (0) of all.
inline std::vector<std::string> sound_events(int channel = 0) {
    std::vector<std::string> out;
    for (const auto& e : platform::testing::SoundLog())
        if (channel == 0 || e.channel == channel) out.push_back(e.what);
    return out;
}

// Back-buffer checks: whether any pixel of a box differs from black, and the
// bounding box of every such pixel.
inline bool lit(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (platform::testing::ReadPixel(x, y) != 0) return true;
    return false;
}
inline bool lit_around(int x, int y, int half) { return lit(x - half, y - half, x + half, y + half); }

struct Box {
    int left = 640, top = 480, right = -1, bottom = -1;
    bool empty() const { return right < left; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};
inline Box lit_box(int width = 640, int height = 480) {
    Box b;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (platform::testing::ReadPixel(x, y) != 0) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// A file the build makes, for tests that need it: fails the test (never
// skips) when it is missing.
inline fs::path built_file(const fs::path& relative_to_build) {
    const fs::path p = fs::path(build_dir()) / relative_to_build;
    if (!fs::exists(p)) ADD_FAILURE() << "missing build output " << p;
    return p;
}

}  // namespace brindle_test
