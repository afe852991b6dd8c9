/*
 * Formats score numbers with a leading zero below 10, and raises a best score, with its sound
 * played at most once per game.
 */
#include "shell/score.h"

#include "platform/text.h"
#include "shell/shell.h"

namespace shell {

std::string score_text(const std::string& prefix, int value) {
    return prefix + (value < 10 ? "0" : "") + platform::StringFromInt(value);
}

void raise_best_score(int score, int& best, int& announced, const platform::TSound& sound) {
    if (score <= best) return;
    if (announced == 0) {
        announced = 1;
        play_sfx(sound);
    }
    best = score;
}

}  // namespace shell
