// Shared between the platform's own areas; not for the programs.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <string>

namespace platform::detail {

// test_seams.cpp: starts SDL subsystems once (on the dummy drivers in test
// mode), and whether the program runs in test mode.
void EnsureSdl(Uint32 subsystems);
bool TestMode();
// input.cpp: takes in pending SDL events and scripted input; counts a poll.
void PumpEvents();
// input.cpp: a frame was shown; polls soon after it never wait.
void FrameShown();

// display.cpp: the window (null before OpenDisplay, or when none could be
// opened) and the mapping between window pixels and the 640x480 picture.
SDL_Window* Window();
void WindowToLogical(int wx, int wy, int& lx, int& ly);
void LogicalToWindow(int lx, int ly, int& wx, int& wy);

// file.cpp: a regular file opened for reading as OpenFileForReading opens
// it (-1 for a missing one, anything else at the name, or an "incbin::"
// name), and the rest of such a file from its current offset, as
// ReadWholeFile reads it. The caller closes the file.
int OpenFileToRead(const std::string& path);
bool ReadOpenFile(int fd, std::string& bytes, std::size_t max_bytes);

// Each area's state back to what a freshly started program finds, for
// testing::ResetPlatform.
void ResetApp();           // app.cpp
void ResetDisplay();       // display.cpp: closes the window, drops the back buffer
void ResetDrawState();     // draw.cpp
void ResetImageDefaults(); // image.cpp
void ResetFont();          // font.cpp
void ResetInput();         // input.cpp
void ResetPads();          // pad.cpp: detaches the test pads, forgets presses
void ResetFiles();         // file.cpp: forgets the pretended mount points

// test_seams.cpp: PresentFrame calls OnFrame after showing a frame,
// PumpEvents calls OnPoll each time it takes in input. Both count, enforce
// the test limits and call the test's hooks.
void OnFrame();
void OnPoll();

}  // namespace platform::detail
