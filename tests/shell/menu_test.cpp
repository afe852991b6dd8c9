// What the games' menus share: value labels, the volume step and the 3D-mode
// step; and the score line's numbers with the best score's rise.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/testing.h"
#include "shell/bndraw.h"
#include "shell/menu.h"
#include "shell/score.h"
#include "shell/shell.h"
#include "support/harness.h"

// The cases pin shell::label's rule: an index inside the labels gives that label. An index outside
// gives its decimal text under Number, or labels[0] under FirstLabel. With no labels at all,
// FirstLabel gives nothing. For example, mode_labels has 5 entries, so index 5 falls outside and
// gives "5" or "Off".
TEST(MenuLabels, ALabelByValueOrWhatTheGameShowsForAValueWithout) {
    using shell::Unlabelled;
    // Two labels make index 2 the first one past the end.
    const std::array<std::string, 2> onoff = {"Off", "On"};
    // An empty table, where FirstLabel has no first label to fall back on.
    const std::array<std::string, 0> none = {};
    struct Case {
        std::vector<std::string> labels;
        int index;
        Unlabelled unlabelled;
        const char* shown;
    };
    // Each case copies its table into a vector, so tables of different sizes fit the one Case
    // type.
    const Case cases[] = {
        {{shell::mode_labels.begin(), shell::mode_labels.end()}, 0, Unlabelled::Number, "Off"},
        {{shell::mode_labels.begin(), shell::mode_labels.end()}, 4, Unlabelled::FirstLabel, "R\\B"},
        {{shell::volume_labels.begin(), shell::volume_labels.end()}, 10, Unlabelled::Number, "Max"},
        {{shell::volume_labels.begin(), shell::volume_labels.end()}, 1, Unlabelled::Number, "10%"},
        {{shell::mode_labels.begin(), shell::mode_labels.end()}, 5, Unlabelled::Number, "5"},
        {{shell::mode_labels.begin(), shell::mode_labels.end()}, -1, Unlabelled::Number, "-1"},
        {{shell::mode_labels.begin(), shell::mode_labels.end()}, 5, Unlabelled::FirstLabel, "Off"},
        {{shell::mode_labels.begin(), shell::mode_labels.end()}, -7, Unlabelled::FirstLabel, "Off"},
        {{onoff.begin(), onoff.end()}, 2, Unlabelled::Number, "2"},
        {{none.begin(), none.end()}, 0, Unlabelled::FirstLabel, ""},
        {{none.begin(), none.end()}, 0, Unlabelled::Number, "0"},
    };
    // The streamed index and fallback appear only on failure, to tell which row broke.
    for (const Case& c : cases)
        EXPECT_EQ(shell::label(c.labels, c.index, c.unlabelled), c.shown)
            << c.index << (c.unlabelled == Unlabelled::Number ? " as a number" : " as the first label");
    // These sizes back the cases above. Five mode labels make 4 the last index and 5 the first one
    // outside. Eleven volume labels cover levels 0 to 10.
    EXPECT_EQ(shell::mode_labels.size(), 5u);
    EXPECT_EQ(shell::volume_labels.size(), 11u);
    EXPECT_EQ(shell::volume_labels[5], "50%");
}

TEST(MenuSteps, AVolumeStepsUpInTenthsAndWrapsFromMaxToOff) {
    int level = 0;
    float volume = 0.0f;
    float expected = 0.0f;
    // Ten steps from level 0 reach level 10. expected is built by repeated 0.1f additions, and the
    // exact EXPECT_EQ asks step_volume's volume to match that float sum bit for bit.
    for (int step = 1; step <= 10; ++step) {
        shell::step_volume(level, volume);
        expected += 0.1f;
        EXPECT_EQ(level, step);
        EXPECT_EQ(volume, expected) << "step " << step;
    }
    // An eleventh step from level 10 wraps to level 0 and a volume of exactly 0, not a further
    // tenth.
    shell::step_volume(level, volume);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(volume, 0.0f);
}

