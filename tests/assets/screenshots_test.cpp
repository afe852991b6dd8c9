// The carousel's screenshots are frames of the games themselves, taken
// headless by the build: each is the carousel's 200x150, and taking it again
// gives the very same bytes (the game's clock, seed and scripted play are
// the same at every run), so a build is reproducible.
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "decode.h"

using namespace asset_test;
namespace fs = std::filesystem;

extern char** environ;

namespace {

std::string bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs a program without a shell; its exit code, or -1.
int run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

TEST(Screenshots, EachIsTheCarouselsSizeAndTakenAgainByteForByte) {
    std::string tmpl = (fs::temp_directory_path() / "brindle-shots-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path tmp = tmpl;
    for (const std::string game : {"crawlex", "rockburst", "skyraid"}) {
        SCOPED_TRACE(game);
        const std::string built = kGenerated + "/" + game + "/data/screenshot.png";
        Picture shot = read_png(built);
        ASSERT_TRUE(shot.ok());
        EXPECT_EQ(shot.width, 200);
        EXPECT_EQ(shot.height, 150);
        const fs::path again = tmp / (game + ".png");
        const std::string maker = std::string(brindle_test::build_dir()) + "/tools/" + game + "_screenshot_maker";
        ASSERT_EQ(run({maker, again.string(), kGenerated + "/" + game + "/data"}), 0);
        EXPECT_TRUE(bytes_of(again) == bytes_of(built)) << "taken again, " << game << "'s screenshot differs";
    }
    std::error_code ec;
    fs::remove_all(tmp, ec);
}
