// A stand-in game for the front-end's tests. It does what the front-end
// relies on a game to do, and records what it was given:
//   data/run.log       one line per fact: "args N", each argument, "cwd PATH",
//                      "stdin/stdout/stderr TARGET", "settings ..." (the 18
//                      integers of ../Config/settings.cfg, or "missing")
//   data/plan.txt      optional: "SCORE MILLISECONDS"; the score to write
//                      (default 0) and how long to run (default 100; -1 runs
//                      until it is ended)
//   data/hiscore.dat   the score, written at exit as 4 bytes little-endian
// A SIGTERM ends it at once, logging "terminated" (no score is written).
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

volatile sig_atomic_t g_terminated = 0;

void on_term(int) { g_terminated = 1; }

std::string fd_target(int fd) {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    return ec ? "closed" : p.string();
}

}  // namespace

int main(int argc, char** argv) {
    struct sigaction sa {};
    sa.sa_handler = on_term;
    sigaction(SIGTERM, &sa, nullptr);

    std::ofstream log("data/run.log", std::ios::app);
    log << "args " << argc - 1 << "\n";
    for (int i = 1; i < argc; ++i) log << argv[i] << "\n";
    log << "cwd " << std::filesystem::current_path().string() << "\n";
    log << "stdin " << fd_target(0) << "\nstdout " << fd_target(1) << "\nstderr " << fd_target(2) << "\n";

    log << "settings";
    std::ifstream settings("../Config/settings.cfg", std::ios::binary);
    if (!settings) log << " missing";
    for (int i = 0; settings && i < 18; ++i) {
        unsigned char b[4] = {};
        if (!settings.read(reinterpret_cast<char*>(b), 4)) break;
        std::uint32_t u = b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
        log << " " << static_cast<std::int32_t>(u);
    }
    log << "\n" << std::flush;

    long score = 0, run_ms = 100;
    std::ifstream plan("data/plan.txt");
    if (plan) plan >> score >> run_ms;

    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(run_ms < 0 ? 0 : run_ms);
    while (!g_terminated && (run_ms < 0 || std::chrono::steady_clock::now() < end))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (g_terminated) {
        log << "terminated\n";
        return 0;
    }

    std::ofstream out("data/hiscore.dat", std::ios::binary | std::ios::trunc);
    auto u = static_cast<std::uint32_t>(score);
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((u >> (8 * i)) & 0xff));
    log << "exit\n";
    return 0;
}
