// The front-end started, run through its carousel and ended with each bad
// file it reads: the settings file, a game's info, screenshot, best-score
// and initials files, the custom skin and backdrop, and its own sounds. It
// ends with exit code 0 and changes nothing but its settings file.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frontend/globals.h"
#include "game_folders.h"
#include "harness.h"
#include "platform/app.h"
#include "platform/pad.h"
#include "support/bad_files.h"

using namespace brindle_test;
namespace pt = platform::testing;

namespace {

// The arcade's three games; the bad file goes into the middle one's folder.
const std::vector<std::string> kGames = {"Alpha", "Beta", "Gamma"};
const fs::path kBad = "Beta/data";

struct FrontendBadFile {
    std::string name;
    std::function<void(FrontendHarness&)> spoil;
    // The file that was spoilt, kept as a folder when it was one.
    std::string folder_kept;
    // The number of games the carousel should show.
    int games = 3;
};
void PrintTo(const FrontendBadFile& c, std::ostream* os) { *os << c.name; }

std::vector<int> custom_pictures_fields() {
    std::vector<int> f = ArcadeHarness::settings_fields();
    f[1] = 1;  // the backdrop from Config
    f[3] = 1;  // the skin from Config
    return f;
}

fs::path generated_picture(const std::string& name) { return FrontendHarness::generated("frontend/graphx/" + name); }

std::vector<FrontendBadFile> cases() {
    std::vector<FrontendBadFile> out;
    for (BadInts kind : all_bad_ints()) {
        const std::string k = name_of(kind);
        const bool folder = kind == BadInts::Folder;
        out.push_back({"Settings" + k,
                       [kind](FrontendHarness& h) {
                           make_bad_ints(h.root / "Config/settings.cfg", kind, FrontendHarness::default_fields());
                           // A folder at its name: the exit cannot save, and says so.
                           if (kind == BadInts::Folder) h.expected_exit = platform::kExitSaveFailed;
                       },
                       folder ? "Config/settings.cfg" : ""});
        out.push_back({"BestScore" + k,
                       [kind](FrontendHarness& h) { make_bad_ints(h.root / kBad / "hiscore.dat", kind, {4321}); },
                       folder ? (kBad / "hiscore.dat").string() : ""});
    }
    // The initials are a line of text.
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> texts = {
        {"Empty", [](const fs::path& p) { write_file(p, ""); }},
        {"Short", [](const fs::path& p) { write_file(p, "Z"); }},
        {"Oversized", [](const fs::path& p) { make_oversized(p, "XYZ"); }},
        {"LongLine", [](const fs::path& p) { write_file(p, std::string(100000, 'W')); }},
        {"Binary", [](const fs::path& p) { write_file(p, std::string("\x00\xff\x80\x01\r\x7f\x1b[2J", 11)); }},
        {"Folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
    };
    for (const auto& [k, make] : texts) {
        out.push_back({"Initials" + k, [make = make](FrontendHarness& h) {
                           fs::remove(h.root / kBad / "initials.dat");
                           make(h.root / kBad / "initials.dat");
                       },
                       k == "Folder" ? (kBad / "initials.dat").string() : ""});
        // An info file that is empty, short, oversized or garbled still
        // opens: the folder is a game, titled by whatever its first line
        // holds (nothing when empty). A folder of that name is no game, nor
        // is an info file that does not open at all, which none of these is.
        out.push_back({"Info" + k, [make = make](FrontendHarness& h) {
                           fs::remove(h.root / kBad / "info.dat");
                           make(h.root / kBad / "info.dat");
                       },
                       k == "Folder" ? (kBad / "info.dat").string() : "", k == "Folder" ? 2 : 3});
    }
    for (Damage d : {Damage::Truncated, Damage::Garbled, Damage::Empty, Damage::Oversized, Damage::Folder}) {
        const std::string k = name_of(d);
        const bool folder = d == Damage::Folder;
        out.push_back({"Screenshot" + k,
                       [d](FrontendHarness& h) {
                           make_damaged_copy(h.root / kBad / "screenshot.png", h.root / kBad / "screenshot.png", d);
                       },
                       folder ? (kBad / "screenshot.png").string() : "", folder ? 2 : 3});
        out.push_back({"CustomSkin" + k,
                       [d](FrontendHarness& h) {
                           h.write_settings(custom_pictures_fields());
                           make_damaged_copy(generated_picture("arcade.png"), h.root / "Config/backskin.png", d);
                       },
                       folder ? "Config/backskin.png" : ""});
        out.push_back({"CustomBackdrop" + k,
                       [d](FrontendHarness& h) {
                           h.write_settings(custom_pictures_fields());
                           make_damaged_copy(generated_picture("arcadebkdrop.png"), h.root / "Config/backdrop.png", d);
                       },
                       folder ? "Config/backdrop.png" : ""});
        out.push_back({"Sounds" + k,
                       [d](FrontendHarness& h) {
                           for (const auto& e : fs::directory_iterator(h.root / "Config"))
                               if (e.path().extension() == ".ogg") make_damaged_copy(e.path(), e.path(), d);
                       },
                       ""});
    }
    return out;
}

class FrontendBadFiles : public testing::TestWithParam<FrontendBadFile> {};

}  // namespace

TEST_P(FrontendBadFiles, StartsRunsAndEndsCalmly) {
    const FrontendBadFile& c = GetParam();
    FrontendHarness h;
    h.copy_sounds();
    h.write_settings(FrontendHarness::default_fields());
    for (const auto& g : kGames) {
        game_folders::add_game(h, g, g + " Blaster");
        h.write_ints(g + "/data/hiscore.dat", {500});
        h.write_bytes(g + "/data/initials.dat", "ABC\r\n");
    }
    c.spoil(h);
    const TreeSnapshot before = snapshot(h.root);

    h.start_quick();
    EXPECT_EQ(frontend::game_count, c.games);
    // Along the carousel and back, each game shown in turn.
    for (int i = 0; i < 320; ++i) {
        if (i % 40 == 10) pt::TapKey(i < 160 ? platform::kKeyRight : platform::kKeyLeft);
        h.frame();
    }
    pt::RequestClose();
    EXPECT_TRUE(h.run_to_exit());

    if (!c.folder_kept.empty()) {
        EXPECT_TRUE(fs::is_directory(h.root / c.folder_kept));
    }
    // The settings file is the front-end's own, written at exit.
    EXPECT_EQ(changes(before, snapshot(h.root), {"Config/settings.cfg"}), std::vector<std::string>{});
    if (c.folder_kept.rfind("Config/settings.cfg", 0) != 0) {
        EXPECT_EQ(h.read_settings().size(), FrontendHarness::default_fields().size());
    }
}

INSTANTIATE_TEST_SUITE_P(Frontend, FrontendBadFiles, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<FrontendBadFile>& info) { return info.param.name; });

