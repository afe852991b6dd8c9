// Sound effects, the looped music and the pause while the window is
// inactive, as built for Crawlex.
#include <filesystem>
#include <string>
#include <vector>

#include "../crawlex/harness.h"
#include "crawlex/globals.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/testing.h"
#include "shell/shell.h"

namespace fs = std::filesystem;
namespace pt = platform::testing;
using platform::TSound;

namespace {

fs::path sample(const char* name) { return fs::path(BRINDLE_BINARY_DIR) / "generated" / "sample" / name; }

std::vector<std::string> events(int channel = 0) {
    std::vector<std::string> out;
    for (const pt::SoundEvent& e : pt::SoundLog()) {
        if (channel == 0 || e.channel == channel) out.push_back(e.what);
    }
    return out;
}

}  // namespace

TEST(Sounds, EffectsStartOnFreshChannelsAtTheEffectsVolumeAndUnloadedOnesAreSilent) {
    if (!fs::exists(sample("blip.ogg"))) GTEST_SKIP() << "no sample sounds built";
    CrawlexHarness h;
    const TSound blip = TSound::Load(sample("blip.ogg").string(), 0);
    ASSERT_TRUE(blip);
    crawlex::sfx_volume = 0.3f;
    pt::ClearSoundLog();
    crawlex::play_sfx(blip);
    crawlex::play_sfx(blip);
    const auto& log = pt::SoundLog();
    ASSERT_EQ(log.size(), 6u);
    EXPECT_NE(log[0].channel, log[3].channel);
    for (int i : {0, 3}) {
        EXPECT_EQ(log[i].what, "cue");
        EXPECT_EQ(log[i + 1].what, "volume");
        EXPECT_FLOAT_EQ(log[i + 1].value, 0.3f);
        EXPECT_EQ(log[i + 2].what, "resume");
    }
    pt::ClearSoundLog();
    crawlex::play_sfx(TSound());
    EXPECT_TRUE(pt::SoundLog().empty());
}

TEST(Sounds, MusicLoadsItsTrackAnewAndLoopsItAtTheMusicVolume) {
    if (!fs::exists(sample("loop.ogg"))) GTEST_SKIP() << "no sample sounds built";
    CrawlexHarness h;
    crawlex::music_volume = 0.5f;
    // No track file: silent, and the channel is an empty one.
    crawlex::play_music(1);
    EXPECT_FALSE(crawlex::music_channel);
    EXPECT_EQ(crawlex::music_channel.Playing(), 0);

    fs::copy_file(sample("loop.ogg"), h.game_dir / "data" / "crawlem.ogg");
    pt::ClearSoundLog();
    crawlex::play_music(1);
    ASSERT_FALSE(pt::SoundLog().empty());
    EXPECT_EQ(pt::SoundLog()[0].what, "load");
    EXPECT_EQ(pt::SoundLog()[0].sound, "data\\crawlem.ogg");
    const int channel = pt::SoundLog()[1].channel;
    EXPECT_EQ(events(channel), (std::vector<std::string>{"cue", "volume", "resume"}));
    EXPECT_FLOAT_EQ(pt::SoundLog()[2].value, 0.5f);
    EXPECT_EQ(crawlex::music_channel.Playing(), 1);

    // Any other track number has no file.
    crawlex::music_channel.Stop();
    crawlex::play_music(2);
    EXPECT_EQ(crawlex::music_channel.Playing(), 0);
}

TEST(Sounds, AnInactiveWindowPausesOnlyPlayingMusicAndResumesIt) {
    if (!fs::exists(sample("loop.ogg"))) GTEST_SKIP() << "no sample sounds built";
    struct Case {
        const char* name;
        bool music_on;
        bool stopped_before;
        bool inactive;
        std::vector<std::string> expected;
        int playing_after;
    };
    const std::vector<Case> cases = {
        {"playing music is paused and resumed", true, false, true, {"pause", "resume"}, 1},
        {"music stopped before stays stopped", true, true, true, {}, 0},
        {"a silent channel is left alone", false, false, true, {}, 0},
        {"an active window returns at once", true, false, false, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrawlexHarness h;
        fs::copy_file(sample("loop.ogg"), h.game_dir / "data" / "crawlem.ogg");
        crawlex::music_channel = platform::TAudioDriver::AllocChannel();
        if (c.music_on) crawlex::play_music(1);
        if (c.stopped_before) crawlex::music_channel.Stop();

        bool released = false;
        long waited = 0;
        const long from = pt::PollCount();
        if (c.inactive) {
            pt::SetFocus(false);
            // The window comes back after a while of busy waiting.
            pt::SetPollHook([&](long poll) {
                waited = poll - from;
                if (!released && waited >= 50) {
                    released = true;
                    pt::SetFocus(true);
                }
            });
        }
        pt::ClearSoundLog();
        crawlex::pause_when_suspended();
        pt::SetPollHook(nullptr);
        EXPECT_EQ(released, c.inactive);
        EXPECT_EQ(events(), c.expected);
        EXPECT_EQ(crawlex::music_channel.Playing(), c.playing_after);
        if (c.music_on) crawlex::music_channel.Stop();
    }
}

// A close request ends the wait for an inactive window and stays pending for
// the game's loop; what was paused plays again.
TEST(Sounds, ACloseRequestEndsTheWaitForTheWindow) {
    CrawlexHarness h;
    h.copy_game_sounds();
    crawlex::play_music(1);
    ASSERT_EQ(crawlex::music_channel.Playing(), 1);
    pt::SetFocus(false);
    const long from = pt::PollCount();
    pt::SetPollHook([&](long poll) {
        if (poll == from + 50) pt::RequestClose();
    });
    pt::ClearSoundLog();
    crawlex::pause_when_suspended();
    pt::SetPollHook(nullptr);
    EXPECT_GE(pt::PollCount(), from + 50);
    EXPECT_EQ(platform::IsAppSuspended(), 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(platform::CloseRequested(), 1);
    crawlex::music_channel.Stop();
    pt::SetFocus(true);  // for the tests after this one in the same process
    EXPECT_EQ(platform::IsAppSuspended(), 0);
}
