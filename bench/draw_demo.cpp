// A look at the drawing layer in a real window: one column per blend mode
// (mask, solid, alpha, light, shade), each with turning and scaled sprites,
// a text, a rectangle, an oval and lines over a striped backdrop.
//
//   draw_demo [frames] [screenshot.png] [full]
// Runs for the given number of frames (default 600) and, when a file name is
// given, writes the last frame to it; "full" opens full screen.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/testing.h"

using namespace platform;

namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kModeNames[5] = {"1 mask", "2 solid", "3 alpha", "4 light", "5 shade"};

// A 32x32 sprite: a ring with a bright core and four fins, black outside
// (transparent once grabbed into a masked image).
TImage MakeSprite() {
    ClearBackBuffer();
    SetBlendMode(kSolidBlend);
    SetDrawTransform(0, 1, 1);
    SetDrawColour(40, 160, 255);
    FillOval(4, 4, 24, 24);
    SetDrawColour(255, 230, 90);
    FillOval(10, 10, 12, 12);
    SetDrawColour(255, 80, 60);
    FillRectangle(14, 0, 4, 6);
    FillRectangle(14, 26, 4, 6);
    FillRectangle(0, 14, 6, 4);
    FillRectangle(26, 14, 6, 4);
    TImage img = CreateBlankImage(32, 32, 1, kMasked | kFiltered);
    GrabImageFromScreen(img, 0, 0, 0);
    CentreImageHandle(img);
    return img;
}

// Diagonal colour stripes, so every blend shows against light and dark.
TImage MakeBackdrop() {
    SetBlendMode(kSolidBlend);
    SetDrawTransform(0, 1, 1);
    for (int y = 0; y < 480; y += 4) {
        SetDrawColour(40 + y / 4, 60, 140 - y / 4);
        FillRectangle(0, static_cast<float>(y), 640, 4);
    }
    SetDrawRotation(-30);
    for (int i = -10; i < 30; ++i) {
        SetDrawColour(i % 2 ? 230 : 20, i % 3 ? 200 : 40, 220);
        FillRectangle(static_cast<float>(i * 48), 0, 14, 900);
    }
    SetDrawRotation(0);
    TImage img = CreateBlankImage(640, 480, 1, 0);
    GrabImageFromScreen(img, 0, 0, 0);
    return img;
}

void DrawColumn(int mode, int frame, const TImage& sprite) {
    const float cx = 64.0f + 128.0f * static_cast<float>(mode - 1);
    const float t = static_cast<float>(frame);
    // Label, plain.
    SetBlendMode(kMaskBlend);
    SetDrawAlpha(1);
    SetDrawTransform(0, 1, 1);
    SetDrawColour(255, 255, 255);
    SetDrawColour(0, 0, 0);
    FillRectangle(cx - 60, 8, 120, 26);
    SetDrawColour(255, 255, 255);
    DrawTextAt(kModeNames[mode - 1], cx - MeasureTextWidth(kModeNames[mode - 1]) / 2.0f, 12);

    SetBlendMode(mode);
    SetDrawAlpha(0.6f);
    // Sprites: plain, turning, scaled and tinted.
    SetDrawColour(255, 255, 255);
    DrawImageFrame(sprite, cx - 30, 70, 0);
    SetDrawTransform(t * 2, 1, 1);
    DrawImageFrame(sprite, cx + 30, 70, 0);
    SetDrawTransform(-t, 2.0f + std::sin(t * 0.05f), 2.0f + std::sin(t * 0.05f));
    SetDrawColour(255, 140, 255);
    DrawImageFrame(sprite, cx, 150, 0);
    SetDrawTransform(0, 1, 1);
    // Text, large and turning a little.
    SetDrawColour(255, 255, 120);
    SetDrawTransform(std::sin(t * 0.03f) * 10, 1.6f, 1.6f);
    DrawTextAt("Text", cx - 36, 210);
    SetDrawTransform(0, 1, 1);
    // Shapes.
    SetDrawColour(255, 60, 60);
    FillRectangle(cx - 50, 270, 100, 40);
    SetDrawColour(60, 255, 120);
    FillOval(cx - 40, 325, 80, 50);
    SetDrawColour(120, 200, 255);
    SetDrawRotation(t);
    FillRectangle(cx, 420, 40, 12);
    SetDrawRotation(0);
    SetDrawColour(255, 255, 255);
    for (int i = 0; i < 5; ++i) {
        DrawLineSegment(cx - 55, 385 + i * 3.0f, cx + 55, 395 + i * 5.0f, 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    std::string shot = argc > 2 ? argv[2] : "";
    bool full = argc > 3 && std::string(argv[3]) == "full";
    SetAppTitle("Brindle drawing demo");
    if (!OpenDisplay(640, 480, full ? 32 : 0, 60, 2)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    TImageFont font = TImageFont::Load(kFont, 16, 4);
    if (!font) std::fprintf(stderr, "font %s missing: no text\n", kFont);
    SelectImageFont(font);
    TImage sprite = MakeSprite();
    TImage backdrop = MakeBackdrop();
    SetWindowIcon(GetActiveWindow(), sprite);
    // Centre the window on the desktop.
    WindowRect d = GetWindowRect(GetDesktopWindow()), w = GetWindowRect(GetActiveWindow());
    SetWindowPos(GetActiveWindow(), (d.right - (w.right - w.left)) / 2, (d.bottom - (w.bottom - w.top)) / 2);

    for (int f = 0; f < frames; ++f) {
        ClearBackBuffer();
        SetBlendMode(kSolidBlend);
        SetDrawAlpha(1);
        SetDrawColour(255, 255, 255);
        SetDrawTransform(0, 1, 1);
        DrawImageFrame(backdrop, 0, 0, 0);
        for (int mode = 1; mode <= 5; ++mode) DrawColumn(mode, f, sprite);
        if (f == frames - 1 && !shot.empty()) testing::SaveBackBufferPng(shot);
        PresentFrame(full ? -1 : 1);
    }
    return 0;
}
