// The whole arcade's sounds side by side, decoded from the files the build
// made: an effect is about as loud as the effects of the same role in every
// other program, and the writer keeps every file a decibel under full scale
// whatever the encoder does to its peaks.
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include "decode.h"
#include "ogg_write.h"

using namespace asset_test;

namespace {

// What a sound does for the player. Within a role the loudest and the
// quietest sound may lie at most this far apart.
constexpr float kRoleSpreadDb = 6.0f;

struct Heard {
    const char* file;  // under the generated folder
    const char* role;
};

// Every effect, loop and tune of the arcade.
const Heard kSounds[] = {
    // The player's own fire.
    {"crawlex/data/p1shot.ogg", "shot"},
    {"crawlex/data/p2shot.ogg", "shot"},
    {"rockburst/data/shoot.ogg", "shot"},
    {"skyraid/data/shoot.ogg", "shot"},
    // Something struck or shot down.
    {"crawlex/data/thump.ogg", "hit"},
    {"rockburst/data/astrohit.ogg", "hit"},
    {"skyraid/data/alienhit.ogg", "hit"},
    {"skyraid/data/thud.ogg", "hit"},
    // A ship lost, a big explosion.
    {"crawlex/data/explode.ogg", "blast"},
    {"skyraid/data/explode.ogg", "blast"},
    {"skyraid/data/ufohit.ogg", "blast"},
    // Stages, bonuses, fanfares, the arcade's opening jingle.
    {"crawlex/data/shroom.ogg", "jingle"},
    {"crawlex/data/bonus.ogg", "jingle"},
    {"crawlex/data/x1life.ogg", "jingle"},
    {"crawlex/data/stage.ogg", "jingle"},
    {"rockburst/data/stage.ogg", "jingle"},
    {"rockburst/data/bonus.ogg", "jingle"},
    {"skyraid/data/warpin.ogg", "jingle"},
    {"skyraid/data/hiscore.ogg", "jingle"},
    {"skyraid/data/rebirth.ogg", "jingle"},
    {"frontend/Config/bn_intro.ogg", "jingle"},
    // Enemies arriving, the engine, the cloak, the UFOs' hum.
    {"crawlex/data/spider.ogg", "presence"},
    {"crawlex/data/scorpion.ogg", "presence"},
    {"crawlex/data/flea.ogg", "presence"},
    {"crawlex/data/mosquito.ogg", "presence"},
    {"rockburst/data/cloak.ogg", "presence"},
    {"rockburst/data/thrust.ogg", "presence"},
    {"rockburst/data/ufoloop.ogg", "presence"},
    {"skyraid/data/blockhit.ogg", "presence"},
    {"skyraid/data/ufoloop.ogg", "presence"},
    // The front-end's console.
    {"frontend/Config/click_button.ogg", "console"},
    {"frontend/Config/abort_error.ogg", "console"},
    {"frontend/Config/alert_open.ogg", "console"},
    {"frontend/Config/game_select.ogg", "console"},
    // The music.
    {"crawlex/data/crawlem.ogg", "music"},
    {"rockburst/data/t_track.ogg", "music"},
    {"rockburst/data/p_track.ogg", "music"},
    {"skyraid/data/zarvex.ogg", "music"},
    {"frontend/Config/bn_arcade1.ogg", "music"},
};

struct Level {
    float db;
    std::string file;
};

// The quietest and the loudest sound of each role, by RMS over the whole file.
std::map<std::string, std::pair<Level, Level>> levels_by_role() {
    std::map<std::string, std::pair<Level, Level>> range;
    for (const Heard& h : kSounds) {
        const Sound s = read_ogg(kGenerated + "/" + h.file);
        EXPECT_TRUE(s.ok()) << h.file;
        if (!s.ok()) continue;
        const Level l{dbfs(s.rms()), h.file};
        auto [it, fresh] = range.try_emplace(h.role, l, l);
        if (fresh) continue;
        if (l.db < it->second.first.db) it->second.first = l;
        if (l.db > it->second.second.db) it->second.second = l;
    }
    return range;
}

TEST(ArcadeSounds, EachRoleIsAboutAsLoudInEveryProgram) {
    const auto range = levels_by_role();
    EXPECT_EQ(range.size(), 7u);
    for (const auto& [role, r] : range) {
        const auto& [quietest, loudest] = r;
        EXPECT_LE(loudest.db - quietest.db, kRoleSpreadDb)
            << role << ": " << loudest.file << " at " << loudest.db << " dB, " << quietest.file << " at "
            << quietest.db << " dB";
    }
}

TEST(ArcadeSounds, ShotsStayQuieterThanExplosions) {
    const auto range = levels_by_role();
    ASSERT_TRUE(range.count("shot") && range.count("blast"));
    const Level& loudest_shot = range.at("shot").second;
    const Level& quietest_blast = range.at("blast").first;
    EXPECT_LT(loudest_shot.db, quietest_blast.db) << loudest_shot.file << " against " << quietest_blast.file;
}

// The encoder's noise lifts the peaks of dense sounds; the writer must
// notice and lower the level, and must leave a sound with headroom alone.
TEST(OggWriter, KeepsEveryFileADecibelUnderFullScale) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sound_levels_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const size_t n = assets::kSampleRate / 2;
    std::vector<float> noise(n), tone(n);
    uint32_t seed = 1;
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        noise[i] = (static_cast<float>(seed >> 8) / 8388608.0f - 1.0f) * 0.999f;
        tone[i] = 0.5f * std::sin(6.2831853f * 440.0f * static_cast<float>(i) / assets::kSampleRate);
    }
    struct Case {
        const char* name;
        const std::vector<float>& samples;
        float min_peak_db, max_peak_db;
    } cases[] = {
        {"full-scale noise", noise, -2.0f, kPeakCeilingDb},
        {"tone at half scale", tone, dbfs(0.5f) - 0.3f, dbfs(0.5f) + 0.3f},
    };
    for (const Case& c : cases) {
        const std::string path = (dir / "level.ogg").string();
        assets::write_ogg(path, c.samples, 1);
        const Sound s = read_ogg(path);
        ASSERT_TRUE(s.ok()) << c.name;
        EXPECT_EQ(s.frames(), n) << c.name;
        EXPECT_LE(dbfs(s.peak()), c.max_peak_db) << c.name;
        EXPECT_GE(dbfs(s.peak()), c.min_peak_db) << c.name << " lowered more than it needed";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
