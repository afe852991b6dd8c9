// Every text of the front-end reads over the default backdrop and console at
// full brightness: on every screen, each text colour keeps a contrast ratio
// of at least 3:1 (relative luminance as the web's accessibility guidelines
// define it) against the picture behind each pixel of its glyphs.
//
// Each screen is drawn twice through the real frame loop: once as it is, and
// once with no font selected, which draws everything but the texts. A glyph
// pixel is one that the texts changed to exactly a text colour; what lies
// behind it is the second frame's pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "frontend/globals.h"
#include "game_folders.h"
#include "harness.h"
#include "platform/platform.h"

using namespace frontend;
namespace pt = platform::testing;
using platform::SelectImageFont;

namespace {

// The colours the front-end writes its texts in; the status line's are
// drawn at 0.8 alpha.
struct Ink {
    const char* name;
    int r, g, b;
    float alpha = 1.0f;
};
const Ink kInks[] = {
    {"white", 250, 250, 250},        {"yellow", 250, 250, 10},          {"red", 250, 10, 10},
    {"score", 200, 200, 25},         {"initials", 180, 180, 200},       {"label yellow", 250, 250, 0},
    {"label red", 250, 0, 0},        {"label idle", 100, 100, 100},     {"pad number", 10, 10, 50},
    {"version", 0, 255, 255, 0.8f},  {"status", 10, 255, 10, 0.8f},
};

int channel(unsigned p, int shift) { return static_cast<int>(p >> shift & 0xff); }

double linear(int c) {
    const double s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}
double luminance(int r, int g, int b) { return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b); }
double luminance(unsigned p) { return luminance(channel(p, 16), channel(p, 8), channel(p, 0)); }
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The ink as it lands on a pixel whose background is `behind`.
unsigned shown(const Ink& ink, unsigned behind) {
    auto over = [&](int c, int shift) {
        return static_cast<unsigned>(std::lround(ink.alpha * static_cast<float>(c) +
                                                 (1.0f - ink.alpha) * static_cast<float>(channel(behind, shift))));
    };
    return over(ink.r, 16) << 16 | over(ink.g, 8) << 8 | over(ink.b, 0);
}
bool near(unsigned a, unsigned b, int by = 1) {
    for (int shift : {16, 8, 0})
        if (std::abs(channel(a, shift) - channel(b, shift)) > by) return false;
    return true;
}

std::vector<unsigned> grab() {
    std::vector<unsigned> px(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) px[static_cast<std::size_t>(y * 640 + x)] = pt::ReadPixel(x, y);
    return px;
}

struct Reading {
    long pixels = 0;
    double worst = 99;
    int x = 0, y = 0;  // where the worst pixel is
    int left = 640, top = 480, right = -1, bottom = -1;  // the glyphs' box
};

// The screen the harness is on, drawn with and without its texts: each
// ink's glyph pixels and the lowest contrast among them.
std::vector<Reading> read_screen(FrontendHarness& h) {
    h.frame();
    const std::vector<unsigned> with_text = grab();
    SelectImageFont(platform::TImageFont{});
    h.frame();
    const std::vector<unsigned> behind = grab();
    SelectImageFont(font);
    std::vector<Reading> out(std::size(kInks));
    for (std::size_t i = 0; i < with_text.size(); ++i) {
        if (with_text[i] == behind[i]) continue;
        for (std::size_t k = 0; k < std::size(kInks); ++k) {
            const unsigned ink = shown(kInks[k], behind[i]);
            // A pixel of the ink's own colour underneath cannot be told from
            // a glyph's (a faint dark fringe over a white pad box is one).
            if (!near(with_text[i], ink) || near(behind[i], ink, 8)) continue;
            Reading& r = out[k];
            ++r.pixels;
            const int x = static_cast<int>(i % 640), y = static_cast<int>(i / 640);
            r.left = std::min(r.left, x), r.right = std::max(r.right, x);
            r.top = std::min(r.top, y), r.bottom = std::max(r.bottom, y);
            const double c = contrast(luminance(ink), luminance(behind[i]));
            if (c < r.worst) r.worst = c, r.x = x, r.y = y;
            break;
        }
    }
    return out;
}

struct Screen {
    std::string name;
    std::function<void(FrontendHarness&)> open;  // from the game select, started
    std::vector<std::string> inks;               // the colours it must show
    bool game = true;                            // with a game in the carousel
};

void settle(FrontendHarness& h) { h.frames(2); }
void pointer(int x, int y) { pt::MoveMouseTo(x, y); }

void page(int which, int y, const std::string& title) {
    game_state = kStateSettings;
    settings_page = which;
    panel_y = y;
    panel_title = title;
}

