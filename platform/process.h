// Child processes: started without a shell, in a new process group.
#pragma once
#include <memory>
#include <string>
#include "platform/types.h"

namespace platform {

class TProcess {
public:
    TProcess() = default;
    explicit TProcess(std::shared_ptr<ProcessData> d) : d_(std::move(d)) {}
    explicit operator bool() const { return d_ != nullptr; }
    // The command line names one program file relative to the current folder;
    // it is run with no arguments. Null when it cannot start.
    static TProcess Create(const std::string& command_line, int flags);
    int Status() const;  // 1 while running, 0 once exited
private:
    std::shared_ptr<ProcessData> d_;
};

// Ends every child still running (SIGTERM, a short grace, SIGKILL).
void EndAllChildProcesses();

}  // namespace platform
