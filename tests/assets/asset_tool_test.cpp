// The asset tool on bad sources: a clear message naming the file and line,
// exit code 1, and no picture written.
#include "support/build_paths.h"
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The path of the built tool; every run below starts it through the shell.
const std::string kTool = std::string(brindle_test::build_dir()) + "/tools/asset_tool";

struct ToolRun {
    int code = -1;
    std::string err;
};

// Runs the tool with std::system, each path in single quotes and stderr sent to a file next to the
// output folder, then reads that file back. The code is the exit status on a normal exit and -1
// otherwise.
ToolRun run_tool(const std::string& program, const fs::path& src, const fs::path& out) {
    fs::path err_file = out.parent_path() / "stderr.txt";
    std::string cmd = "'" + kTool + "' " + program + " '" + src.string() + "' '" + out.string() + "' 2>'" +
                      err_file.string() + "'";
    int status = std::system(cmd.c_str());
    ToolRun r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err_file);
    r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return r;
}

// A valid grid for the sample set, two 16x16 frames; the cases below spoil it.
std::string sprite(const std::string& name, int w, int h) {
    std::string t = "sprite " + name + " " + std::to_string(w) + " " + std::to_string(h) + "\n";
    for (int y = 0; y < h; ++y) t += std::string(static_cast<size_t>(w), y % 2 ? 'W' : '.') + "\n";
    return t;
}
const std::string kPalette = "colour W 255 255 255\n";
const std::string kGood = kPalette + sprite("gem", 16, 16) + sprite("heart", 16, 16);

TEST(AssetTool, BadGridFilesFailCleanly) {
    std::string short_row = kGood;
    short_row.replace(short_row.find("WWWWWWWWWWWWWWWW"), 16, "WWW");
    std::string unknown = kGood;
    // Only the row's first character becomes X, so the row keeps its length.
    unknown.replace(unknown.find("WWWWWWWWWWWWWWWW"), 1, "X");
    // Cutting 3 * 17 characters drops heart's last three rows of 16 cells and a newline each. The
    // junk text is given a length of 10 so its two NUL bytes stay in.
    struct Case { const char* what; std::string text; const char* message; } cases[] = {
        {"short row", short_row, "sample.grid:4:"},
        {"unknown colour", unknown, "unknown palette character 'X'"},
        {"sprite cut off", kGood.substr(0, kGood.size() - 3 * 17), "ends early"},
        {"colour out of range", "colour W 256 0 0\n" + kGood, "sample.grid:1:"},
        {"missing sprite", kPalette + sprite("gem", 16, 16), "no sprite named heart"},
        {"frame of the wrong size", kPalette + sprite("gem", 16, 16) + sprite("heart", 2, 2), "not 16x16"},
        {"binary junk", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "sample.grid:1:"},
        {"missing file", "", "cannot read"},
    };
    // A folder named for the process keeps runs of the test in different processes apart.
    const fs::path base = fs::temp_directory_path() / ("asset_tool_test_" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        // Each case starts from an empty folder, so a picture left by an earlier run cannot answer
        // for this one.
        fs::remove_all(base);
        fs::create_directories(base / "src");
        // The missing-file case writes nothing, leaving src empty.
        if (std::string(c.message) != "cannot read") std::ofstream(base / "src" / "sample.grid", std::ios::binary) << c.text;
        ToolRun r = run_tool("sample", base / "src", base / "out");
        EXPECT_EQ(r.code, 1) << c.what;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
        EXPECT_FALSE(fs::exists(base / "out" / "sample_sheet.png")) << c.what;
    }
    // The unspoilt file goes through, so each failure above is its case's.
    fs::remove_all(base);
    fs::create_directories(base / "src");
    std::ofstream(base / "src" / "sample.grid") << kGood;
    EXPECT_EQ(run_tool("sample", base / "src", base / "out").code, 0);
    EXPECT_TRUE(fs::exists(base / "out" / "sample_sheet.png"));
    fs::remove_all(base);
}

TEST(AssetTool, UnknownProgramIsAUsageError) {
    const fs::path base = fs::temp_directory_path() / ("asset_tool_usage_" + std::to_string(::getpid()));
    fs::create_directories(base);
    // An unknown program must exit with 2, apart from the 1 given for a bad source.
    ToolRun r = run_tool("nosuchgame", base, base / "out");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("unknown program"), std::string::npos);
    fs::remove_all(base);
}

}  // namespace
