/*
 * Runs one game headless through the callbacks in a Play and saves a single frame of it as a small
 * PNG. take checks its arguments, turns on test mode, builds a temporary arcade tree holding a
 * settings file and the copied .ogg sounds, and moves the working folder into the game's folder.
 * It then runs configure_shell and start_up, with a one-shot key tap that ends the splash, and
 * then loops input, run_frame and keep until a frame is kept or max_frames runs out. The kept back
 * buffer is area-averaged down to 200x150 and written with libpng; TempArcade deletes the tree
 * when take returns.
 */
#include "screenshot.h"

#include <png.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/keys.h"
#include "platform/testing.h"

namespace screenshot {

namespace fs = std::filesystem;
namespace pt = platform::testing;

namespace {

// Both sizes shrink by the same ratio of 3.2, so the picture keeps the screen's 4:3 shape.
constexpr int kScreenW = 640, kScreenH = 480;
constexpr int kShotW = 200, kShotH = 150;

// The front-end's settings asking for a window at 32 bits, so the game
// starts as it does from the arcade.
void write_settings(const fs::path& file) {
    // Eighteen values, each written as a 32-bit little-endian word, give a 72-byte file; -1
    // becomes four 0xff bytes.
    const int fields[18] = {0, 0, 1, 0, 10, 10, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, 1, 255};
    std::ofstream out(file, std::ios::binary);
    for (int v : fields) {
        const auto u = static_cast<std::uint32_t>(v);
        // The low byte is written first, shifting by 0, 8, 16 and 24 bits, so the file is the same
        // whatever the host's byte order.
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>(u >> (8 * i) & 0xff));
    }
}

// The back buffer shrunk by area averaging, in whole numbers: a screen
// pixel is 5 units wide, a screenshot pixel 16, so every weight is exact and
// every build rounds alike.
std::vector<std::uint8_t> shrunk_back_buffer() {
    // 640 x 5 = 200 x 16 = 3200 units, so each screenshot pixel covers 3.2 screen pixels in each
    // direction.
    constexpr int kUnit = 5, kSpan = 16;
    static_assert(kScreenW * kUnit == kShotW * kSpan && kScreenH * kUnit == kShotH * kSpan);
    std::vector<unsigned> screen(static_cast<std::size_t>(kScreenW * kScreenH));
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) screen[static_cast<std::size_t>(y * kScreenW + x)] = pt::ReadPixel(x, y);
    // Counts the units that screen pixel `pixel`, which spans [5 pixel, 5 pixel + 5), shares with
    // the span [from, from + 16). For pixel 3 and from 16: a = 16, b = 20, so the overlap is 4.
    auto overlap = [](int pixel, int from) {
        const int a = std::max(pixel * kUnit, from), b = std::min(pixel * kUnit + kUnit, from + kSpan);
        return std::max(0, b - a);
    };
    std::vector<std::uint8_t> out(static_cast<std::size_t>(kShotW * kShotH * 3));
    for (int sy = 0; sy < kShotH; ++sy)
        for (int sx = 0; sx < kShotW; ++sx) {
            long sum[3] = {0, 0, 0};
            // These are the screen pixels the span touches. For sx = 1 (units 16..31), x runs from
            // 3 to 6 with weights 4, 5, 5 and 2, which add up to 16, so the x and y weights
            // together add up to 256.
            for (int y = sy * kSpan / kUnit; y <= (sy * kSpan + kSpan - 1) / kUnit; ++y)
                for (int x = sx * kSpan / kUnit; x <= (sx * kSpan + kSpan - 1) / kUnit; ++x) {
                    const long w = overlap(x, sx * kSpan) * overlap(y, sy * kSpan);
                    // Bits 16, 8 and 0 go to output channels 0, 1 and 2, which PNG_FORMAT_RGB
                    // stores as red, green and blue.
                    const unsigned p = screen[static_cast<std::size_t>(y * kScreenW + x)];
                    sum[0] += w * (p >> 16 & 0xff);
                    sum[1] += w * (p >> 8 & 0xff);
                    sum[2] += w * (p & 0xff);
                }
            // Adding 128 before dividing by 256 rounds to nearest, and a full sum of 255 x 256
            // gives exactly 255.
            for (int c = 0; c < 3; ++c)
                out[static_cast<std::size_t>((sy * kShotW + sx) * 3 + c)] =
                    static_cast<std::uint8_t>((sum[c] + kSpan * kSpan / 2) / (kSpan * kSpan));
        }
    return out;
}

bool write_png(const std::string& path, const std::vector<std::uint8_t>& rgb) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = kShotW;
    img.height = kShotH;
    img.format = PNG_FORMAT_RGB;
    // A row stride of 0 means rows are packed at 600 bytes each. libpng returns 0 on failure,
    // which becomes false here.
    return png_image_write_to_file(&img, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

// A temporary arcade folder, gone again when the program ends.
struct TempArcade {
    fs::path root;
    TempArcade() {
        // mkdtemp replaces the XXXXXX in place, which needs the writable buffer that
        // std::string::data gives.
        std::string tmpl = (fs::temp_directory_path() / "brindle-screenshot-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
        root = tmpl;
    }
    ~TempArcade() {
        // The error_code overload of remove_all keeps the destructor from throwing.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

}  // namespace

int take(int argc, char** argv, const Play& play) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUT.png SOUNDS_FOLDER\n", argc > 0 ? argv[0] : "screenshot");
        return 2;
    }
    // Both paths are made absolute before current_path changes, so relative arguments still point
    // where the caller meant.
    const fs::path out = fs::absolute(argv[1]), sounds = fs::absolute(argv[2]);
    try {
        pt::EnableTestMode();
        // The first limit is max_frames plus 10000, which stays above the number of frames the
        // loop below can run.
        pt::SetLimits(play.max_frames + 10000, 500000000);
        TempArcade arcade;
        const fs::path game = arcade.root / play.folder;
        fs::create_directories(game / "data");
        fs::create_directories(arcade.root / "Config");
        write_settings(arcade.root / "Config" / "settings.cfg");
        for (const auto& e : fs::directory_iterator(sounds))
            if (e.path().extension() == ".ogg") fs::copy_file(e.path(), game / "data" / e.path().filename());
        const fs::path old = fs::current_path();
        // From here the game resolves its data and Config paths relative to its own folder in the
        // temporary arcade.
        fs::current_path(game);

        play.configure_shell();
        // The logo splash cut short in its first frame.
        bool tapped = false;
        // The hook taps space only on the first frame that start_up runs. It is cleared
        // afterwards, so the loop's frames are driven by play.input alone.
        pt::SetFrameHook([&](long) {
            if (!tapped) pt::TapKey(platform::kKeySpace);
            tapped = true;
        });
        play.start_up();
        pt::SetFrameHook(nullptr);

        bool kept = false;
        // The loop stops right after keep returns true, so the back buffer still holds that frame
        // when it is read below.
        for (long f = 0; f < play.max_frames && !kept; ++f) {
            play.input(f);
            play.run_frame();
            kept = play.keep(f);
        }
        fs::current_path(old);
        if (!kept) {
            std::fprintf(stderr, "%s: no frame to keep within %ld frames\n", argv[0], play.max_frames);
            return 1;
        }
        fs::create_directories(out.parent_path());
        if (!write_png(out.string(), shrunk_back_buffer())) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], out.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    } catch (const pt::ProgramEnded& e) {
        std::fprintf(stderr, "%s: the game ended (code %d) before its frame was kept\n", argv[0], e.code);
        return 1;
    }
    return 0;
}

}  // namespace screenshot