TEST(MenuSteps, The3DModeStepsThroughThePairsAndAppliesTheirColours) {
    brindle_test::ArcadeHarness h("Game");
    // The step writes eye colours into shell::draw, so a drawing object must exist before the
    // first step.
    shell::draw = std::make_shared<shell::bndraw_tag>();
    struct Case {
        int from, to, left_red;  // left_red: the left eye's red after the step
    };
    // Off leaves the last pair's colours; a mode without a pair goes to off.
    const Case cases[] = {{0, 1, 140}, {1, 2, 4}, {3, 4, 4}, {4, 0, 4}, {-3, 0, 4}, {9, 0, 4}};
    // The cases share draw, so their order matters. 3→4 leaves left red 4, and the later steps to
    // off (4, -3 and 9 all go to 0) only keep that 4.
    for (const Case& c : cases) {
        shell::mode_3d = c.from;
        shell::step_mode_3d();
        EXPECT_EQ(shell::mode_3d, c.to) << "from " << c.from;
        EXPECT_EQ(shell::draw->leye_r, c.left_red) << "from " << c.from;
    }
    EXPECT_FALSE(h.exists("data/anaglyph3d.dat")) << "the step writes no file";
}

// The padding goes by value, not by width. Any value below ten, -5 included, gets one "0" put
// before it, so -5 gives "0-5" though "-5" already has two characters.
TEST(ScoreText, ValuesBelowTenGetALeadingZero) {
    struct Case {
        const char* prefix;
        int value;
        const char* text;
    };
    const Case cases[] = {
        {"1up ", 0, "1up 00"},       {"1up ", 9, "1up 09"},         {"1up ", 10, "1up 10"},
        {"2up ", 5, "2up 05"},       {"", 7, "07"},                 {"", 12345, "12345"},
        {"Score: ", 7, "Score: 07"}, {"Best: ", 12345, "Best: 12345"}, {"Stage: ", 12, "Stage: 12"},
        {"", -5, "0-5"},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::score_text(c.prefix, c.value), c.text);
}

// The best score follows the score as soon as it passes it; the sound plays
// the first time only, until the game says a new game has begun.
TEST(BestScore, RisesWithTheScoreAndSoundsOncePerGame) {
    brindle_test::ArcadeHarness h("Game");
    const auto blip = brindle_test::built_file(std::filesystem::path("generated") / "sample" / "blip.ogg");
    const platform::TSound sound = platform::TSound::Load(blip.string(), platform::kSoundOnce);
    ASSERT_TRUE(sound);
    platform::testing::ClearSoundLog();
    // announced is the per-game flag that raise_best_score sets when it plays the sound; it starts
    // cleared.
    int best = 100;
    int announced = 0;
    struct Step {
        int score, best, announced, cues;
    };
    // The steps run in order on shared best and announced. 50 and 100 do not pass 100. 101 raises
    // best and sounds. 150 raises best silently, since announced is 1. 120 leaves 150. The -1 row
    // starts a new game. Then 151 raises best and gives the second cue.
    const Step steps[] = {{50, 100, 0, 0}, {100, 100, 0, 0}, {101, 101, 1, 1}, {150, 150, 1, 1},
                          {120, 150, 1, 1}, {-1, 150, 0, 1},  {151, 151, 1, 2}};
    int n = 0;
    for (const Step& s : steps) {
        // raise_best_score is not called for this row; clearing announced between games is the
        // caller's part.
        if (s.score < 0) {
            announced = 0;  // a new game
        } else {
            shell::raise_best_score(s.score, best, announced, sound);
        }
        EXPECT_EQ(best, s.best) << "step " << n;
        EXPECT_EQ(announced, s.announced) << "step " << n;
        // The log was cleared once before the loop, so the cue counts are running totals, not per
        // step.
        EXPECT_EQ(brindle_test::cues_of("blip.ogg"), s.cues) << "step " << n;
        ++n;
    }
}
