// The display: back buffer, clear colour, presenting with its hook, window
// placement seams, title, icon and the PNG snapshot.
#include <png.h>

#include <cstring>
#include <filesystem>

#include "draw_test_util.h"

using namespace platform;
using drawtest::Rgb;

namespace {

TEST(DrawDisplay, DrawingBeforeTheDisplayOpensIsHarmless) {
    pt::EnableTestMode();
    SetAppTitle("Title Before Open");
    FillRectangle(0, 0, 10, 10);
    DrawLineSegment(0, 0, 5, 5, 1);
    ClearBackBuffer();
    EXPECT_EQ(pt::ReadPixel(0, 0), 0u);
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_EQ(GetGraphicsWidth(), 0);
    ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
    EXPECT_EQ(AppTitle(), "Title Before Open");
    EXPECT_EQ(GetGraphicsWidth(), 640);
    EXPECT_EQ(GetGraphicsHeight(), 480);
}

TEST(DrawDisplay, PresentKeepsTheFrameAndCallsTheHook) {
    pt::EnableTestMode();
    ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
    SetClearColour(5, 6, 7);
    ClearBackBuffer();
    EXPECT_EQ(pt::ReadPixel(639, 479), Rgb(5, 6, 7));
    std::vector<long> frames;
    std::vector<std::uint32_t> seen;
    pt::SetFrameHook([&](long f) {
        frames.push_back(f);
        seen.push_back(pt::ReadPixel(3, 3));
    });
    SetDrawColour(9, 9, 9);
    FillRectangle(0, 0, 10, 10);
    PresentFrame(1);
    PresentFrame(-1);
    EXPECT_EQ(frames, (std::vector<long>{1, 2}));
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{Rgb(9, 9, 9), Rgb(9, 9, 9)}));
    EXPECT_EQ(pt::ReadPixel(3, 3), Rgb(9, 9, 9));
    pt::SetFrameHook(nullptr);
    // Full screen opens too (the back buffer stays 640x480).
    ASSERT_EQ(OpenDisplay(640, 480, 32, 60, 2), 1);
    EXPECT_EQ(GetGraphicsWidth(), 640);
    PresentFrame(-1);
}

TEST(DrawDisplay, WindowPlacementSeams) {
    pt::EnableTestMode();
    ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
    pt::SetDesktopSize(1920, 1080);
    pt::SetWindowOuterSize(646, 509);
    WindowHandle win = GetActiveWindow();
    ASSERT_NE(win, 0);
    WindowRect d = GetWindowRect(GetDesktopWindow());
    EXPECT_EQ(d.left, 0);
    EXPECT_EQ(d.top, 0);
    EXPECT_EQ(d.right, 1920);
    EXPECT_EQ(d.bottom, 1080);
    SetWindowPos(win, 669, 285);
    int x = 0, y = 0;
    pt::LastWindowPos(x, y);
    EXPECT_EQ(x, 669);
    EXPECT_EQ(y, 285);
    WindowRect w = GetWindowRect(win);
    EXPECT_EQ(w.left, 669);
    EXPECT_EQ(w.top, 285);
    EXPECT_EQ(w.right - w.left, 646);
    EXPECT_EQ(w.bottom - w.top, 509);
    WindowRect none = GetWindowRect(0);
    EXPECT_EQ(none.right, 0);
}

TEST(DrawDisplay, ProgramIconComesFromItsEmbeddedPicture) {
    pt::EnableTestMode();
    ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
    EXPECT_FALSE(ExtractProgramIcon("/usr/bin/anything"));
    drawtest::Embed("Icons/Game.png", drawtest::EncodePng(2, 1, {0xFF000000, 0xFF112233}));
    RegisterProgramIcon("icons/game.png");
    TImage icon = ExtractProgramIcon("/usr/bin/anything");
    ASSERT_TRUE(icon);
    EXPECT_EQ(GetImageWidth(icon), 2);
    EXPECT_EQ(ReadImagePixel(icon, 0, 0), 0xFF000000u) << "icons keep their black";
    SetWindowIcon(GetActiveWindow(), icon);
    SetWindowIcon(GetActiveWindow(), TImage());
}

