// Child processes: a program file started without a shell and without
// arguments, in its own process group, with its standard handles on
// /dev/null; children still running are ended when the program ends.
#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/file.h"

extern char** environ;

namespace platform {
namespace {

struct Child {
    pid_t pid = 0;
    bool exited = false;
};

// Every child we started and have not yet seen end.
std::vector<std::shared_ptr<Child>>& Children() {
    static std::vector<std::shared_ptr<Child>> children;
    return children;
}

// True once the child has ended (and been reaped).
bool Reap(Child& c, bool block) {
    if (c.exited) return true;
    int status = 0;
    pid_t r;
    do {
        r = waitpid(c.pid, &status, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == c.pid || (r < 0 && errno == ECHILD)) c.exited = true;
    return c.exited;
}

void ForgetEnded() {
    auto& v = Children();
    std::erase_if(v, [](const std::shared_ptr<Child>& c) { return c->exited; });
}

void EndAllAtExit() { EndAllChildProcesses(); }

}  // namespace

struct ProcessData {
    std::shared_ptr<Child> child;
};

TProcess TProcess::Create(const std::string& command_line, int /*flags*/) {
    if (command_line.empty()) return TProcess();
    std::string file = ResolvePath(command_line);
    struct stat st;
    if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(file.c_str(), X_OK) != 0) return TProcess();
    // A bare name is a file in the current folder, never one found on PATH.
    if (file.find('/') == std::string::npos) file = "./" + file;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    for (int fd = 0; fd < 3; ++fd) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<char> arg0(file.begin(), file.end());
    arg0.push_back('\0');
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    int err = posix_spawn(&pid, file.c_str(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (err != 0) return TProcess();

    // The list is made before the handler is registered, so it outlives it.
    static const bool registered = [] {
        Children();
        return std::atexit(EndAllAtExit) == 0;
    }();
    (void)registered;
    ForgetEnded();
    auto child = std::make_shared<Child>();
    child->pid = pid;
    Children().push_back(child);
    auto d = std::make_shared<ProcessData>();
    d->child = std::move(child);
    return TProcess(std::move(d));
}

int TProcess::Status() const {
    if (!d_ || !d_->child) return 0;
    return Reap(*d_->child, false) ? 0 : 1;
}

void EndAllChildProcesses() {
    auto& v = Children();
    std::vector<Child*> running;
    for (auto& c : v) {
        if (!Reap(*c, false)) {
            kill(-c->pid, SIGTERM);
            running.push_back(c.get());
        }
    }
    // A short grace to end on their own, then they are killed.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    while (!running.empty() && std::chrono::steady_clock::now() < deadline) {
        std::erase_if(running, [](Child* c) { return Reap(*c, false); });
        if (!running.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (Child* c : running) {
        kill(-c->pid, SIGKILL);
        Reap(*c, true);
    }
    ForgetEnded();
}

}  // namespace platform
