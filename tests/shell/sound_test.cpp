// Sound effects, each game's music tracks, the UFO loop, and the pause while
// the window is inactive with the channels each game pauses.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/testing.h"
#include "shell/shell.h"
#include "support/harness.h"
#include "variants.h"

namespace fs = std::filesystem;
namespace pt = platform::testing;
using brindle_test::sound_events;
using platform::TChannel;
using platform::TSound;
using Harness = brindle_test::ArcadeHarness;

namespace {

fs::path sample(const char* name) { return brindle_test::built_file(fs::path("generated") / "sample" / name); }

// Runs pause_when_suspended; with `inactive`, the window is inactive when it
// starts and comes back after a while of busy waiting. True when it waited.
bool pause_while_inactive(bool inactive) {
    // released is set only by the hook, so it records whether focus had to be given back.
    bool released = false;
    // The delay counts from the poll count at the start of this call, not from polls made by
    // earlier tests.
    const long from = pt::PollCount();
    if (inactive) {
        pt::SetFocus(false);
        // The hook runs on the polls made while pause_when_suspended waits. After 50 of them it
        // restores focus once, and released keeps later polls from doing it again.
        pt::SetPollHook([&](long poll) {
            if (!released && poll - from >= 50) {
                released = true;
                pt::SetFocus(true);
            }
        });
    }
    shell::pause_when_suspended();
    // The hook captures locals by reference, so it must be removed before they go out of scope.
    pt::SetPollHook(nullptr);
    return released;
}

}  // namespace

TEST(ShellSounds, EffectsStartOnFreshChannelsAtTheEffectsVolumeAndUnloadedOnesAreSilent) {
    Harness h("Game");
    const TSound blip = TSound::Load(sample("blip.ogg").string(), platform::kSoundOnce);
    ASSERT_TRUE(blip);
    shell::sfx_volume = 0.3f;
    pt::ClearSoundLog();
    shell::play_sfx(blip);
    shell::play_sfx(blip);
    const auto& log = pt::SoundLog();
    // Each play_sfx call logs three entries: cue, volume, resume. Entries 0 and 3 are the two
    // cues.
    ASSERT_EQ(log.size(), 6u);
    // The second effect gets its own channel, so it does not cut off the first.
    EXPECT_NE(log[0].channel, log[3].channel);
    for (int i : {0, 3}) {
        EXPECT_EQ(log[i].what, "cue");
        EXPECT_EQ(log[i + 1].what, "volume");
        // The volume is set before the resume, so the effect starts at sfx_volume.
        EXPECT_FLOAT_EQ(log[i + 1].value, 0.3f);
        EXPECT_EQ(log[i + 2].what, "resume");
    }
    pt::ClearSoundLog();
    // A default TSound is unloaded; play_sfx logs nothing for it, not even a cue.
    shell::play_sfx(TSound());
    EXPECT_TRUE(pt::SoundLog().empty());
}