TEST(DrawDisplay, BackBufferSavesAsPng) {
    pt::EnableTestMode();
    ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
    SetDrawColour(10, 200, 30);
    FillRectangle(100, 50, 1, 1);
    std::string path = (std::filesystem::temp_directory_path() /
                        ("brindle_shot_" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(pt::SaveBackBufferPng(path));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    EXPECT_EQ(image.width, 640u);
    EXPECT_EQ(image.height, 480u);
    std::size_t at = (50 * 640 + 100) * 3;
    EXPECT_EQ(rgb[at], 10);
    EXPECT_EQ(rgb[at + 1], 200);
    EXPECT_EQ(rgb[at + 2], 30);
    EXPECT_EQ(rgb[at + 3], 0);
    std::filesystem::remove(path);
    EXPECT_FALSE(pt::SaveBackBufferPng("/nonexistent-folder/shot.png"));
}

}  // namespace

#include "platform/src/internal.h"

namespace {

// Full screen scales the picture to the window with 4:3 kept: window pixels
// map back to picture pixels through the same scale and bars.
TEST(DrawDisplay, FullScreenMapsWindowToPicture) {
    pt::EnableTestMode();
    ASSERT_EQ(OpenDisplay(640, 480, 32, 60, 2), 1);
    SDL_Window* window = platform::detail::Window();
    ASSERT_NE(window, nullptr) << "the display opened without a window";
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    ASSERT_GT(ww, 0);
    double scale = std::min(ww / 640.0, wh / 480.0);
    double ox = (ww - 640 * scale) / 2, oy = (wh - 480 * scale) / 2;
    int lx = -1, ly = -1;
    platform::detail::WindowToLogical(static_cast<int>(ox + 320 * scale), static_cast<int>(oy + 240 * scale), lx, ly);
    EXPECT_EQ(lx, 320);
    EXPECT_EQ(ly, 240);
    platform::detail::WindowToLogical(static_cast<int>(ox + 2), static_cast<int>(oy + 2), lx, ly);
    EXPECT_EQ(lx, static_cast<int>(2 / scale));
    EXPECT_EQ(ly, static_cast<int>(2 / scale));
    int wx = -1, wy = -1;
    platform::detail::LogicalToWindow(640, 480, wx, wy);
    EXPECT_NEAR(wx, ox + 640 * scale, 1);
    EXPECT_NEAR(wy, oy + 480 * scale, 1);
    // A window maps one to one.
    ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
    platform::detail::WindowToLogical(123, 45, lx, ly);
    EXPECT_EQ(lx, 123);
    EXPECT_EQ(ly, 45);
}

}  // namespace

namespace {

// What the window shows: its own surface's pixel at (x, y), 0x00RRGGBB.
std::uint32_t Shown(SDL_Surface* surface, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    Uint32 px = 0;
    std::memcpy(&px, row + static_cast<std::ptrdiff_t>(x) * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    SDL_GetRGB(px, surface->format, &r, &g, &b);
    return Rgb(r, g, b);
}

// A frame of many colours: blocks of 8x8 with a colour of their own.
void DrawBlocks() {
    SetBlendMode(kSolidBlend);
    for (int y = 0; y < 480; y += 8) {
        for (int x = 0; x < 640; x += 8) {
            SetDrawColour((x * 7) & 255, (y * 5) & 255, (x + y) & 255);
            FillRectangle(static_cast<float>(x), static_cast<float>(y), 8, 8);
        }
    }
}

struct ShownFrames {
    ShownFrames() { pt::ShowFramesInWindow(true); }
    ~ShownFrames() { pt::ShowFramesInWindow(false); }
};

// The window shows the back buffer pixel for pixel; a window larger than the
// picture gets it centred between black bars, and full screen scales it to
// the desktop with 4:3 kept.
TEST(DrawDisplay, WindowShowsTheFrameAsDrawn) {
    pt::EnableTestMode();
    ShownFrames shown;
    ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
    SDL_Window* window = platform::detail::Window();
    ASSERT_TRUE(window);
    DrawBlocks();
    PresentFrame(1);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_TRUE(surface);
    ASSERT_EQ(surface->w, 640);
    int differ = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) differ += Shown(surface, x, y) != pt::ReadPixel(x, y);
    }
    EXPECT_EQ(differ, 0);

    // Wider than the picture: 80 black columns each side, the picture 1:1.
    SDL_SetWindowSize(window, 800, 480);
    PresentFrame(1);
    surface = SDL_GetWindowSurface(window);
    ASSERT_EQ(surface->w, 800);
    EXPECT_EQ(Shown(surface, 0, 100), 0u);
    EXPECT_EQ(Shown(surface, 79, 479), 0u);
    EXPECT_EQ(Shown(surface, 799, 0), 0u);
    EXPECT_EQ(Shown(surface, 80, 0), pt::ReadPixel(0, 0));
    EXPECT_EQ(Shown(surface, 80 + 637, 301), pt::ReadPixel(637, 301));
    int lx = -1, ly = -1;
    platform::detail::WindowToLogical(80 + 637, 301, lx, ly);
    EXPECT_EQ(lx, 637);
    EXPECT_EQ(ly, 301);

    // Full screen on the dummy desktop: each 8x8 block covers a larger block
    // of its own colour, smooth only at its edges.
    ASSERT_EQ(OpenDisplay(640, 480, 32, 60, 2), 1);
    window = platform::detail::Window();
    DrawBlocks();
    PresentFrame(-1);
    surface = SDL_GetWindowSurface(window);
    ASSERT_TRUE(surface);
    const double scale = std::min(surface->w / 640.0, surface->h / 480.0);
    ASSERT_GT(scale, 1.0);
    const double ox = (surface->w - 640 * scale) / 2, oy = (surface->h - 480 * scale) / 2;
    for (int by : {0, 17, 59}) {
        for (int bx : {0, 33, 79}) {
            const int px = static_cast<int>(ox + (bx * 8 + 4) * scale), py = static_cast<int>(oy + (by * 8 + 4) * scale);
            EXPECT_EQ(Shown(surface, px, py), pt::ReadPixel(bx * 8 + 4, by * 8 + 4)) << bx << "," << by;
        }
    }
}

}  // namespace

