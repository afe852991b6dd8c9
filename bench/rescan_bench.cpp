// What a rescan of the game folders costs the front-end's frame thread, for
// an arcade of generated games (200 and 2000 by default): the first scan,
// which decodes every screenshot, and a rescan in which nothing changed on
// disk, as after Update, a return from a game, a Reset or the initials
// entry. Each game folder holds an info.dat, a 200x150 screenshot of its own
// and, in every other game, a best score with initials; a few folders are no
// game. The files are fresh in the page cache, so the figures are the
// front-end's own work, not the disk's.
//
// Each round runs in a new process, as the front-end starts: it scans once
// and then rescans `rescans` times. Prints the median and the longest of
// each figure over the rounds, in wall-clock milliseconds, with the load
// average before and after.
//
//   rescan_bench [rounds] [rescans] [games ...]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "frontend/directory.h"
#include "frontend/globals.h"
#include "platform/file.h"
#include "platform/src/png_codec.h"

namespace fs = std::filesystem;

namespace {

std::string load_average() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string int_bytes(int v) {
    const auto u = static_cast<std::uint32_t>(v);
    std::string b;
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    return b;
}

// A screenshot of its own for game `k`: shaded bands, a grid of blocks and a
// sprinkle of noise, so that it packs about as well as a real one (20 to 40
// KB) and no two games share a picture.
std::vector<std::uint32_t> picture(int k) {
    constexpr int w = 200, h = 150;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    std::uint32_t seed = 2166136261u ^ static_cast<std::uint32_t>(k);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = static_cast<int>(seed >> 29);
            int r = (x + k * 7) % 256, g = (y * 3 + k * 13) % 256, b = ((x ^ y) + k) % 256;
            if (((x / 20) + (y / 15) + k) % 3 == 0) r = g = b = 0;  // masked blocks
            r = std::min(255, r + noise);
            g = std::min(255, g + (noise >> 1));
            px[static_cast<std::size_t>(y) * w + x] =
                static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
        }
    }
    return px;
}

// Makes the arcade; gives the bytes of its screenshots.
std::uintmax_t make_arcade(const fs::path& root, int games) {
    std::uintmax_t shot_bytes = 0;
    fs::create_directories(root / "Config");
    for (int k = 0; k < games; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "Game%05d", k);
        const fs::path data = root / name / "data";
        fs::create_directories(data);
        write_file(data / "info.dat", std::string("Game ") + std::to_string(k) + "\r\ngames/" + name + ".html\r\n" +
                                          name + "\r\n");
        const std::vector<std::uint32_t> px = picture(k);
        platform::detail::WritePng((data / "screenshot.png").string(), px.data(), 200, 150);
        shot_bytes += fs::file_size(data / "screenshot.png");
        if (k % 2 == 0) {
            write_file(data / "hiscore.dat", int_bytes(1000 + k));
            write_file(data / "initials.dat", "ABC\r\nscore " + std::to_string(1000 + k) + "\r\n");
        }
        // Now and then a folder that is no game: its screenshot is missing.
        if (k % 50 == 0) {
            std::snprintf(name, sizeof name, "Spare%05d", k);
            fs::create_directories(root / name / "data");
            write_file(root / name / "data" / "info.dat", "Spare\r\n\r\n\r\n");
        }
    }
    return shot_bytes;
}

double ms_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

double longest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }

// One round in a new process, as a front-end starts: the first scan, then
// `rescans` rescans. Gives false when the child failed.
bool run_round(const fs::path& root, int rescans, double& first, std::vector<double>& again, int& found) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(fds[0]);
        frontend::reset_globals();
        platform::SetCurrentFolder(root.string());
        std::vector<double> times;
        auto t0 = std::chrono::steady_clock::now();
        frontend::load_games();
        times.push_back(ms_since(t0));
        for (int r = 0; r < rescans; ++r) {
            t0 = std::chrono::steady_clock::now();
            frontend::load_games();
            times.push_back(ms_since(t0));
        }
        times.push_back(frontend::game_count);
        const auto bytes = static_cast<ssize_t>(times.size() * sizeof(double));
        _exit(write(fds[1], times.data(), static_cast<std::size_t>(bytes)) == bytes ? 0 : 1);
    }
    close(fds[1]);
    std::vector<double> times(static_cast<std::size_t>(rescans) + 2);
    const auto want = static_cast<ssize_t>(times.size() * sizeof(double));
    ssize_t got = 0;
    while (got < want) {
        const ssize_t n = read(fds[0], reinterpret_cast<char*>(times.data()) + got, static_cast<std::size_t>(want - got));
        if (n <= 0) break;
        got += n;
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got != want || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    first = times.front();
    again.insert(again.end(), times.begin() + 1, times.end() - 1);
    found = static_cast<int>(times.back());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int rescans = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i) sizes.push_back(std::max(1, std::atoi(argv[i])));
    if (sizes.empty()) sizes = {200, 2000};

    const fs::path base = fs::temp_directory_path() / ("rescan-bench-" + std::to_string(::getpid()));
    std::printf("load average before: %s\n", load_average().c_str());
    std::printf("%8s %8s %10s %24s %30s\n", "games", "found", "KB/shot", "first scan ms (med/max)",
                "unchanged rescan ms (med/max)");
    for (int games : sizes) {
        const fs::path root = base / std::to_string(games);
        const std::uintmax_t shot_bytes = make_arcade(root, games);
        std::vector<double> first, again;
        int found = 0;
        for (int round = 0; round < rounds; ++round) {
            double f = 0;
            if (!run_round(root, rescans, f, again, found)) {
                std::fprintf(stderr, "round %d of %d games failed\n", round + 1, games);
                fs::remove_all(base);
                return 1;
            }
            first.push_back(f);
        }
        fs::remove_all(root);
        std::printf("%8d %8d %10.1f %14.1f /%8.1f %20.1f /%8.1f\n", games, found,
                    static_cast<double>(shot_bytes) / games / 1024, median(first), longest(first), median(again),
                    longest(again));
    }
    fs::remove_all(base);
    std::printf("load average after:  %s\n", load_average().c_str());
    return 0;
}