// Crawlex: play_music(1) is crawlem; Rockburst: 1 the title track, 2 the
// play track; Skyraid: play_music() its one track. Any other number, or a
// missing file, leaves an empty, silent channel.
TEST(ShellSounds, EachGameLoadsItsTracksAnewAndLoopsThemAtTheMusicVolume) {
    struct Case {
        const char* variant;
        int track;  // 0: play_music()
        const char* file;
    };
    const std::vector<Case> cases = {
        {"Crawlex", 1, "data\\crawlem.ogg"},     {"Crawlex", 2, nullptr},
        {"Rockburst", 1, "data\\t_track.ogg"},  {"Rockburst", 2, "data\\p_track.ogg"},
        {"Rockburst", 3, nullptr},              {"Skyraid", 0, "data\\zarvex.ogg"},
        {"Skyraid", 2, nullptr},
    };
    // Each case finds its variant by name and gets a fresh harness, so a file copied for one case
    // is absent in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " track " + std::to_string(c.track));
        for (const variants::Variant& v : variants::games()) {
            if (std::string(v.name) != c.variant) continue;
            Harness h("Game");
            variants::use(v);
            shell::music_volume = 0.5f;
            auto play = [&] { c.track == 0 ? shell::play_music() : shell::play_music(c.track); };
            // A track number the game has no file for leaves music_channel empty and not playing.
            if (!c.file) {
                play();
                EXPECT_FALSE(shell::music_channel);
                EXPECT_EQ(shell::music_channel.Playing(), 0);
                continue;
            }
            // No file yet: silent.
            play();
            // Before the file exists, the load fails and nothing plays.
            EXPECT_EQ(shell::music_channel.Playing(), 0);
            std::string name = c.file;
            // substr(5) drops the five characters "data\" from the game's name, so
            // "data\\crawlem.ogg" is copied to game_dir/data/crawlem.ogg.
            fs::copy_file(sample("loop.ogg"), h.game_dir / "data" / name.substr(5));
            pt::ClearSoundLog();
            // Calling play again after the file appears shows the track is loaded anew on each
            // call.
            play();
            ASSERT_GE(pt::SoundLog().size(), 4u);
            // The log order is a load by the game's own file name, then cue, volume and resume on
            // one channel.
            EXPECT_EQ(pt::SoundLog()[0].what, "load");
            EXPECT_EQ(pt::SoundLog()[0].sound, c.file);
            EXPECT_TRUE(pt::SoundLog()[0].looped) << "a game's music loops";
            const int channel = pt::SoundLog()[1].channel;
            EXPECT_EQ(sound_events(channel), (std::vector<std::string>{"cue", "volume", "resume"}));
            // Entry 2 is that channel's volume, taken from music_volume.
            EXPECT_FLOAT_EQ(pt::SoundLog()[2].value, 0.5f);
            EXPECT_EQ(shell::music_channel.Playing(), 1);
            shell::music_channel.Stop();
        }
    }
}

TEST(ShellSounds, TheUfoLoopStartsOnAFreshChannelWithoutStoppingTheOldOne) {
    Harness h("Game");
    variants::use(variants::games()[1]);
    // No loop sound handed over: an empty, silent channel.
    shell::play_loop();
    EXPECT_FALSE(shell::ufo_channel);
    // The loop sound must be handed over through snd_ufoloop before play_loop has anything to cue.
    shell::snd_ufoloop = TSound::Load(sample("loop.ogg").string(), platform::kSoundLooped);
    ASSERT_TRUE(shell::snd_ufoloop);
    shell::sfx_volume = 0.7f;
    shell::play_loop();
    // A second handle to the first loop, kept so it can still be checked after ufo_channel is
    // replaced.
    const TChannel first = shell::ufo_channel;
    EXPECT_EQ(first.Playing(), 1);
    pt::ClearSoundLog();
    shell::play_loop();
    // Each call cues again on a new channel at sfx_volume, rather than reusing ufo_channel.
    EXPECT_EQ(sound_events(), (std::vector<std::string>{"cue", "volume", "resume"}));
    EXPECT_FLOAT_EQ(pt::SoundLog()[1].value, 0.7f);
    EXPECT_NE(pt::SoundLog()[0].channel, 0);
    EXPECT_EQ(first.Playing(), 1) << "the old loop is the caller's to stop";
    EXPECT_EQ(shell::ufo_channel.Playing(), 1);
    first.Stop();
    shell::ufo_channel.Stop();
}

TEST(ShellSounds, AnInactiveWindowPausesOnlyPlayingMusicAndResumesIt) {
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
        Harness h("Game");
        shell::configure(variants::crawlex());
        fs::copy_file(sample("loop.ogg"), h.game_dir / "data" / "crawlem.ogg");
        // A freshly allocated channel is put in first, so the rows without music still have a
        // real, silent channel to test.
        shell::music_channel = platform::TAudioDriver::AllocChannel();
        if (c.music_on) shell::play_music(1);
        // Stopped before the wait, this music is not playing and must be neither paused nor
        // resumed.
        if (c.stopped_before) shell::music_channel.Stop();
        pt::ClearSoundLog();
        // The return is true only when focus had to be given back, so the active row shows the
        // call returned without waiting.
        EXPECT_EQ(pause_while_inactive(c.inactive), c.inactive);
        EXPECT_EQ(sound_events(), c.expected);
        EXPECT_EQ(shell::music_channel.Playing(), c.playing_after);
        if (c.music_on) shell::music_channel.Stop();
    }
}