// A clear waits until the back buffer is next used; a solid picture over the
// whole screen makes it unneeded, and anything less still shows it, in the
// colour set when the clear was asked for.
TEST(DrawDisplay, ClearShowsWhereTheBackdropDoesNotCover) {
    pt::EnableTestMode();
    ASSERT_EQ(OpenDisplay(640, 480, 0, 60, 2), 1);
    std::vector<std::uint32_t> px(640 * 480, 0xFF405060u);
    px[5 * 640 + 5] = 0x00405060u;  // one transparent pixel
    TImage full = drawtest::MakeImage(640, 480, px);
    TImage narrow = drawtest::SolidImage(639, 480, 0xFF405060u);
    const std::uint32_t kBackdrop = 0x405060, kClear = 0x010203;
    struct Case {
        const char* what;
        const TImage* image;
        int blend;
        float x;
        std::uint32_t at_origin, at_corner, at_hole;  // (0, 0), (639, 479), (5, 5)
    };
    const Case cases[] = {
        {"solid over all", &full, kSolidBlend, 0, kBackdrop, kBackdrop, kBackdrop},
        {"solid a pixel short", &narrow, kSolidBlend, 0, kBackdrop, kClear, kBackdrop},
        {"solid moved right", &full, kSolidBlend, 1, kClear, kBackdrop, kBackdrop},
        {"masked", &full, kMaskBlend, 0, kBackdrop, kBackdrop, kClear},
        {"nothing drawn", nullptr, kSolidBlend, 0, kClear, kClear, kClear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetBlendMode(kSolidBlend);
        SetDrawColour(200, 100, 50);
        FillRectangle(0, 0, 640, 480);
        SetDrawColour(255, 255, 255);
        SetClearColour(1, 2, 3);
        ClearBackBuffer();
        SetClearColour(7, 7, 7);
        SetBlendMode(c.blend);
        if (c.image) DrawImageFrame(*c.image, c.x, 0, 0);
        EXPECT_EQ(pt::ReadPixel(0, 0), c.at_origin);
        EXPECT_EQ(pt::ReadPixel(639, 479), c.at_corner);
        EXPECT_EQ(pt::ReadPixel(5, 5), c.at_hole);
    }
    // A grab straight after a clear takes the clear colour.
    SetClearColour(1, 2, 3);
    ClearBackBuffer();
    TImage grab = CreateBlankImage(4, 4, 1, 0);
    GrabImageFromScreen(grab, 10, 10, 0);
    EXPECT_EQ(ReadImagePixel(grab, 2, 2, 0) & 0xFFFFFFu, kClear);
    SetClearColour(0, 0, 0);
    SetBlendMode(kMaskBlend);
}
