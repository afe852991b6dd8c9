// Telling the player about saves that failed.
#include "shell/save_report.h"

#include <cstdio>
#include <vector>

#include "platform/app.h"
#include "platform/display.h"

namespace shell {

using namespace platform;

namespace {

// The list is a function-local static, so it exists on first use, whatever order other files'
// statics start in.
std::vector<std::string>& pending() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace

std::string name_in_arcade(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    // A resolved path that starts with '/' is shown as it is. Otherwise the last part of the
    // current folder goes in front, so /arcade/Rockburst gives "Rockburst/" plus the resolved
    // name.
    if (!resolved.empty() && resolved[0] == '/') return resolved;
    const std::string here = GetCurrentFolder();
    const std::size_t slash = here.rfind('/');
    const std::string folder = slash == std::string::npos ? here : here.substr(slash + 1);
    return folder.empty() ? resolved : folder + "/" + resolved;
}

void note_failed_save(const std::string& name, const std::string& reason, bool box) {
    const std::string text = name + " was not saved: " + reason;
    const std::string program = AppTitle().empty() ? std::string("brindle") : AppTitle();
    std::fprintf(stderr, "%s: %s\n", program.c_str(), text.c_str());
    std::fflush(stderr);
    if (box) pending().push_back(text);
}

bool check_save(const std::string& name, const WriteResult& result, bool box) {
    // A write that left the file already holding the same data loses nothing, so nothing is noted.
    if (result.ok || result.unchanged) return true;
    note_failed_save(name, result.reason, box);
    return false;
}

int tell_failed_saves() {
    if (pending().empty()) return 0;
    std::string text;
    // The lines are joined with newlines, each with a full stop. The list is cleared before the
    // box is shown, so each failure is told only once.
    for (const std::string& line : pending()) text += (text.empty() ? "" : "\n") + line + ".";
    pending().clear();
    if (EndsUnattended() == 0) TSystemDriver::Notify(text, 1);
    return kExitSaveFailed;
}

void forget_failed_saves() { pending().clear(); }

}  // namespace shell
