// The front-end's start-up and exit: the missing Config folder, the order of
// the start-up, the window, the exit question and the exit sequence.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "frontend/globals.h"
#include "harness.h"
#include "platform/platform.h"

using namespace frontend;
namespace pt = platform::testing;

// The harness given false has no Config folder. Notices and frames are counted before start so
// that only what start() adds is compared.
TEST(StartUp, WithoutAConfigFolderTheNoticeEndsTheProgramAndNothingIsCreated) {
    FrontendHarness h(false);
    const std::size_t notices = pt::NotifyLog().size();
    const long frames = pt::FrameCount();
    try {
        h.start();
        // Reached only if start() returns, which means the program carried on; the expected path
        // is a ProgramEnded throw with code 0.
        FAIL() << "the front-end went on without its Config folder";
    } catch (const pt::ProgramEnded& e) {
        EXPECT_EQ(e.code, 0);
    }
    // ASSERT, so back() below reads the new notice and not an older one.
    ASSERT_EQ(pt::NotifyLog().size(), notices + 1);
    EXPECT_EQ(pt::NotifyLog().back(), "Can't Run - Important files are missing!");
    EXPECT_EQ(pt::FrameCount(), frames) << "no window, no frame";
    // An empty root shows that start neither made a Config folder nor wrote a settings file before
    // ending.
    EXPECT_TRUE(std::filesystem::is_empty(h.root));
}

TEST(StartUp, AConfigFileInPlaceOfTheFolderIsMissingToo) {
    FrontendHarness h(false);
    // A plain file named Config must count as missing; reading it back afterwards proves start
    // neither removed nor rewrote it.
    h.write_bytes("Config", "not a folder");
    EXPECT_THROW(h.start(), pt::ProgramEnded);
    EXPECT_EQ(h.read_bytes("Config"), "not a folder");
}

TEST(StartUp, RunsInOrderFromTheSettingsToTheGameSelect) {
    FrontendHarness h;
    h.copy_sounds();
    pt::SetDesktopSize(1920, 1080);
    pt::SetWindowOuterSize(646, 512);
    pt::MoveMouseTo(123, 234);
    // Left behind by an earlier start in the same process.
    pointer_step = 0.0f;
    // Stale values set before start, so the checks below prove start resets them instead of
    // leaning on their first values.
    started_top_score = 5;
    const std::size_t sleeps = pt::SleepLog().size();
    const long frames = pt::FrameCount();
    h.start();
    EXPECT_EQ(pointer_step, 4.0f);
    EXPECT_EQ(started_top_score, 0);

    // The settings file, new, with the defaults.
    EXPECT_EQ(h.read_settings(), FrontendHarness::default_fields());
    EXPECT_EQ(platform::AppTitle(), "Brindle Arcade - v1.19");
    EXPECT_EQ(start_dir, platform::GetCurrentFolder());
    int x = 0, y = 0;
    pt::LastWindowPos(x, y);
    // The window is centred across: (1920 − 646) / 2 = 637.
    EXPECT_EQ(x, 637);
    EXPECT_EQ(y, 162);
    EXPECT_EQ(settings.snd_vol, 1.0f);
    EXPECT_EQ(settings.mus_vol, 1.0f);
    // The menu position is taken from the mouse position set before start.
    EXPECT_EQ(menu_x, 123);
    EXPECT_EQ(menu_y, 234);
    EXPECT_EQ(game_state, kStateGameSelect);

    // The intro sound, one second of quiet, the splash, the music, then the
    // console zoom: 101 + 300 + 76 frames.
    EXPECT_EQ(std::vector<int>(pt::SleepLog().begin() + static_cast<long>(sleeps), pt::SleepLog().end()),
              (std::vector<int>{1000}));
    // 101 + 300 + 76 = 477 frames in all.
    EXPECT_EQ(pt::FrameCount() - frames, 101 + 300 + 76);
    // The six sounds, in this order; only the music loops.
    std::vector<std::pair<std::string, bool>> loaded;
    for (const auto& e : pt::SoundLog())
        if (e.what == "load") loaded.emplace_back(e.sound, e.looped);
    EXPECT_EQ(loaded, (std::vector<std::pair<std::string, bool>>{{"Config\\bn_arcade1.ogg", true},
                                                                 {"Config\\bn_intro.ogg", false},
                                                                 {"Config\\click_button.ogg", false},
                                                                 {"Config\\abort_error.ogg", false},
                                                                 {"Config\\alert_open.ogg", false},
                                                                 {"Config\\game_select.ogg", false}}));
    std::vector<std::string> cued;
    for (const auto& e : pt::SoundLog())
        if (e.what == "cue") cued.push_back(e.sound);
    EXPECT_EQ(cued, (std::vector<std::string>{"Config\\bn_intro.ogg", "Config\\bn_arcade1.ogg"}));
    EXPECT_EQ(music_channel.Playing(), 1);

    // The tables.
    ASSERT_EQ(vol_table.size(), 11u);
    EXPECT_EQ(vol_table[0], 0.0f);
    EXPECT_EQ(vol_table[10], 1.0f);
    EXPECT_EQ(vol_labels.back(), "100%");
    EXPECT_EQ(button_labels, (std::vector<std::string>{"Play", "Games", "Info", "Delete", "Menu"}));
    ASSERT_EQ(letters.size(), 26u);
    // The entries are strings, so front plus back joins to "AZ".
    EXPECT_EQ(letters.front() + letters.back(), "AZ");
    EXPECT_EQ(menu_labels.size(), 7u);
}

