// Test seams: headless runs, scripted input, records of what the program did.
// Nothing here is used by the programs themselves.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace platform::testing {

// Call first: SDL's dummy video and audio drivers, no waiting anywhere
// (PresentFrame and SleepMillis return at once, the clock is fake), message
// boxes answered from a script, EndProgram throws ProgramEnded, and
// InitPlatform leaves the current folder as the test set it.
void EnableTestMode();
bool InTestMode();
// Puts the platform back as a freshly started program finds it: out of test
// mode, no window, the plain drawing state, default image flags and font, no
// input pending or counted, no test pads, no hooks, limits or logs. A test
// program whose cases share one process calls it before each case.
void ResetPlatform();

// Thrown by EndProgram in test mode.
struct ProgramEnded {
    int code = 0;
};
// Thrown when a limit of SetLimits is passed, so a test fails instead of hanging.
struct LimitExceeded : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Called at the end of every PresentFrame with the number of frames presented
// so far (1 for the first). A test injects input, reads globals or pixels here.
void SetFrameHook(std::function<void(long frame)> hook);
long FrameCount();
// Called every time the platform takes in input (each input query, each
// present, each IsAppSuspended), with the number of such polls so far; drives
// the busy waits.
void SetPollHook(std::function<void(long poll)> hook);
long PollCount();
void SetLimits(long max_frames, long max_polls);

// The back buffer.
unsigned ReadPixel(int x, int y);  // 0x00RRGGBB
bool SaveBackBufferPng(const std::string& path);

// Scripted input, taken in by the next input poll as if it came from SDL.
// Keys are Windows virtual-key codes.
void PressKey(int vk);
void ReleaseKey(int vk);
void TapKey(int vk);  // press and release
void TypeChar(int code);
void MoveMouseTo(int x, int y);  // in 640x480 coordinates
void PressMouse(int button);     // 1 left, 2 right, 3 middle
void ReleaseMouse(int button);
void ClickMouse(int button);
void SetFocus(bool active);
void RequestClose();
// A close request as SIGTERM, SIGINT or SIGHUP makes it: taken by the next
// poll, and EndsUnattended gives 1 from now on.
void RequestCloseBySignal(int sig);
// The window system goes away now, as Xlib reports it: the program's save
// for that runs and ProgramEnded is thrown with kExitNoDisplay.
void LoseWindowSystem();

// Pads are SDL virtual joysticks; AttachPad gives the new pad's number.
int AttachPad();
void DetachPad(int pad);
// Detaches every pad attached by AttachPad, so the next test starts with none.
void DetachAllPads();
void SetPadAxis(int pad, int axis, float value);  // axis 0 x, 1 y; -1.0..1.0
void SetPadButton(int pad, int button, bool down);  // button: a PadButton

// Message boxes: answers for Confirm in order (1 OK, 0 Cancel; 1 when none
// is left), and what Notify and Confirm were asked.
void ScriptConfirmAnswers(std::vector<int> answers);
// Called while a Notify or Confirm box is up, before it is answered, with
// its text: input scripted here is taken in by the first poll after the
// box, as a real box leaves the presses made meanwhile queued.
void SetMessageBoxHook(std::function<void(const std::string& text)> hook);
const std::vector<std::string>& NotifyLog();
const std::vector<std::string>& ConfirmLog();
// The addresses OpenWebPage was asked to open, in order (nothing is opened).
const std::vector<std::string>& WebPageLog();

// Sound events, in order: "load", "cue", "volume", "pause", "resume", "stop".
struct SoundEvent {
    std::string what;
    std::string sound;  // the path the sound was loaded from
    int channel = 0;    // a number per channel, from 1
    float value = 0;    // volume for "volume"
    bool looped = false;  // for "load": the sound was loaded to loop
};
const std::vector<SoundEvent>& SoundLog();
void ClearSoundLog();
// While held, sounds decoded on a thread of their own (long ones, and any of
// unknown length) wait before decoding, so a test sees what TSound::Load did
// on the caller's thread alone. ResetPlatform lets them go.
void HoldSoundDecoders(bool hold);
// The thread on which the audio device was opened, once it is open (waiting
// for that when it is being opened); no thread's id when none was opened.
std::thread::id AudioDeviceThread();
// While held, the audio device's open (on its own thread) does not return,
// as with a sound system whose open blocks. Letting go lets such an open
// return, and returns once it has ended. ResetPlatform lets it go.
void HoldAudioDeviceOpen(bool hold);

// RemoveFolder treats the folder at `path` as a mount point, one lying on
// another file system, and leaves it with all it holds.
void TreatAsMountPoint(const std::string& path);
// While full, every whole-file write fails as on a full disk ("No space left
// on device") once it writes its bytes. ResetPlatform empties it.
void FillDisk(bool full);

// The fake clock of test mode: SleepMillis advances it and is recorded.
void AdvanceClock(int ms);
const std::vector<int>& SleepLog();
// The fake clock also moves `ms` at every input poll, frames' polls
// included, so that a busy wait that polls sees time pass. 0 (the start,
// and after ResetPlatform): it moves only by SleepMillis and AdvanceClock.
void SetClockPerPoll(int ms);

// Desktop and window size seen by GetWindowRect, and where SetWindowPos put
// the window, for window placement tests.
void SetDesktopSize(int width, int height);
void SetWindowOuterSize(int width, int height);
void LastWindowPos(int& x, int& y);
// What the program did with its display: the arguments of its last
// OpenDisplay, whether the window is full screen (asked of the window
// itself; false when there is none), whether the window was given an icon
// and how large it is, and the sync argument of the last PresentFrame (0
// before the first). A new OpenDisplay forgets the icon.
struct DisplayRecord {
    int width = 0, height = 0, depth = 0, hertz = 0;
    bool full_screen = false;
    bool has_icon = false;
    int icon_width = 0, icon_height = 0;
    int last_present_sync = 0;
};
DisplayRecord DisplayInfo();
// Test mode keeps frames in the back buffer; this also shows them in the
// (dummy driver's) window, as a program's frames are shown.
void ShowFramesInWindow(bool show);
// Called when OpenDisplay shows its window, with its first, empty frame:
// what a program has done by then is done before the player sees it.
void SetWindowShownHook(std::function<void()> hook);

}  // namespace platform::testing
