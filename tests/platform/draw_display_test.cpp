// The display: back buffer, clear colour, presenting with its hook, window
// placement seams, title, icon and the PNG snapshot.
#include <png.h>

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