TEST(StartUp, TheSavedVolumesAndTheEmbeddedMediaAreUsed) {
    FrontendHarness h;
    std::vector<int> fields = FrontendHarness::default_fields();
    // Field 4 is a step index into vol_table for the sound volume, and field 5 is the music's;
    // step 0 gives silence.
    fields[4] = 3;
    fields[5] = 0;
    h.write_settings(fields);
    h.start_quick();
    EXPECT_EQ(settings.snd_vol, vol_table[3]);
    EXPECT_EQ(settings.mus_vol, 0.0f);
    // With the default settings both pictures are the embedded 640x480 ones.
    EXPECT_EQ(platform::GetImageWidth(skin_image), 640);
    EXPECT_EQ(platform::GetImageHeight(backdrop_image), 480);
    EXPECT_TRUE(font);
}

// The custom skin and backdrop of Config are used only while their settings
// ask for them: a file there while its setting is 0 is not.
TEST(StartUp, ACustomSkinOrBackdropIsUsedOnlyWhileSwitchedOn) {
    struct Case {
        const char* name;
        int b_drp, a_skin;  // the settings
        bool files;         // Config/backdrop.png and Config/backskin.png there
        bool custom_backdrop, custom_skin;
    };
    const std::vector<Case> cases = {
        {"both on", 1, 1, true, true, true},
        {"backdrop on", 1, 0, true, true, false},
        {"skin on", 0, 1, true, false, true},
        {"both off, both files there", 0, 0, true, false, false},
        {"both on, no files", 1, 1, false, false, false},
    };
    // A picture the embedded ones cannot be taken for: 200x150.
    const auto custom = FrontendHarness::generated("crawlex/data/screenshot.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontendHarness h;
        std::vector<int> fields = FrontendHarness::default_fields();
        // Field 1 switches the custom backdrop and field 3 the custom skin.
        fields[1] = c.b_drp;
        fields[3] = c.a_skin;
        h.write_settings(fields);
        if (c.files) {
            std::filesystem::copy_file(custom, h.root / "Config" / "backdrop.png");
            std::filesystem::copy_file(custom, h.root / "Config" / "backskin.png");
        }
        h.start_quick();
        EXPECT_EQ(platform::GetImageWidth(backdrop_image), c.custom_backdrop ? 200 : 640);
        EXPECT_EQ(platform::GetImageHeight(backdrop_image), c.custom_backdrop ? 150 : 480);
        EXPECT_EQ(platform::GetImageWidth(skin_image), c.custom_skin ? 200 : 640);
        EXPECT_EQ(platform::GetImageHeight(skin_image), c.custom_skin ? 150 : 480);
        // The settings stay as they were, whatever was found.
        EXPECT_EQ(settings.b_drp, c.b_drp);
        EXPECT_EQ(settings.a_skin, c.a_skin);
    }
}

