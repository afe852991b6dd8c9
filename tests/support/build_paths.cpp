/*
 * Returns build-tree folders fixed as string macros when this source compiles.
 */
#include "support/build_paths.h"

namespace brindle_test {

const char* build_dir() { return BRINDLE_BINARY_DIR; }
// Adjacent literals join at compile time, adding "/fake_game" to the folder.
const char* fake_game_path() { return BRINDLE_TESTS_BINARY_DIR "/fake_game"; }

}  // namespace brindle_test
