// Test fixture for front-end tests: headless test mode, a temporary arcade
// folder (Config/ made unless asked not to) as the current folder, and the
// real frame loop run one frame at a time.
//
//   FrontendHarness h;                 // <tmp> is the current folder
//   h.write_settings(FrontendHarness::default_fields());  // optional
//   h.copy_sounds();                   // the Config sounds the build made
//   h.on_frame([&](long f) { ... });   // runs at every PresentFrame
//   h.start();                         // start-up, splash and zoom included
//   h.start_quick();                   // or with splash and zoom cut short
//   h.frames(10);                      // ten passes of the frame loop
//   h.frame_with_key(27);              // one pass, Escape pressed before it
//   EXPECT_TRUE(h.run_to_exit());      // frames until the loop ends, then the exit
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "frontend/app.h"
#include "frontend/globals.h"
#include "platform/pad.h"
#include "platform/testing.h"

class FrontendHarness {
public:
    explicit FrontendHarness(bool config = true) {
        namespace pt = platform::testing;
        pt::EnableTestMode();
        pt::SetLimits(50000, 50000000);
        pt::ScriptConfirmAnswers({});
        pt::ClearSoundLog();
        std::string tmpl = (std::filesystem::temp_directory_path() / "frontend-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        root = tmpl;
        if (config) std::filesystem::create_directories(root / "Config");
        frontend::reset_globals();
        old_dir_ = std::filesystem::current_path();
        std::filesystem::current_path(root);
    }
    ~FrontendHarness() {
        // Pads a failed test left attached would drive the next one.
        while (platform::CountGamePads() > 0) platform::testing::DetachPad(0);
        platform::testing::SetFrameHook(nullptr);
        platform::testing::SetPollHook(nullptr);
        std::error_code ec;
        std::filesystem::current_path(old_dir_, ec);
        std::filesystem::remove_all(root, ec);
    }
    FrontendHarness(const FrontendHarness&) = delete;
    FrontendHarness& operator=(const FrontendHarness&) = delete;

    // The 18 integers of a new settings file.
    static std::vector<int> default_fields() { return {0, 0, 1, 0, 10, 10, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, 1, 255}; }
    void write_settings(const std::vector<int>& fields) { write_ints("Config/settings.cfg", fields); }
    std::vector<int> read_settings() const { return read_ints("Config/settings.cfg"); }

    // Files as little-endian 32-bit integers or bytes, relative to the arcade.
    void write_ints(const std::filesystem::path& path, const std::vector<int>& values) {
        std::string bytes;
        for (int v : values) {
            auto u = static_cast<std::uint32_t>(v);
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
        }
        write_bytes(path, bytes);
    }
    void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(in_arcade(path).parent_path());
        std::ofstream out(in_arcade(path), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string read_bytes(const std::filesystem::path& path) const {
        std::ifstream in(in_arcade(path), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<int> read_ints(const std::filesystem::path& path) const {
        std::string b = read_bytes(path);
        std::vector<int> out;
        for (std::size_t i = 0; i + 4 <= b.size(); i += 4) {
            std::uint32_t u = 0;
            for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + k])) << (8 * k);
            out.push_back(static_cast<int>(u));
        }
        return out;
    }
    bool exists(const std::filesystem::path& path) const { return std::filesystem::exists(in_arcade(path)); }

    // The front-end's Config sounds as the build made them.
    void copy_sounds() {
        namespace fs = std::filesystem;
        const fs::path from = fs::path(BRINDLE_BINARY_DIR) / "generated" / "frontend" / "Config";
        for (const auto& e : fs::directory_iterator(from))
            if (e.path().extension() == ".ogg") fs::copy_file(e.path(), root / "Config" / e.path().filename(), fs::copy_options::overwrite_existing);
    }
    // A PNG the build made, as a custom picture or a screenshot.
    static std::filesystem::path generated(const std::string& relative) {
        return std::filesystem::path(BRINDLE_BINARY_DIR) / "generated" / relative;
    }

    // How many times a sound whose path ends in `file_end` was cued.
    static int cues_of(const std::string& file_end) {
        int n = 0;
        for (const auto& e : platform::testing::SoundLog())
            if (e.what == "cue" && e.sound.size() >= file_end.size() &&
                e.sound.compare(e.sound.size() - file_end.size(), file_end.size(), file_end) == 0)
                ++n;
        return n;
    }

    void on_frame(std::function<void(long)> hook) { platform::testing::SetFrameHook(std::move(hook)); }

    void start() { frontend::start_up(); }
    // Start-up with the logo splash and the console zoom each cut short by a
    // click in their first frame; the frame hook set before stays afterwards.
    void start_quick() {
        platform::testing::SetFrameHook([](long) { platform::testing::ClickMouse(1); });
        frontend::start_up();
        platform::testing::SetFrameHook(nullptr);
    }
    void frame() { frontend::run_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frontend::run_frame();
    }
    // One frame with a key tapped just before it.
    void frame_with_key(int vk) {
        platform::testing::TapKey(vk);
        frontend::run_frame();
    }
    // Frames until the loop would end (at most max_frames), then the exit
    // sequence. True when the program ended through EndProgram with code 0.
    bool run_to_exit(long max_frames = 20000) {
        long n = 0;
        do {
            frontend::run_frame();
        } while (frontend::quit_flag == 0 && frontend::close_requested == 0 && ++n < max_frames);
        if (frontend::quit_flag == 0 && frontend::close_requested == 0) {
            ADD_FAILURE() << "the front-end did not end within " << max_frames << " frames";
            return false;
        }
        return finish();
    }
    // The exit sequence alone.
    bool finish() {
        try {
            frontend::shut_down();
        } catch (const platform::testing::ProgramEnded& e) {
            return e.code == 0;
        }
    }

    std::filesystem::path root;

private:
    std::filesystem::path in_arcade(const std::filesystem::path& p) const { return p.is_absolute() ? p : root / p; }
    std::filesystem::path old_dir_;
};
