// Sound effects, looped music and the pause while the window is inactive.
#include <vector>

#include "platform/platform.h"
#include "shell/shell.h"

namespace shell {

using namespace platform;

int play_sfx(const TSound& sound) {
    // A sound that did not load stays silent.
    if (!sound) return 0;
    TChannel channel = TSound::Cue(sound);
    channel.SetVolume(sfx_volume);
    channel.SetPaused(0);
    return 0;
}

namespace {

std::string music_file(int track) {
    switch (track) {
        case 1: return config().music_track_1;
        case 2: return config().music_track_2;
        default: return "";
    }
}

}  // namespace

int play_music(int track) {
    const TSound sound = TSound::Load(music_file(track), kSoundLooped);
    // The previous channel is released, not stopped: callers stop it first.
    // A track that did not load leaves a silent, empty channel.
    music_channel = sound ? TSound::Cue(sound) : TChannel();
    music_channel.SetVolume(music_volume);
    music_channel.SetPaused(0);
    return 0;
}

// The one track of a game with a single tune.
int play_music() { return play_music(1); }

int play_loop() {
    // The previous loop is not stopped here: every path that ends a UFO has
    // stopped ufo_channel already. A loop sound that did not load leaves an
    // empty, silent channel.
    ufo_channel = snd_ufoloop ? TSound::Cue(snd_ufoloop) : TChannel();
    ufo_channel.SetVolume(sfx_volume);
    ufo_channel.SetPaused(0);
    return 0;
}

int pause_when_suspended() {
    // A game that is quitting, or has a close request waiting to be taken,
    // does not wait for its window: a loop of its own (a lost-ship or
    // game-over animation) runs on without pausing the music every frame,
    // and the request is taken when the main loop gets to it.
    if (IsAppSuspended() == 0 || quit_flag != 0 || IsClosePending() != 0) return 0;
    // Pause only what plays, and resume exactly that afterwards.
    std::vector<TChannel> paused;
    auto pause = [&](const TChannel& channel) {
        if (channel.Playing() == 1) {
            paused.push_back(channel);
            channel.SetPaused(1);
        }
    };
    pause(music_channel);
    if (config().paused_channels) {
        for (const TChannel& channel : config().paused_channels()) pause(channel);
    }
    // A close request (the user, or SIGTERM at logout) ends the wait; the
    // game's loop then takes it and exits through its exit sequence.
    while (IsAppSuspended() != 0 && IsClosePending() == 0) {
    }
    for (const TChannel& channel : paused) channel.SetPaused(0);
    return 0;
}

}  // namespace shell