// Crawlex pauses its music only; Rockburst the music and then the UFO loop
// whenever it plays; Skyraid the UFO loop only while the UFO flies (limbo
// 0), so a loop still sounding in limbo is neither paused nor resumed.
TEST(ShellSounds, EachGamePausesItsOwnChannelsMusicFirstAndResumesThemInOrder) {
    struct Case {
        const char* variant;
        int limbo;
        bool ufo_paused;
    };
    const std::vector<Case> cases = {
        {"Crawlex", 1, false}, {"Rockburst", 1, true}, {"Skyraid", 0, true}, {"Skyraid", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " limbo " + std::to_string(c.limbo));
        for (const variants::Variant& v : variants::games()) {
            if (std::string(v.name) != c.variant) continue;
            Harness h("Game");
            variants::use(v);
            // ufo_limbo decides for Skyraid only whether its loop counts as flying; the other
            // games ignore it here.
            variants::doubles.ufo_limbo = c.limbo;
            const TSound loop = TSound::Load(sample("loop.ogg").string(), platform::kSoundLooped);
            ASSERT_TRUE(loop);
            pt::ClearSoundLog();
            // The music is cued straight from the looped sample, so each game has playing music
            // without needing its track file. SetPaused(0) starts it.
            shell::music_channel = TSound::Cue(loop);
            shell::music_channel.SetPaused(0);
            ASSERT_FALSE(pt::SoundLog().empty());
            // The music's channel is read from the cue, the first logged entry.
            const int music = pt::SoundLog()[0].channel;
            shell::snd_ufoloop = loop;
            // play_loop starts the UFO loop now, so both channels are playing when the window goes
            // inactive.
            shell::play_loop();
            pt::ClearSoundLog();
            EXPECT_TRUE(pause_while_inactive(true));
            // With the loop paused, the order is pause music, pause loop, resume music, resume
            // loop. Otherwise it is pause music, then resume music.
            std::vector<std::string> expected = {"pause"};
            if (c.ufo_paused) expected.push_back("pause");
            expected.push_back("resume");
            if (c.ufo_paused) expected.push_back("resume");
            EXPECT_EQ(sound_events(), expected);
            // Music first in both rounds.
            const auto& log = pt::SoundLog();
            ASSERT_EQ(log.size(), expected.size());
            EXPECT_EQ(log[0].channel, music);
            // The music's resume sits at index 2 when the loop was paused too, and at 1 otherwise.
            EXPECT_EQ(log[c.ufo_paused ? 2 : 1].channel, music);
            if (c.ufo_paused) {
                EXPECT_NE(log[1].channel, music);
                // The loop is resumed on the same channel it was paused on.
                EXPECT_EQ(log[3].channel, log[1].channel);
            }
            EXPECT_EQ(shell::music_channel.Playing(), 1);
            // The loop is playing after the wait in every case; when it was not paused, it never
            // stopped.
            EXPECT_EQ(shell::ufo_channel.Playing(), 1);
            shell::music_channel.Stop();
            shell::ufo_channel.Stop();
        }
    }
}

// A close request ends the wait for an inactive window and stays pending for
// the game's loop; what was paused plays again.
TEST(ShellSounds, ACloseRequestEndsTheWaitForTheWindow) {
    Harness h("Game");
    shell::configure(variants::crawlex());
    fs::copy_file(sample("loop.ogg"), h.game_dir / "data" / "crawlem.ogg");
    shell::play_music(1);
    ASSERT_EQ(shell::music_channel.Playing(), 1);
    pt::SetFocus(false);
    const long from = pt::PollCount();
    pt::SetPollHook([&](long poll) {
        // The close request comes at exactly 50 polls, while focus stays off.
        if (poll == from + 50) pt::RequestClose();
    });
    pt::ClearSoundLog();
    shell::pause_when_suspended();
    pt::SetPollHook(nullptr);
    // The wait lasted at least those 50 polls and ended with the app still suspended, so the close
    // request, not focus, ended it.
    EXPECT_GE(pt::PollCount(), from + 50);
    EXPECT_EQ(platform::IsAppSuspended(), 1);
    // The music is still paused and resumed when the wait ends by a close request.
    EXPECT_EQ(sound_events(), (std::vector<std::string>{"pause", "resume"}));
    // The request is left pending for the game's loop to act on.
    EXPECT_EQ(platform::CloseRequested(), 1);
    shell::music_channel.Stop();
    pt::SetFocus(true);  // for the tests after this one in the same process
    EXPECT_EQ(platform::IsAppSuspended(), 0);
}
