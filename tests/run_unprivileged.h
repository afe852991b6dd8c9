// Runs a piece of a test in a child process as a user without privileges, so
// that file permissions hold even when the tests themselves run as root.
#pragma once
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

// The exit code the body returns, or -1 when the child did not exit normally
// (or could not give up its privileges). Files and folders the body touches
// must allow "others" what it needs.
inline int RunUnprivileged(const std::function<int()>& body) {
    constexpr uid_t kNobody = 65534;
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(255);
        }
        std::fflush(nullptr);
        _exit(body());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
    return WEXITSTATUS(status);
}
