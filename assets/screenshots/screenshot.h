// The carousel's screenshot of a game: a real frame of play, drawn by the
// game's own code headless (the platform's test mode, whose clock and random
// seed are the same at every run), shrunk to 200x150 and written as a PNG.
// Each game's program gives its steps and the input of each frame.
//
//   <game>_screenshot OUT.png SOUNDS_FOLDER
//
// The game runs in a temporary arcade folder of its own, with the sounds the
// build made copied into its data folder; nothing else is read or written.
#pragma once
#include <functional>
#include <string>

namespace screenshot {

struct Play {
    std::string folder;                     // the game's folder in the arcade, e.g. "Rockburst"
    std::function<void()> configure_shell;  // the game's steps, as the tests run them
    std::function<void()> start_up;
    std::function<void()> run_frame;
    // The scripted input before frame `frame` (0 for the first after start-up).
    std::function<void(long frame)> input;
    // Whether the frame just drawn is the one to keep; asked after every
    // frame from `frame` 0 on, up to max_frames.
    std::function<bool(long frame)> keep;
    long max_frames = 3000;
};

// Runs the game and writes the kept frame; the exit code for main().
int take(int argc, char** argv, const Play& play);

}  // namespace screenshot