TEST(StartUp, MissingSoundFilesAreSilentAndNothingElseChanges) {
    FrontendHarness h;
    // Three kinds of unusable sound: an empty file, a damaged one and a folder in place of a file.
    // Each must leave its sound null and music must not play.
    h.write_bytes("Config/bn_arcade1.ogg", "");            // empty
    h.write_bytes("Config/click_button.ogg", "OggS junk");  // damaged
    std::filesystem::create_directories(h.root / "Config" / "bn_intro.ogg");
    h.start_quick();
    EXPECT_FALSE(music_sound);
    EXPECT_FALSE(click_sound);
    EXPECT_FALSE(intro_sound);
    EXPECT_EQ(music_channel.Playing(), 0);
    h.frames(3);
    EXPECT_EQ(game_state, kStateGameSelect);
    // The exit still works without the sounds: one scripted OK answers the escape question.
    pt::ScriptConfirmAnswers({1});
    pt::TapKey(platform::kKeyEscape);
    EXPECT_TRUE(h.run_to_exit(5));
}

TEST(Exit, EscapeAsksAndCancelCarriesOn) {
    FrontendHarness h;
    h.start_quick();
    // Answer 0 is Cancel, so quit_flag must stay 0.
    pt::ScriptConfirmAnswers({0});
    const std::size_t asked = pt::ConfirmLog().size();
    h.frame_with_key(platform::kKeyEscape);
    ASSERT_EQ(pt::ConfirmLog().size(), asked + 1);
    EXPECT_EQ(pt::ConfirmLog().back(), "Exit Brindle Arcade?");
    EXPECT_EQ(quit_flag, 0);
    h.frames(2);
    // Two more frames without a key press must not ask again.
    EXPECT_EQ(pt::ConfirmLog().size(), asked + 1) << "asked once per press";
}

TEST(Exit, EscapeAndOkZoomOutSaveTheSettingsAndEndWithCodeZero) {
    FrontendHarness h;
    h.copy_sounds();
    h.start_quick();
    // Both are changed after start, so the saved file can only carry them if the exit writes the
    // settings in memory; they land at fields 4 and 17 of 18.
    settings.s_val = 4;
    settings.bbr = 95;
    pt::ScriptConfirmAnswers({1});
    h.frame_with_key(platform::kKeyEscape);
    EXPECT_EQ(quit_flag, 1);
    const long before = pt::FrameCount();
    EXPECT_TRUE(h.finish());
    // The zoom-out takes 51 frames, and the music is stopped by the end.
    EXPECT_EQ(pt::FrameCount() - before, 51) << "the console zooms out";
    EXPECT_EQ(music_channel.Playing(), 0);
    const std::vector<int> saved = h.read_settings();
    ASSERT_EQ(saved.size(), 18u);
    EXPECT_EQ(saved[4], 4);
    EXPECT_EQ(saved[17], 95);
}

TEST(Exit, AWindowCloseEndsTheLoopAfterItsFrameAndStillSaves) {
    FrontendHarness h;
    h.start_quick();
    // With the file removed, whatever is read afterwards must come from the close-time save, which
    // holds the defaults here.
    std::filesystem::remove(h.root / "Config" / "settings.cfg");
    pt::RequestClose();
    EXPECT_TRUE(h.run_to_exit(5));
    EXPECT_EQ(close_requested, 1);
    EXPECT_EQ(h.read_settings(), FrontendHarness::default_fields());
}

TEST(Exit, TheSaveReachesTheFrontEndsOwnFolderWhateverTheCurrentFolder) {
    FrontendHarness h;
    h.start_quick();
    // Game/Config exists, so a save relative to the current folder would succeed there; its
    // absence below proves the save goes to the root's Config.
    std::filesystem::create_directories(h.root / "Game" / "Config");
    platform::SetCurrentFolder("Game");
    settings.m_val = 2;
    // Set directly, skipping the question, to go straight to the exit sequence.
    quit_flag = 1;
    EXPECT_TRUE(h.finish());
    EXPECT_EQ(h.read_settings()[5], 2);
    EXPECT_FALSE(h.exists("Game/Config/settings.cfg"));
}
