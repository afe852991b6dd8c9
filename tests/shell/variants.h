// The shell's configurations as each game hands them over, without linking
// any game: Crawlex, Rockburst and Skyraid through their own header-only
// configuration functions. The games' hooks are stood in for by small test
// doubles whose effects the tests can see.
#pragma once

#include <string>
#include <vector>

#include "crawlex/shell_config.h"
#include "platform/platform.h"
#include "rockburst/shell_config.h"
#include "shell/shell.h"
#include "skyraid/shell_config.h"

namespace variants {

// Stand-ins for the games' own state that their hooks read or write.
struct Doubles {
    int best_sc = 0;         // Rockburst's and Skyraid's player.best_sc
    int ufo_limbo = 1;       // Skyraid's ufo.limbo: 0 while the UFO flies
    int backdrops = 0;       // frames whose backdrop hook ran
    int music_playing_at_first_backdrop = -1;
};
inline Doubles doubles;

enum class Program { Crawlex, Rockburst, Skyraid };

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

// Each game's own configuration, built by the game's own function; only the
// hooks that reach into a game's state are doubles.
inline shell::Config crawlex() { return ::crawlex::shell_config(); }

inline shell::Config rockburst() {
    return ::rockburst::shell_config({.draw_backdrop =
                                        [] {
                                            ++doubles.backdrops;
                                            backdrop();
                                        },
                                    .best_score = []() -> int& { return doubles.best_sc; }});
}

inline shell::Config skyraid() {
    return ::skyraid::shell_config(
        {.draw_playfield =
             [] {
                 if (doubles.backdrops++ == 0) doubles.music_playing_at_first_backdrop = shell::music_channel.Playing();
                 backdrop();
             },
         .ufo_flies = [] { return doubles.ufo_limbo == 0; },
         .best_score = []() -> int& { return doubles.best_sc; }});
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
