// Where this build tree lies: the generated pictures and sounds, the laid-out
// arcade, the asset tool and the front-end's stand-in game program. Only
// build_paths.cpp knows the folder, so every other test source is the same
// whichever folder it is built in, and a compiler cache can share it between
// checkouts.
#pragma once

namespace brindle_test {

// The build tree's top folder, without a trailing '/'.
const char* build_dir();
// The stand-in game program the front-end's tests start.
const char* fake_game_path();

}  // namespace brindle_test
