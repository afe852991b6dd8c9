// The end of the desktop session under a running program: the signals that
// ask it to close (a logout, a shutdown, a terminal closed) and a window
// system that goes away (the X server ends or is restarted).
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/process.h"
#include "platform/src/internal.h"
#include "platform/testing.h"

namespace platform {
namespace {

// Written by the signal handler, so lock-free atomics only.
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> pending_signal{0};  // a close signal not yet taken as a request
std::atomic<bool> signalled{false};  // a close signal came
std::atomic<bool> display_lost{false};
static_assert(std::atomic<pid_t>::is_always_lock_free);
std::atomic<pid_t> program_pid{0};  // set with the handlers

struct Session {
    std::function<void()> save_on_loss;
    std::string display_name;
    pid_t program = 0;  // the program's own process; a fork of it is not
    bool ending = false;
    bool handlers = false;  // InstallCloseSignals ran
};

Session& S() {
    static Session s;
    return s;
}

extern "C" void OnCloseSignal(int sig) {
    // A fork of the program (a message box's own process) ends at once: the
    // program, waiting for its box, goes on to its close. A logout or a
    // closed terminal signals both.
    const pid_t program = program_pid.load();
    if (program != 0 && getpid() != program) _exit(128 + sig);
    signalled.store(true);
    pending_signal.store(sig);
}

// Xlib calls this once the connection is lost (the server went away, or a
// read or write on it failed). Returning would let Xlib end the program
// through exit(), whose destructors would go back to the dead connection.
extern "C" int OnWindowSystemLost(void* /*display*/) { detail::WindowSystemLost(); }

using IOErrorHandler = int (*)(void*);
using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler);

// libX11's own setter, from the copy SDL's X11 driver uses (the same library
// once loaded, so one handler serves every connection of the process); null
// where there is no libX11.
SetIOErrorHandler XlibSetter() {
    static const SetIOErrorHandler setter = [] {
        void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
        return lib ? reinterpret_cast<SetIOErrorHandler>(dlsym(lib, "XSetIOErrorHandler")) : nullptr;
    }();
    return setter;
}

}  // namespace

namespace detail {

void InstallCloseSignals() {
    S().program = getpid();
    program_pid.store(S().program);
    struct sigaction close{};
    close.sa_handler = OnCloseSignal;
    close.sa_flags = SA_RESTART;
    sigfillset(&close.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &close, nullptr);
    S().handlers = true;
    // A write to a connection the window system closed fails with EPIPE, and
    // Xlib takes that as the loss, instead of the program being killed
    // before it saves. Child programs start with every signal at its default.
    std::signal(SIGPIPE, SIG_IGN);
}

void WatchWindowSystem() {
    if (TestMode()) return;
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return;
    if (SetIOErrorHandler set = XlibSetter()) {
        if (S().display_name.empty()) S().display_name = name;
        set(OnWindowSystemLost);
    }
}

bool TakeCloseSignal() {
    if (pending_signal.load() == 0) return false;
    pending_signal.store(0);
    return true;
}

void WindowSystemLost() {
    // A message box's own process (SDL forks one) has nothing to save.
    if (!TestMode() && S().program != 0 && getpid() != S().program) _exit(kExitNoDisplay);
    Session& s = S();
    if (s.ending && !TestMode()) _exit(kExitNoDisplay);  // lost again while ending
    s.ending = true;
    display_lost.store(true);
    std::fprintf(stderr, "%s: the window system on display %s went away\n", AppTitle().c_str(),
                 s.display_name.empty() ? "(unknown)" : s.display_name.c_str());
    std::fflush(stderr);
    if (std::function<void()> save = std::exchange(s.save_on_loss, nullptr)) save();
    EndAllChildProcesses();
    if (TestMode()) throw testing::ProgramEnded{kExitNoDisplay};
    std::fflush(nullptr);
    _exit(kExitNoDisplay);
}

void ForgetSaveOnLostDisplay() { S().save_on_loss = nullptr; }

void ResetSession() {
    // A test that started the platform as a program does gives the signals
    // back to their defaults.
    if (S().handlers) {
        for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) std::signal(sig, SIG_DFL);
    }
    program_pid.store(0);
    S() = Session{};
    pending_signal.store(0);
    signalled.store(false);
    display_lost.store(false);
}

}  // namespace detail

int EndsUnattended() { return (signalled.load() || display_lost.load()) ? 1 : 0; }

void SetSaveOnLostDisplay(std::function<void()> save) { S().save_on_loss = std::move(save); }

namespace testing {

void RequestCloseBySignal(int sig) { OnCloseSignal(sig); }
void LoseWindowSystem() { detail::WindowSystemLost(); }

}  // namespace testing
}  // namespace platform
