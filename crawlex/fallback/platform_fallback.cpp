// Weak stand-ins for platform operations that are not implemented yet, so
// Crawlex links and runs while the platform layer is being built. This
// library is linked after the platform library: every operation the platform
// defines wins over the stand-in here. Remove once the platform is complete.
#include <cstdlib>

#include "platform/platform.h"
#include "platform/testing.h"

// A weak definition gives way to any ordinary definition of the same symbol that is linked in, and
// it is used only when no other definition exists.
#define WEAK __attribute__((weak))

// Nothing here may need the platform library: this library must come after
// it on the link line.
namespace platform {

// app.h
WEAK void InitPlatform(int, char**) {}
WEAK int IsAppSuspended() { return 0; }
WEAK int CloseRequested() { return 0; }
WEAK void TSystemDriver::MoveMouse(int, int) {}
WEAK void TSystemDriver::SetMouseVisible(int) {}
WEAK void TSystemDriver::Notify(const std::string&, int) {}
// Every confirmation is answered with 1.
WEAK int TSystemDriver::Confirm(const std::string&, int) { return 1; }
WEAK void OpenWebPage(const std::string&) {}
WEAK void EndProgram() {
    // Test mode sets the dummy video driver.
    const char* video = std::getenv("SDL_VIDEODRIVER");
    // When the dummy video driver is selected, ending the program throws instead of exiting, so a
    // harness that catches testing::ProgramEnded gets control back and the function still never
    // returns normally.
    if (video && std::string(video) == "dummy") throw testing::ProgramEnded{0};
    std::exit(0);
}
WEAK void SleepMillis(int) {}
WEAK int MillisecondClock() { return 0; }
// A function-local static keeps the returned reference valid after the call; the path is always
// empty.
WEAK const std::string& ProgramFilePath() {
    static const std::string path;
    return path;
}

// audio.h
WEAK void TChannel::SetVolume(float) const {}
WEAK void TChannel::SetPaused(int) const {}
WEAK int TChannel::Playing() const { return 0; }
WEAK void TChannel::Stop() const {}
WEAK TSound TSound::Load(const std::string&, int) { return {}; }
WEAK TChannel TSound::Cue(const TSound&, const TChannel&) { return {}; }
WEAK TChannel TAudioDriver::AllocChannel() { return {}; }

// display.h
WEAK int OpenDisplay(int, int, int, int, int) { return 0; }
WEAK void PresentFrame(int) {}
// A fixed 640x480 size, which matches the coordinates the game draws with (for example, centred
// text at x 320).
WEAK int GetGraphicsWidth() { return 640; }
WEAK int GetGraphicsHeight() { return 480; }
WEAK void ClearBackBuffer() {}
WEAK void SetClearColour(int, int, int) {}
WEAK void SetAppTitle(const std::string&) {}
WEAK const std::string& AppTitle() {
    static const std::string title;
    return title;
}
WEAK WindowHandle GetActiveWindow() { return 0; }
WEAK WindowHandle GetDesktopWindow() { return 0; }
WEAK WindowRect GetWindowRect(WindowHandle) { return {}; }
WEAK void SetWindowPos(WindowHandle, int, int) {}
WEAK TImage ExtractProgramIcon(const std::string&) { return {}; }
WEAK void RegisterProgramIcon(const std::string&) {}
WEAK void SetWindowIcon(WindowHandle, const TImage&) {}

// draw.h
WEAK void SetDrawColour(int, int, int) {}
// Reports a neutral drawing state: white colour, full alpha, blend mode 1, no rotation and unit
// scale.
WEAK void GetDrawColour(int& r, int& g, int& b) { r = g = b = 255; }
WEAK void SetDrawAlpha(float) {}
WEAK float GetDrawAlpha() { return 1; }
WEAK void SetBlendMode(int) {}
WEAK int GetBlendMode() { return 1; }
WEAK void SetDrawRotation(float) {}
WEAK float GetDrawRotation() { return 0; }
WEAK void SetDrawScale(float, float) {}
WEAK void GetDrawScale(float& x, float& y) { x = y = 1; }
WEAK void SetDrawTransform(float, float, float) {}
WEAK void SetMaskColour(int, int, int) {}
WEAK void DrawImageFrame(const TImage&, float, float, int) {}
WEAK void DrawTextAt(const std::string&, float, float) {}
WEAK void FillRectangle(float, float, float, float) {}
WEAK void FillOval(float, float, float, float) {}
WEAK void DrawLineSegment(float, float, float, float, int) {}

// image.h
WEAK TImage LoadImageResource(const std::string&, int) { return {}; }
WEAK TImage CreateBlankImage(int, int, int, int) { return {}; }
WEAK void SetDefaultImageFlags(int) {}
WEAK void SetAutoCentreHandle(int) {}
WEAK void CentreImageHandle(const TImage&) {}
WEAK void SetImageHandle(const TImage&, float, float) {}
WEAK int GetImageWidth(const TImage&) { return 0; }
WEAK int GetImageHeight(const TImage&) { return 0; }
WEAK int GetImageFrames(const TImage&) { return 0; }
WEAK void GrabImageFromScreen(const TImage&, int, int, int) {}
WEAK unsigned ReadImagePixel(const TImage&, int, int, int) { return 0; }
WEAK int ImagesOverlap(const TImage&, float, float, int, const TImage&, float, float, int) { return 0; }
WEAK int TransformedImagesOverlap(const TImage&, float, float, int, float, float, float, const TImage&, float, float,
                                  int, float, float, float) {
    return 0;
}
WEAK void ClearCollisionLayers(int) {}

// font.h
WEAK TImageFont TImageFont::Load(const std::string&, int, int) { return {}; }
WEAK int TImageFont::Height() { return 0; }
WEAK void SelectImageFont(const TImageFont&) {}
WEAK int MeasureTextWidth(const std::string&) { return 0; }

// input.h
WEAK int KeyPressCount(int) { return 0; }
WEAK int IsKeyHeld(int) { return 0; }
WEAK int NextTypedChar() { return 0; }
WEAK void ClearKeyStates() {}
WEAK int PointerX() { return 0; }
WEAK int PointerY() { return 0; }
WEAK int MouseClickCount(int) { return 0; }
WEAK int IsMouseButtonHeld(int) { return 0; }
WEAK void ClearMouseStates() {}

// pad.h
WEAK int CountGamePads() { return 0; }
WEAK float PadAxisX(int) { return 0; }
WEAK float PadAxisY(int) { return 0; }
WEAK int PadButtonPressCount(int, int) { return 0; }
WEAK int IsPadButtonHeld(int, int) { return 0; }

// file.h
WEAK int TStream::ReadInt() const { return 0; }
WEAK void TStream::WriteInt(int) const {}
WEAK std::string TStream::ReadLine() const { return {}; }
WEAK void TStream::WriteLine(const std::string&) const {}
// Reports end of file at once, so any read loop that tests Eof ends before its first read.
WEAK int TStream::Eof() const { return 1; }
WEAK void TStream::Close() const {}
WEAK std::string GetCurrentFolder() { return {}; }
WEAK int SetCurrentFolder(const std::string&) { return 0; }
WEAK int GetPathType(const std::string&) { return 0; }
WEAK TStream OpenFileForReading(const std::string&) { return {}; }
WEAK TStream OpenFileForWriting(const std::string&) { return {}; }
WEAK int RemoveFile(const std::string&) { return 0; }
WEAK int RemoveFolder(const std::string&, int) { return 0; }
WEAK FolderHandle OpenFolderListing(const std::string&) { return 0; }
WEAK std::string NextFolderEntry(FolderHandle) { return {}; }
WEAK void CloseFolderListing(FolderHandle) {}
WEAK bool ReadWholeFile(const std::string&, std::string&) { return false; }
// Returns the path unchanged, without resolving it against any folder.
WEAK std::string ResolvePath(const std::string& path) { return path; }

// text.h
// Park-Miller, so loops that draw until two values differ end.
static unsigned long fallback_seed = 1;
// A Lehmer generator: each call multiplies the seed by 48271 modulo 2147483647 (2^31 - 1).
// Starting from seed 1, the first call sets the seed to 48271, so the result is lo + (hi - lo) *
// about 0.0000225.
WEAK float RandomBetween(float a, float b) {
    fallback_seed = (fallback_seed * 48271UL) % 2147483647UL;
    // The bounds may come in either order. RandomBetween(2, 0), as insect.cpp calls it, draws
    // between 0 and 2, and the seed never reaches 0 or the modulus, so the result lies strictly
    // between lo and hi.
    const float lo = a < b ? a : b, hi = a < b ? b : a;
    return lo + (hi - lo) * static_cast<float>(static_cast<double>(fallback_seed) / 2147483647.0);
}
// A seed of zero or less becomes 1, because a zero seed would give 0 * 48271 % m = 0 on every
// step.
WEAK void SeedRandom(int seed) { fallback_seed = seed > 0 ? static_cast<unsigned long>(seed) : 1; }
// static_cast truncates toward zero, so -1.7 gives -1.
WEAK int TruncateToInt(float v) { return static_cast<int>(v); }
WEAK int TruncateToInt(double v) { return static_cast<int>(v); }
// With sin fixed at 0 and cos at 1, every heading behaves as straight up: the mosquito's move adds
// nothing to x and subtracts xstp from y.
WEAK float SinDegrees(float) { return 0; }
WEAK float CosDegrees(float) { return 1; }
WEAK std::string StringFromInt(int v) { return std::to_string(v); }
// std::to_string prints six decimals, so 1.5f gives "1.500000".
WEAK std::string StringFromFloat(float v) { return std::to_string(v); }
WEAK std::string ConcatStrings(const std::string& a, const std::string& b) { return a + b; }
WEAK int CompareStrings(const std::string& a, const std::string& b) { return a.compare(b); }
// A negative count is clamped to 0, and a count past the end gives the whole string.
WEAK std::string LeftOfString(const std::string& t, int n) { return t.substr(0, n < 0 ? 0 : n); }
WEAK std::string StringFromCharCode(int c) { return std::string(1, static_cast<char>(c)); }
// The cast through unsigned char makes bytes above 127 give 128..255 rather than negative values;
// an empty string gives 0.
WEAK int FirstCharCode(const std::string& t) { return t.empty() ? 0 : static_cast<unsigned char>(t[0]); }

// process.h
WEAK TProcess TProcess::Create(const std::string&, int) { return {}; }
WEAK int TProcess::Status() const { return 0; }
WEAK void EndAllChildProcesses() {}

namespace testing {
WEAK unsigned ReadPixel(int, int) { return 0; }
WEAK bool SaveBackBufferPng(const std::string&) { return false; }
WEAK void PressKey(int) {}
WEAK void ReleaseKey(int) {}
WEAK void TapKey(int) {}
WEAK void TypeChar(int) {}
WEAK void MoveMouseTo(int, int) {}
WEAK void PressMouse(int) {}
WEAK void ReleaseMouse(int) {}
WEAK void ClickMouse(int) {}
WEAK void SetFocus(bool) {}
WEAK void RequestClose() {}
// Returns -1, meaning no pad was attached.
WEAK int AttachPad() { return -1; }
WEAK void DetachPad(int) {}
WEAK void SetPadAxis(int, int, float) {}
WEAK void SetPadButton(int, int, bool) {}
WEAK void ScriptConfirmAnswers(std::vector<int>) {}
// Like the other logs below, this returns a function-local static vector that stays empty, so the
// reference outlives the call.
WEAK const std::vector<std::string>& NotifyLog() {
    static const std::vector<std::string> log;
    return log;
}
WEAK const std::vector<std::string>& ConfirmLog() {
    static const std::vector<std::string> log;
    return log;
}
WEAK const std::vector<SoundEvent>& SoundLog() {
    static const std::vector<SoundEvent> log;
    return log;
}
WEAK void ClearSoundLog() {}
WEAK void AdvanceClock(int) {}
WEAK const std::vector<int>& SleepLog() {
    static const std::vector<int> log;
    return log;
}
WEAK void SetDesktopSize(int, int) {}
WEAK void SetWindowOuterSize(int, int) {}
WEAK void LastWindowPos(int& x, int& y) { x = y = 0; }
}  // namespace testing

}  // namespace platform
