// Application services: start-up folder, message boxes, web pages, program
// end, time, and their test seams (scripted answers, a fake clock).
#include "platform/app.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

#include "platform/display.h"
#include "platform/process.h"
#include "platform/src/internal.h"
#include "platform/testing.h"

namespace platform {
namespace {

struct AppState {
    std::deque<int> confirm_answers;
    std::vector<std::string> notify_log;
    std::vector<std::string> web_log;
    std::vector<std::string> confirm_log;
    long long fake_clock = 0;
    std::vector<int> sleep_log;
    std::function<void(const std::string&)> box_hook;
};

AppState& A() {
    static AppState s;
    return s;
}

// Shows a message box; false when no message system is available. SDL shows
// it from a process of its own, with a connection of its own to the window
// system, so the program's own connection (SDL's video, which the window
// goes on with) is made first and kept: an X server that resets when its
// last client leaves would otherwise reset as the box closes, and turn away
// the window asked for in that moment.
bool ShowBox(const std::string& text, Uint32 flags, bool question, int& answer) {
    detail::EnsureSdl(SDL_INIT_VIDEO);
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "OK"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
    };
    SDL_MessageBoxData box{};
    box.flags = flags;
    box.window = detail::Window();
    box.title = AppTitle().c_str();
    box.message = text.c_str();
    box.numbuttons = question ? 2 : 1;
    box.buttons = buttons;
    int hit = -1;
    if (SDL_ShowMessageBox(&box, &hit) != 0) return false;
    answer = (hit == 1) ? 1 : 0;
    return true;
}

// The full path of a program found on PATH, or empty.
std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t i = 0;
    while (i <= dirs.size()) {
        std::size_t j = dirs.find(':', i);
        if (j == std::string::npos) j = dirs.size();
        std::string dir = dirs.substr(i, j - i);
        i = j + 1;
        if (dir.empty()) continue;
        std::string full = dir + "/" + name;
        if (access(full.c_str(), X_OK) == 0) return full;
    }
    return {};
}

}  // namespace

namespace detail {
void ResetApp() { A() = AppState{}; }
}  // namespace detail

void InitPlatform(int /*argc*/, char** /*argv*/) {
    // Tests set up the folder they want themselves.
    if (!detail::TestMode()) {
        const std::string& exe = ProgramFilePath();
        std::size_t slash = exe.rfind('/');
        if (slash != std::string::npos) {
            std::string folder = slash == 0 ? "/" : exe.substr(0, slash);
            if (chdir(folder.c_str()) != 0) std::perror("brindle: cannot enter the program's folder");
        }
    }
    if (!detail::TestMode()) detail::InstallCloseSignals();
    detail::EnsureSdl(SDL_INIT_EVENTS);
}

void TSystemDriver::Notify(const std::string& text, int serious) {
    if (detail::TestMode()) {
        A().notify_log.push_back(text);
        if (A().box_hook) A().box_hook(text);
        return;
    }
    int answer = 0;
    Uint32 flags = serious ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
    if (!ShowBox(text, flags, false, answer)) std::fprintf(stderr, "%s: %s\n", AppTitle().c_str(), text.c_str());
}

int TSystemDriver::Confirm(const std::string& text, int serious) {
    if (detail::TestMode()) {
        A().confirm_log.push_back(text);
        if (A().box_hook) A().box_hook(text);
        if (A().confirm_answers.empty()) return 1;
        int a = A().confirm_answers.front();
        A().confirm_answers.pop_front();
        return a ? 1 : 0;
    }
    int answer = 1;
    Uint32 flags = serious ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
    if (!ShowBox(text, flags, true, answer)) {
        // No message system: say so and take the box's default, OK.
        std::fprintf(stderr, "%s: %s [OK]\n", AppTitle().c_str(), text.c_str());
        answer = 1;
    }
    return answer;
}

// Hands the address to the desktop's opener as one argument, without a shell;
// a middle process exits at once so the opener needs no reaping.
void OpenWebPage(const std::string& address) {
    if (detail::TestMode()) {
        A().web_log.push_back(address);
        return;
    }
    if (address.empty()) return;
    std::string opener = FindOnPath("xdg-open");
    if (opener.empty()) {
        std::fprintf(stderr, "brindle: no xdg-open to show %s\n", address.c_str());
        return;
    }
    std::vector<char> prog(opener.begin(), opener.end());
    prog.push_back('\0');
    std::vector<char> arg(address.begin(), address.end());
    arg.push_back('\0');
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t middle = fork();
    if (middle < 0) return;
    if (middle == 0) {
        setsid();
        if (fork() == 0) {
            // The opener starts as any program does: SIGPIPE, which this one
            // ignores, at its default.
            std::signal(SIGPIPE, SIG_DFL);
            int null = open("/dev/null", O_RDWR);
            if (null >= 0) {
                dup2(null, 0);
                dup2(null, 1);
                dup2(null, 2);
            }
            execv(prog.data(), argv);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
}

void EndProgram(int code) {
    detail::ForgetSaveOnLostDisplay();
    EndAllChildProcesses();
    if (detail::TestMode()) throw testing::ProgramEnded{code};
    detail::ShutDownAudio();
    std::fflush(nullptr);
    std::exit(code);
}

void SleepMillis(int ms) {
    if (detail::TestMode()) {
        A().sleep_log.push_back(ms);
        if (ms > 0) A().fake_clock += ms;
        return;
    }
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Milliseconds since the system started, wrapping like a 32-bit tick count.
int MillisecondClock() {
    long long ms;
    if (detail::TestMode()) {
        ms = A().fake_clock;
    } else {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        ms = static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    }
    return static_cast<int>(static_cast<unsigned>(ms & 0xFFFFFFFFLL));
}

const std::string& ProgramFilePath() {
    static const std::string path = [] {
        std::vector<char> buf(PATH_MAX + 1);
        ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
        return n > 0 ? std::string(buf.data(), static_cast<std::size_t>(n)) : std::string();
    }();
    return path;
}

namespace testing {

void ScriptConfirmAnswers(std::vector<int> answers) { A().confirm_answers.assign(answers.begin(), answers.end()); }
const std::vector<std::string>& NotifyLog() { return A().notify_log; }
void SetMessageBoxHook(std::function<void(const std::string&)> hook) { A().box_hook = std::move(hook); }
const std::vector<std::string>& WebPageLog() { return A().web_log; }
const std::vector<std::string>& ConfirmLog() { return A().confirm_log; }
void AdvanceClock(int ms) { A().fake_clock += ms; }
const std::vector<int>& SleepLog() { return A().sleep_log; }

}  // namespace testing
}  // namespace platform