std::vector<Screen> screens() {
    std::vector<Screen> s;
    s.push_back({"game select, Play hot", [](FrontendHarness&) { pointer(299, 450); },
                 {"white", "score", "label yellow", "label red"}});
    s.push_back({"game select, caption hot", [](FrontendHarness&) { pointer(130, 420); }, {"label red"}});
    s.push_back({"no games", [](FrontendHarness&) { pointer(600, 150); }, {"white", "yellow"}, false});
    s.push_back({"no games, link hot", [](FrontendHarness&) { pointer(200, 240); }, {"white", "red"}, false});
    for (int row = 0; row < 7; ++row)
        s.push_back({"main menu, row " + std::to_string(row) + " hot",
                     [row](FrontendHarness&) {
                         game_state = kStateMainMenu;
                         pointer(320, 170 + 30 * row + 10);
                     },
                     {"white", "yellow", "red", "status"}});
    s.push_back({"main menu, nothing hot",
                 [](FrontendHarness&) {
                     game_state = kStateMainMenu;
                     pointer(600, 150);
                 },
                 {"white", "yellow"}});
    const struct {
        const char* name;
        int state;
    } confirms[] = {{"delete", kStateDeleteConfirm}, {"update", kStateUpdateConfirm}, {"reset", kStateResetConfirm}};
    for (const auto& c : confirms) {
        s.push_back({std::string(c.name) + " box, answer hot",
                     [state = c.state](FrontendHarness&) {
                         game_state = state;
                         pointer(250, 260);
                     },
                     {"white", "yellow", "red"}});
        s.push_back({std::string(c.name) + " box, Cancel hot",
                     [state = c.state](FrontendHarness&) {
                         game_state = state;
                         pointer(350, 260);
                     },
                     {"white", "yellow", "red"}});
    }
    const struct {
        const char* name;
        int page, y, rows;
        const char* title;
    } pages[] = {
        {"volumes", kPageVolumes, 180, 3, "Sound and Music Settings (arcade only)"},
        {"display", kPageDisplay, 180, 6, "Customize Display Settings"},
        {"sound and pads", kPageSoundPads, 180, 3, "Sound and Game Pad Settings"},
        {"pads", kPagePads, 180, 3, "Game Pad Calibration Settings"},
    };
    for (const auto& p : pages)
        for (int row = 0; row < p.rows; ++row)
            s.push_back({std::string(p.name) + " page, row " + std::to_string(row) + " hot",
                         [p, row](FrontendHarness&) {
                             page(p.page, p.y, p.title);
                             pointer(320, p.y + 40 + 30 * row + 10);
                         },
                         {"white", "yellow", "red"}});
    s.push_back({"calibration",
                 [](FrontendHarness&) {
                     pt::AttachPad();
                     page(kPageCalibrate, 160, "");
                     cal_pad = cal_step = 0;
                     pointer(320, 320);
                 },
                 {"white", "yellow", "red"}});
    s.push_back({"pad test",
                 [](FrontendHarness&) {
                     pt::AttachPad();
                     pt::AttachPad();
                     page(kPagePadTest, 160, "Game Pad Test - Move White Box(s) In All Directions");
                     box1_x = 260;
                     box2_x = 360;
                     box1_y = box2_y = 240;
                     pointer(600, 150);
                 },
                 {"white", "yellow", "pad number"}});
    s.push_back({"initials",
                 [](FrontendHarness&) {
                     game_state = kStateInitials;
                     initials = "AB";
                 },
                 {"white", "yellow", "initials"}});
    return s;
}

}  // namespace

TEST(TextContrast, EveryTextReadsOverTheDefaultBackdropAtFullBrightness) {
    for (const Screen& screen : screens()) {
        SCOPED_TRACE(screen.name);
        FrontendHarness h;
        if (screen.game) {
            game_folders::add_game(h, "Game", "The Game");
            h.write_ints("Game/data/hiscore.dat", {12345});
        }
        h.start_quick();
        ASSERT_EQ(settings.bbr, 255);
        settle(h);
        screen.open(h);
        settle(h);
        const std::vector<Reading> readings = read_screen(h);
        for (std::size_t k = 0; k < std::size(kInks); ++k) {
            const Reading& r = readings[k];
            if (r.pixels == 0) continue;
            std::printf("%-28s %-13s %6ld px in %3d-%3d x %3d-%3d, lowest %5.2f:1 at (%d, %d)\n", screen.name.c_str(),
                        kInks[k].name, r.pixels, r.left, r.right, r.top, r.bottom, r.worst, r.x, r.y);
            EXPECT_GE(r.worst, 3.0) << kInks[k].name << " text at (" << r.x << ", " << r.y << ")";
        }
        for (const std::string& want : screen.inks) {
            long pixels = 0;
            for (std::size_t k = 0; k < std::size(kInks); ++k)
                if (want == kInks[k].name) pixels = readings[k].pixels;
            EXPECT_GT(pixels, 20) << "the screen shows " << want << " text";
        }
    }
}