// A pad that reports a button held for ever: the start-up's wait for the
// pad's buttons to be released gives up, and the arcade runs and ends.
TEST(FrontendStuckPad, TheReleaseWaitEndsAndTheArcadeRuns) {
    FrontendHarness h;
    h.copy_sounds();
    game_folders::add_game(h, "Alpha", "Alpha Blaster");
    const int pad = pt::AttachPad();
    pt::SetPadButton(pad, platform::kPadSouth, true);
    pt::SetPadButton(pad, platform::kPadEast, true);
    h.start_quick();
    EXPECT_EQ(frontend::game_state, frontend::kStateGameSelect);
    h.frames(60);
    pt::RequestClose();
    EXPECT_TRUE(h.run_to_exit());
}

// A window closed while it is inactive during the logo splash: the splash
// ends the program at once, without waiting for the window to be active
// again. A wait that missed the request would pass the frame limit.
TEST(FrontendClose, AWindowClosedWhileInactiveInTheSplashEndsTheArcade) {
    FrontendHarness h;
    h.copy_sounds();
    bool inactive = false, asked = false;
    h.on_frame([&](long) {
        if (inactive) return;
        inactive = true;
        pt::SetFocus(false);
        const long from = pt::FrameCount();
        pt::SetLimits(from + 20000, 0);
        pt::SetPollHook([&asked, from](long) {
            if (!asked && pt::FrameCount() - from >= 5) {
                asked = true;
                pt::RequestClose();
            }
        });
    });
    try {
        h.start();
        ADD_FAILURE() << "the start-up went on after the close";
    } catch (const pt::ProgramEnded& e) {
        EXPECT_EQ(e.code, 0);
    }
    pt::SetPollHook(nullptr);
    pt::SetFocus(true);
    EXPECT_TRUE(asked);
}
