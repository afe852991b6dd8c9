// The effect sounds of play and of the menus, the best-score sound once per
// game, and the menu's volumes reaching the channels.
#include <string>
#include <vector>

#include "harness.h"

using namespace skyraid;
namespace pt = platform::testing;

namespace {

// A game in play past the warp-in, no invader firing, no UFO coming.
void quiet_play(SkyraidHarness& h) {
    h.copy_game_sounds();
    h.start_past_splash();
    h.start_game();
    h.past_warp_in();
    for (auto& v : invaders) v->shot_tmr = 1 << 30;
    ufo->rel_ctr = 1 << 30;
}

// A player shot right over an invader, for the next frame.
void shoot_down(SkyraidHarness& h, const invader_tag& v) {
    auto s = platform::CreateObject<pshot_tag>();
    s->x = static_cast<int>(v.x);
    s->y = static_cast<int>(v.y) + 4;
    pshot_list.AddLast(s);
    h.frame();
}

}  // namespace

// Firing, a shot on the shield strip and an invader shot down each sound
// once.
TEST(SkyraidGameSounds, ShootThudAndInvaderHit) {
    SkyraidHarness h(true);
    quiet_play(h);
    pt::MoveMouseTo(320, 440);
    h.frame();
    pt::ClearSoundLog();
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    EXPECT_EQ(SkyraidHarness::cues_of("shoot.ogg"), 1);
    while (pshot_list.Count() > 0) h.frame();
    EXPECT_EQ(SkyraidHarness::cues_of("thud.ogg"), 1) << "the shot met the middle shield";
    EXPECT_EQ(SkyraidHarness::cues_of("alienhit.ogg"), 0);
    blocker->enable = 0;
    shoot_down(h, *invaders[12]);
    ASSERT_EQ(invaders[12]->alive, 0);
    EXPECT_EQ(SkyraidHarness::cues_of("alienhit.ogg"), 1);
    EXPECT_EQ(SkyraidHarness::cues_of("shoot.ogg"), 1);
    EXPECT_EQ(SkyraidHarness::cues_of("thud.ogg"), 1);
}

// The best-score sound plays when a game first passes the best score, not
// again in that game, and again in the next game that passes it.
TEST(SkyraidGameSounds, TheBestScoreSoundOncePerGame) {
    SkyraidHarness h(true);
    h.write_ints("data/hiscore.dat", {15});
    quiet_play(h);
    blocker->enable = 0;
    pt::ClearSoundLog();
    shoot_down(h, *invaders[40]);  // 10, below 15
    EXPECT_EQ(SkyraidHarness::cues_of("hiscore.ogg"), 0);
    shoot_down(h, *invaders[41]);  // 20
    EXPECT_EQ(SkyraidHarness::cues_of("hiscore.ogg"), 1);
    EXPECT_EQ(player->best_sc, 20);
    shoot_down(h, *invaders[42]);
    shoot_down(h, *invaders[0]);
    EXPECT_EQ(player->best_sc, 70);
    EXPECT_EQ(SkyraidHarness::cues_of("hiscore.ogg"), 1) << "once per game";
    // Quit, start again and pass 70.
    pt::TapKey(platform::kKeyEscape);
    h.frame();
    pt::TapKey(platform::kKeyEscape);
    h.frame();
    ASSERT_EQ(game_state, kStateTitle);
    h.start_game();
    h.past_warp_in();
    for (auto& v : invaders) v->shot_tmr = 1 << 30;
    blocker->enable = 0;
    pt::ClearSoundLog();
    shoot_down(h, *invaders[1]);   // 40
    shoot_down(h, *invaders[11]);  // 60
    EXPECT_EQ(SkyraidHarness::cues_of("hiscore.ogg"), 0);
    EXPECT_EQ(player->best_sc, 70);
    shoot_down(h, *invaders[21]);  // 80
    EXPECT_EQ(SkyraidHarness::cues_of("hiscore.ogg"), 1);
    EXPECT_EQ(player->best_sc, 80);
}

// "Exit Skyraid", Escape on the title and "Quit This Game" each play the
// best-score sound once.
TEST(SkyraidGameSounds, LeavingSoundsTheBestScoreSound) {
    enum Way { kExit, kEscape, kQuit };
    for (Way way : {kExit, kEscape, kQuit}) {
        SCOPED_TRACE(way);
        SkyraidHarness h(true);
        h.copy_game_sounds();
        h.start_past_splash();
        if (way == kQuit) {
            h.start_game();
            pt::TapKey(platform::kKeySpace);
            h.frame();
            ASSERT_EQ(game_state, kStatePause);
        }
        pt::MoveMouseTo(320, 405);
        h.frame();
        pt::ClearSoundLog();
        if (way == kEscape) {
            pt::TapKey(platform::kKeyEscape);
        } else {
            pt::ClickMouse(platform::kMouseLeft);
        }
        h.frame();
        EXPECT_EQ(SkyraidHarness::cues_of("hiscore.ogg"), 1);
        EXPECT_EQ(quit_flag, way == kQuit ? 0 : 1);
        EXPECT_EQ(game_state, kStateTitle);
    }
}

// The volume options: the music's new volume reaches the playing music at
// once, the effects' reaches the UFO's loop and the sample played with it.
TEST(SkyraidGameSounds, MenuVolumesReachTheChannels) {
    SkyraidHarness h(true);
    quiet_play(h);
    ufo->rel_ctr = 0;
    h.frame();
    ASSERT_EQ(ufo->limbo, 0);
    int music = 0, loop = 0;
    for (const auto& e : pt::SoundLog()) {
        const std::string& f = e.sound;
        if (e.what == "cue" && f.size() >= 10 && f.compare(f.size() - 10, 10, "zarvex.ogg") == 0) music = e.channel;
        if (e.what == "cue" && f.size() >= 11 && f.compare(f.size() - 11, 11, "ufoloop.ogg") == 0) loop = e.channel;
    }
    ASSERT_NE(music, 0);
    ASSERT_NE(loop, 0);
    pt::TapKey(platform::kKeySpace);
    h.frame();
    ASSERT_EQ(game_state, kStatePause);
    // The volume given to a channel by the events since the log was cleared.
    const auto volumes = [](int channel) {
        std::vector<float> out;
        for (const auto& e : pt::SoundLog())
            if (e.what == "volume" && e.channel == channel) out.push_back(e.value);
        return out;
    };
    struct Case {
        int y;
        bool music;
        float volume;
    };
    // From Max a step gives Off, the next 10%.
    for (const Case& c : {Case{325, true, 0.0f}, Case{325, true, 0.1f}, Case{365, false, 0.0f}, Case{365, false, 0.1f}}) {
        SCOPED_TRACE(c.y);
        pt::MoveMouseTo(320, c.y);
        h.frame();
        pt::ClearSoundLog();
        pt::ClickMouse(platform::kMouseLeft);
        h.frame();
        const auto v = volumes(c.music ? music : loop);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_NEAR(v[0], c.volume, 1e-5f);
        if (c.music) {
            EXPECT_EQ(SkyraidHarness::cues_of("hiscore.ogg"), 0);
            continue;
        }
        // The sample: cued, then given the new volume on its own channel.
        int sample = 0;
        for (const auto& e : pt::SoundLog())
            if (e.what == "cue") sample = e.channel;
        ASSERT_EQ(SkyraidHarness::cues_of("hiscore.ogg"), 1);
        const auto sv = volumes(sample);
        ASSERT_EQ(sv.size(), 1u);
        EXPECT_NEAR(sv[0], c.volume, 1e-5f);
    }
}
