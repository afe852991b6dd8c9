// A small window that shows what the input area sees and plays sound:
// held keys and typed text, the pointer and its buttons, the first two pads,
// a cued effect (Space, left click or pad button 0) and a looped track
// (M starts and stops it, V steps its volume). Without a pad at hand, P
// attaches a virtual one that I, J, K, L (stick) and U (button 0) drive.
// Escape or closing ends it.
//
//   input_demo [effect.ogg [track.ogg [font.ttf]]]
//
// Paths default to the Crawlex sounds of the laid-out arcade and the font
// the setup script installs.
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"

using namespace platform;

namespace {

std::string Absolute(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    return GetCurrentFolder() + "/" + path;
}

std::string KeyName(int vk) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return std::string(1, static_cast<char>(vk));
    if (vk >= 112 && vk <= 123) return ConcatStrings("F", StringFromInt(vk - 111));
    switch (vk) {
        case 8: return "Backspace";
        case 13: return "Enter";
        case 27: return "Esc";
        case 32: return "Space";
        case 37: return "Left";
        case 38: return "Up";
        case 39: return "Right";
        case 40: return "Down";
        case 160: return "LShift";
        case 161: return "RShift";
        case 162: return "LCtrl";
        case 163: return "RCtrl";
        case 164: return "LAlt";
        case 165: return "RAlt";
        default: return ConcatStrings("#", StringFromInt(vk));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Arguments are taken relative to where the demo was started.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(Absolute(argv[i]));
    InitPlatform(argc, argv);
    std::string effect_path = args.size() > 0 ? args[0] : "../arcade/Crawlex/data/shroom.ogg";
    std::string track_path = args.size() > 1 ? args[1] : "../arcade/Crawlex/data/crawlem.ogg";
    std::string font_path = args.size() > 2 ? args[2] : "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";

    SetAppTitle("Input demo");
    if (!OpenDisplay(640, 480, 0, 60, 2)) return 1;
    TImageFont font = TImageFont::Load(font_path, 16, 4);
    SelectImageFont(font);
    TSound effect = TSound::Load(effect_path, 0);
    TSound track = TSound::Load(track_path, 1);
    TChannel music = TAudioDriver::AllocChannel();
    float music_volume = 1.0f;

    std::string typed;
    int effects = 0;
    int virtual_pad = -1;
    for (;;) {
        if (CloseRequested() || KeyPressCount(kKeyEscape)) break;
        for (int c = NextTypedChar(); c != 0; c = NextTypedChar()) {
            if (c == 8) {
                if (!typed.empty()) typed.pop_back();
            } else if (c == 13) {
                typed.clear();
            } else if (typed.size() < 40) {
                typed += StringFromCharCode(c);
            }
        }
        if (KeyPressCount(kKeySpace) || MouseClickCount(kMouseLeft) || PadButtonPressCount(kPadSouth, 0)) {
            TChannel c = TSound::Cue(effect);
            c.SetVolume(0.8f);
            c.SetPaused(0);
            ++effects;
        }
        if (KeyPressCount('M')) {
            if (music.Playing()) {
                music.Stop();
            } else {
                music = TSound::Cue(track);
                music.SetVolume(music_volume);
                music.SetPaused(0);
            }
        }
        if (KeyPressCount('P') && virtual_pad < 0) virtual_pad = testing::AttachPad();
        if (virtual_pad >= 0) {
            testing::SetPadAxis(virtual_pad, 0, static_cast<float>(IsKeyHeld('L') - IsKeyHeld('J')));
            testing::SetPadAxis(virtual_pad, 1, static_cast<float>(IsKeyHeld('K') - IsKeyHeld('I')));
            testing::SetPadButton(virtual_pad, kPadSouth, IsKeyHeld('U') != 0);
        }
        if (KeyPressCount('V')) {
            music_volume = music_volume >= 1.0f ? 0.0f : music_volume + 0.25f;
            music.SetVolume(music_volume);
        }

        SetClearColour(16, 24, 40);
        ClearBackBuffer();
        SetBlendMode(kAlphaBlend);
        SetDrawAlpha(1.0f);
        SetDrawColour(255, 255, 255);
        int y = 10;
        auto line = [&](const std::string& text) {
            DrawTextAt(text, 10, static_cast<float>(y));
            y += 22;
        };
        std::string held;
        for (int vk = 1; vk < 256; ++vk) {
            if (IsKeyHeld(vk)) held += KeyName(vk) + " ";
        }
        line("Keys held: " + held);
        line("Typed: " + typed + "_");
        line("Pointer: " + StringFromInt(PointerX()) + ", " + StringFromInt(PointerY()) + "  buttons: " +
             StringFromInt(IsMouseButtonHeld(kMouseLeft)) + StringFromInt(IsMouseButtonHeld(kMouseRight)) +
             StringFromInt(IsMouseButtonHeld(kMouseMiddle)));
        int pads = CountGamePads();
        line("Pads: " + StringFromInt(pads));
        for (int p = 0; p < pads && p < 2; ++p) {
            std::string buttons;
            for (int b = kPadSouth; b <= kPadStart; ++b) buttons += StringFromInt(IsPadButtonHeld(b, p));
            line("  pad " + StringFromInt(p) + ": x " + StringFromFloat(PadAxisX(p)) + " y " +
                 StringFromFloat(PadAxisY(p)) + " buttons " + buttons);
        }
        line("Effects played: " + StringFromInt(effects) + (effect ? "" : " (no effect file)"));
        line(std::string("Music (M, V): ") + (music.Playing() ? "playing" : "stopped") + " at " +
             StringFromInt(TruncateToInt(music_volume * 100)) + "%" + (track ? "" : " (no track file)"));
        line(IsAppSuspended() ? "Window inactive" : "Window active");

        // The pointer and the first pad's stick.
        SetDrawColour(255, 200, 0);
        FillOval(static_cast<float>(PointerX() - 6), static_cast<float>(PointerY() - 6), 12, 12);
        SetDrawColour(80, 80, 120);
        FillRectangle(500, 340, 120, 120);
        SetDrawColour(0, 255, 120);
        FillRectangle(560 + PadAxisX(0) * 54 - 6, 400 + PadAxisY(0) * 54 - 6, 12, 12);
        PresentFrame(1);
    }
    music.Stop();
    EndProgram();
}
