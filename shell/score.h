// The score line's numbers and the best score's rise, as the games share
// them.
#pragma once
#include <string>

#include "platform/audio.h"

namespace shell {

// `prefix` and then `value` with at least two digits: ("1up ", 5) gives
// "1up 05", ("Best: ", 120) "Best: 120". A value below 0 gets the 0 too.
std::string score_text(const std::string& prefix, int value);

// The best score follows a score that passes it. The first time in a game
// (while `announced` is 0) `sound` plays once and `announced` becomes 1; the
// game sets it back to 0 when a new game starts.
void raise_best_score(int score, int& best, int& announced, const platform::TSound& sound);

}  // namespace shell
