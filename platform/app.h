// Application services: start-up, window state, message boxes, time.
#pragma once
#include <functional>
#include <string>

namespace platform {

// Start-up: makes the program's own folder the current folder and starts
// SDL. Call first in main (after registering embedded files is fine too).
void InitPlatform(int argc, char** argv);

int IsAppSuspended();
// 1 once after the user (or the system, with SIGTERM, SIGINT or SIGHUP at
// logout, shutdown or when its terminal closes) asked the program to close;
// the request is then taken. SIGQUIT keeps its default.
//
// A signal, or a lost window system, also means no one may be there to
// answer a message box: EndsUnattended then gives 1.
int CloseRequested();
// 1 while a close request waits to be taken by CloseRequested, which it
// leaves pending: a wait (for the window to become active again) ends on it
// and the program's loop then takes the request as usual.
int IsClosePending();

// 1 once the program is ending with no one there to answer it: a close
// signal came (see CloseRequested), or its window system went away.
int EndsUnattended();

// What the program keeps when its window system goes away under it (the X
// server ends or restarts with the desktop session): the part of its exit
// that needs no window system, such as writing its files. Set it once what
// it saves has been read (before that, the files on disk are all there is);
// an empty function forgets it, and EndProgram forgets it too. On the loss,
// at any moment after the program first connects, the platform says so in
// one line on standard error, runs the save, ends every child process as
// EndProgram does and ends the program with kExitNoDisplay at once, never
// talking to the window system again. A message box's own process, a fork
// of the program, only ends.
void SetSaveOnLostDisplay(std::function<void()> save);

struct TSystemDriver {
    static void MoveMouse(int x, int y);
    static void SetMouseVisible(int visible);
    // serious 0: information icon, 1: warning icon. A box may show before
    // the window opens: the program connects to the window system first and
    // stays connected, so the box's end never leaves the X server without a
    // client. Where no box can show, the text goes to standard error
    // (Confirm then answers OK).
    static void Notify(const std::string& text, int serious);
    // 1 for OK, 0 for Cancel.
    static int Confirm(const std::string& text, int serious);
};

void OpenWebPage(const std::string& address);
// Ends every child process, then the program with exit code `code` (0 for
// an ordinary end). It does not wait for a sound device that is still
// opening: there is nothing to close yet.
[[noreturn]] void EndProgram(int code = 0);
// The exit code of a program that ends because it cannot show its window, or
// because its window system went away.
inline constexpr int kExitNoDisplay = 1;
// The exit code of a program whose saves at its exit did not all reach the
// disk.
inline constexpr int kExitSaveFailed = 2;
void SleepMillis(int ms);
int MillisecondClock();
const std::string& ProgramFilePath();

}  // namespace platform
