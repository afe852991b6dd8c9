// The shell's configurations as each program hands them over, built here
// without linking any program: Crawlex, Rockburst, Skyraid and the
// front-end. The games' hooks are stood in for by small test doubles whose
// effects the tests can see.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/shell.h"

namespace variants {

// Stand-ins for the games' own state that their hooks read or write.
struct Doubles {
    int best_sc = 0;         // Rockburst's and Skyraid's player.best_sc
    int ufo_limbo = 1;       // Skyraid's ufo.limbo: 0 while the UFO flies
    int backdrops = 0;       // frames whose backdrop hook ran
    int music_playing_at_first_backdrop = -1;
};
inline Doubles doubles;

enum class Program { Crawlex, Rockburst, Skyraid, FrontEnd };

struct Variant {
    Program program;
    const char* name;
    shell::Config config;
};

// A backdrop the tests can tell from a cleared screen: dark blue.
inline void backdrop() {
    platform::SetClearColour(0, 0, 40);
    platform::ClearBackBuffer();
    platform::SetClearColour(0, 0, 0);
}

inline shell::Config crawlex() {
    shell::Config c;
    c.holo_in_mode_file = true;
    c.scan_lines = shell::ScanLines::RetroOption;
    c.pointer_step = 4;
    c.music_track_1 = "data\\crawlem.ogg";
    return c;
}

inline shell::Config rockburst() {
    shell::Config c;
    c.scan_lines = shell::ScanLines::WhenNo3D;
    c.pointer_step = 6;
    c.music_track_1 = "data\\t_track.ogg";
    c.music_track_2 = "data\\p_track.ogg";
    // Its backdrop with the dark overlay, then scan lines in grey 10.
    c.logo_backdrop = [] {
        ++doubles.backdrops;
        backdrop();
        shell::draw_scan_lines(10);
    };
    c.paused_channels = [] { return std::vector<platform::TChannel>{shell::ufo_channel}; };
    c.best_score = []() -> int& { return doubles.best_sc; };
    return c;
}

inline shell::Config skyraid() {
    shell::Config c;
    c.pointer_step = 6;
    c.music_track_1 = "data\\zarvex.ogg";
    c.logo_start = [] { shell::play_music(); };
    c.logo_backdrop = [] {
        if (doubles.backdrops++ == 0) doubles.music_playing_at_first_backdrop = shell::music_channel.Playing();
        backdrop();
    };
    // The UFO's loop only while the UFO is on its way.
    c.paused_channels = [] {
        return doubles.ufo_limbo == 0 ? std::vector<platform::TChannel>{shell::ufo_channel}
                                      : std::vector<platform::TChannel>{};
    };
    c.best_score = []() -> int& { return doubles.best_sc; };
    return c;
}

inline shell::Config frontend() {
    shell::Config c;
    c.frontend_centring = true;
    return c;
}

inline std::vector<Variant> games() {
    return {{Program::Crawlex, "Crawlex", crawlex()},
            {Program::Rockburst, "Rockburst", rockburst()},
            {Program::Skyraid, "Skyraid", skyraid()}};
}

// Configures the shell for a variant and resets the doubles.
inline void use(const Variant& v) {
    doubles = Doubles{};
    shell::configure(v.config);
}

// The best score where the variant keeps it.
inline int& best_score(const Variant& v) { return v.program == Program::Crawlex ? shell::hiscore : doubles.best_sc; }

}  // namespace variants
