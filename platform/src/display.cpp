// The display: a CPU back buffer shown through one SDL window, frame pacing,
// and the window's title and placement.
//
// Every pixel is drawn on the CPU, so showing a frame is one copy of the back
// buffer (scaled, in full screen). Where the machine has a real GPU, an
// accelerated SDL renderer does that copy and the scaling and waits for the
// retrace. Otherwise the back buffer goes straight into the window's own
// surface: a GL renderer without a GPU runs on the CPU in a software
// rasteriser that costs far more than the copy, its threads and its memory.
#include <SDL.h>
#include <dirent.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/display.h"
#include "platform/src/input_internal.h"
#include "platform/src/internal.h"
#include "platform/src/png_codec.h"
#include "platform/src/raster.h"
#include "platform/testing.h"

namespace platform {
namespace {

// SDL objects are destroyed only while SDL's video is still up; after
// SDL_Quit they are gone already.
struct WindowDeleter {
    void operator()(SDL_Window* w) const {
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DestroyWindow(w);
    }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const {
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DestroyRenderer(r);
    }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const {
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DestroyTexture(t);
    }
};

constexpr WindowHandle kProgramWindow = 1;
constexpr WindowHandle kDesktopWindow = 2;

struct Display {
    bool open = false;
    bool fullscreen = false;
    int width = 0, height = 0;
    int hertz = 60;
    std::vector<std::uint32_t> back;
    std::uint32_t clear_colour = 0;
    // A clear is done when the back buffer is next used, so a drawing that
    // covers all of it first makes it unneeded.
    bool clear_pending = false;
    std::uint32_t pending_colour = 0;
    // Declared in this order so the texture and renderer go before the window.
    std::unique_ptr<SDL_Window, WindowDeleter> window;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
    // Without a renderer: the back buffer as an SDL surface, for scaling it
    // into the window's surface.
    SDL_Surface* back_surface = nullptr;
    bool vsync = false;
    Uint64 next_frame = 0;  // performance-counter time the next paced frame is due
    std::string title;
    // What the program asked for, for the display tests.
    int opened_depth = 0;
    int last_sync = 0;
    bool icon_set = false;
    int icon_w = 0, icon_h = 0;

    ~Display() {
        texture.reset();
        renderer.reset();
        window.reset();
        if (back_surface) SDL_FreeSurface(back_surface);
    }
};

// Held by pointer so that a test can start again from a new one.
std::unique_ptr<Display>& DisplayHolder() {
    static auto d = std::make_unique<Display>();
    return d;
}

Display& D() { return *DisplayHolder(); }

// The back buffer as it should be: a pending clear done, then the light
// drawings that wait.
std::vector<std::uint32_t>& Back(Display& d) {
    if (d.clear_pending) {
        std::fill(d.back.begin(), d.back.end(), d.pending_colour);
        d.clear_pending = false;
    }
    detail::DrawWaitingLight();
    return d.back;
}

void CloseWindow(Display& d) {
    d.texture.reset();
    d.renderer.reset();
    d.window.reset();
    if (d.back_surface) SDL_FreeSurface(d.back_surface);
    d.back_surface = nullptr;
    d.vsync = false;
}

// The period of a paced frame in performance-counter ticks.
Uint64 Period(double ms) { return static_cast<Uint64>(static_cast<double>(SDL_GetPerformanceFrequency()) * ms / 1000.0); }

// Waits until the next frame is due: asleep for all but the last fraction of
// a millisecond, then a short spin for precision. A program that fell far
// behind starts afresh instead of rushing frames to catch up.
void Pace(Display& d, double ms) {
    Uint64 period = Period(ms);
    Uint64 now = SDL_GetPerformanceCounter();
    if (d.next_frame == 0 || now > d.next_frame + period) {
        d.next_frame = now + period;
        return;
    }
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 spin = freq / 5000;  // 0.2 ms
    while (now + spin < d.next_frame) {
        Uint64 ns = (d.next_frame - spin - now) * 1000000000ull / freq;
        std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
        now = SDL_GetPerformanceCounter();
    }
    while (now < d.next_frame) now = SDL_GetPerformanceCounter();
    d.next_frame += period;
}

double RefreshMs(const Display& d) {
    int hz = d.hertz > 0 ? d.hertz : 60;
    if (d.window) {
        SDL_DisplayMode mode;
        int index = SDL_GetWindowDisplayIndex(d.window.get());
        if (index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0) {
            hz = mode.refresh_rate;
        }
    }
    return 1000.0 / hz;
}

// The picture's place inside a drawing area of w x h pixels: scaled to fit
// with its 4:3 kept and centred (1:1 in a window of its own size).
SDL_Rect Fit(const Display& d, int w, int h) {
    if (w == d.width && h == d.height) return SDL_Rect{0, 0, w, h};
    double scale = std::min(static_cast<double>(w) / d.width, static_cast<double>(h) / d.height);
    int fw = std::max(1, static_cast<int>(std::lround(d.width * scale)));
    int fh = std::max(1, static_cast<int>(std::lround(d.height * scale)));
    return SDL_Rect{(w - fw) / 2, (h - fh) / 2, fw, fh};
}

// Black around the picture, where it does not fill the surface.
void FillBorders(SDL_Surface* surface, const SDL_Rect& r) {
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    SDL_Rect parts[4] = {{0, 0, surface->w, r.y},
                         {0, r.y + r.h, surface->w, surface->h - r.y - r.h},
                         {0, r.y, r.x, r.h},
                         {r.x + r.w, r.y, surface->w - r.x - r.w, r.h}};
    for (const SDL_Rect& p : parts) {
        if (p.w > 0 && p.h > 0) SDL_FillRect(surface, &p, black);
    }
}

void ShowOnSurface(Display& d) {
    Back(d);
    SDL_Surface* surface = SDL_GetWindowSurface(d.window.get());
    if (!surface || surface->w <= 0 || surface->h <= 0) return;
    const SDL_Rect r = Fit(d, surface->w, surface->h);
    FillBorders(surface, r);
    if (r.w == d.width && r.h == d.height) {
        // 1:1: one copy, converted where the surface has another format.
        auto* to = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(r.y) * surface->pitch +
                   static_cast<std::ptrdiff_t>(r.x) * surface->format->BytesPerPixel;
        SDL_ConvertPixels(d.width, d.height, SDL_PIXELFORMAT_RGB888, d.back.data(), d.width * 4,
                          surface->format->format, to, surface->pitch);
    } else {
        if (!d.back_surface) {
            d.back_surface = SDL_CreateRGBSurfaceWithFormatFrom(d.back.data(), d.width, d.height, 32, d.width * 4,
                                                                SDL_PIXELFORMAT_RGB888);
        }
        if (!d.back_surface) return;
        SDL_Rect to = r;
        // Smooth scaling where the formats allow it, as a renderer would.
        if (surface->format->format != SDL_PIXELFORMAT_RGB888 ||
            SDL_SoftStretchLinear(d.back_surface, nullptr, surface, &to) != 0) {
            SDL_BlitScaled(d.back_surface, nullptr, surface, &to);
        }
    }
    SDL_UpdateWindowSurface(d.window.get());
}

void Show(Display& d) {
    Back(d);
    if (d.renderer && d.texture) {
        SDL_UpdateTexture(d.texture.get(), nullptr, d.back.data(), d.width * 4);
        SDL_SetRenderDrawColor(d.renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(d.renderer.get());
        SDL_RenderCopy(d.renderer.get(), d.texture.get(), nullptr, nullptr);
        SDL_RenderPresent(d.renderer.get());
    } else if (d.window && (!detail::TestMode() || detail::TestWindowSeam().show_frames)) {
        ShowOnSurface(d);
    }
}

// The picture's scale and offset inside the window, for when no renderer
// does the mapping.
void Viewport(const Display& d, double& scale, double& ox, double& oy) {
    scale = 1;
    ox = oy = 0;
    if (!d.window || d.width <= 0 || d.height <= 0) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(d.window.get(), &ww, &wh);
    if (ww <= 0 || wh <= 0) return;
    SDL_Rect r = Fit(d, ww, wh);
    scale = static_cast<double>(r.w) / d.width;
    ox = r.x;
    oy = r.y;
}

// Whether the machine has a GPU that a renderer could use: a DRM render node.
// Without one, every GL is a software rasteriser.
bool HasRenderNode() {
    DIR* dir = opendir("/dev/dri");
    if (!dir) return false;
    bool found = false;
    while (dirent* e = readdir(dir)) {
        if (std::strncmp(e->d_name, "renderD", 7) == 0) found = true;
    }
    closedir(dir);
    return found;
}

// Whether a renderer runs on a GPU: SDL calls it accelerated, and an OpenGL
// one must not be a software rasteriser (as under Xvfb, or without drivers).
bool OnGpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) return false;
    if (std::strncmp(info.name, "opengl", 6) != 0) return true;
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned kGlRenderer = 0x1F01;
    const char* name = get ? reinterpret_cast<const char*>(get(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (std::strstr(name, soft)) return false;
    }
    return true;
}

// A renderer where one is worth having: when the user names one (SDL's own
// SDL_RENDER_DRIVER), or on a machine with a GPU. Null means the window's
// surface.
void ChooseRenderer(Display& d) {
    const bool asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!asked && !HasRenderNode()) return;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, d.fullscreen ? "linear" : "nearest");
    d.renderer.reset(SDL_CreateRenderer(d.window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!d.renderer) d.renderer.reset(SDL_CreateRenderer(d.window.get(), -1, 0));
    if (d.renderer && !asked && !OnGpu(d.renderer.get())) d.renderer.reset();
    if (!d.renderer) return;
    SDL_RendererInfo info;
    d.vsync = SDL_GetRendererInfo(d.renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_RenderSetLogicalSize(d.renderer.get(), d.width, d.height);
    d.texture.reset(
        SDL_CreateTexture(d.renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, d.width, d.height));
    if (!d.texture) {
        d.renderer.reset();
        d.vsync = false;
    }
}

// The displays the environment names, as SDL's window systems look for
// them: "display :0", "Wayland display wayland-0", both, or empty.
std::string DisplayNamed() {
    std::string where;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (x11 && *x11) where = std::string("display ") + x11;
    if (wayland && *wayland) where += (where.empty() ? "" : " or ") + std::string("Wayland display ") + wayland;
    return where;
}

// The one line a program that cannot show its window ends with: which
// display it tried (and through which driver, when the user named one) and
// why it failed.
void SayNoWindow(const std::string& why) {
    std::string line = AppTitle().empty() ? std::string("brindle") : AppTitle();
    line += ": cannot open a window";
    const std::string where = DisplayNamed();
    if (!where.empty()) line += " on " + where;
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (named && *named) line += std::string(" with SDL_VIDEODRIVER=") + named;
    line += ": " + why;
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

namespace detail {

bool AcceptableVideoDriver(const char* driver, const char* named, bool test_mode) {
    if (!driver || !*driver) return false;
    if (test_mode) return true;
    // A driver the user named is the user's choice, also one that shows
    // nothing.
    for (const char* at = named; at && *at;) {
        const char* end = std::strchr(at, ',');
        const std::size_t length = end ? static_cast<std::size_t>(end - at) : std::strlen(at);
        if (length == std::strlen(driver) && strncasecmp(at, driver, length) == 0) return true;
        at = end ? end + 1 : nullptr;
    }
    // Where no window system answers, SDL falls back quietly on drivers
    // whose windows no one sees.
    for (const char* unseen : {"offscreen", "dummy", "evdev"}) {
        if (std::strcmp(driver, unseen) == 0) return false;
    }
    return true;
}

void ResetDisplay() {
    ForgetWaitingLight();
    DisplayHolder() = std::make_unique<Display>();
}


Surface BackBuffer() {
    Display& d = D();
    if (d.back.empty()) return {};
    return Surface{Back(d).data(), d.width, d.height};
}

void BackBufferSize(int& width, int& height) {
    const Display& d = D();
    width = d.back.empty() ? 0 : d.width;
    height = d.back.empty() ? 0 : d.height;
}

void DropPendingClear() { D().clear_pending = false; }

SDL_Window* Window() { return D().window.get(); }

void WindowToLogical(int wx, int wy, int& lx, int& ly) {
    Display& d = D();
    if (d.renderer) {
        float fx = 0, fy = 0;
        SDL_RenderWindowToLogical(d.renderer.get(), wx, wy, &fx, &fy);
        lx = static_cast<int>(std::floor(fx));
        ly = static_cast<int>(std::floor(fy));
        return;
    }
    double scale, ox, oy;
    Viewport(D(), scale, ox, oy);
    lx = static_cast<int>(std::floor((wx - ox) / scale));
    ly = static_cast<int>(std::floor((wy - oy) / scale));
}

void LogicalToWindow(int lx, int ly, int& wx, int& wy) {
    Display& d = D();
    if (d.renderer) {
        SDL_RenderLogicalToWindow(d.renderer.get(), static_cast<float>(lx), static_cast<float>(ly), &wx, &wy);
        return;
    }
    double scale, ox, oy;
    Viewport(D(), scale, ox, oy);
    wx = static_cast<int>(std::lround(lx * scale + ox));
    wy = static_cast<int>(std::lround(ly * scale + oy));
}

}  // namespace detail

int OpenDisplay(int width, int height, int depth, int hertz, int /*flags*/) {
    Display& d = D();
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return 0;
    CloseWindow(d);
    d.width = width;
    d.height = height;
    d.hertz = hertz;
    d.fullscreen = depth != 0;
    d.opened_depth = depth;
    d.icon_set = false;
    d.icon_w = d.icon_h = 0;
    detail::ForgetWaitingLight();
    d.back.assign(static_cast<std::size_t>(width) * height, d.clear_colour);
    d.clear_pending = false;
    d.open = true;
    d.next_frame = 0;
    if (detail::TestMode()) detail::TestWindowSeam().x = detail::TestWindowSeam().y = 0;

    // Drawing works on the back buffer alone, so tests run without a window.
    // A program that cannot have one it can be seen in is told so, in one
    // line on standard error, and gets 0; its drawing stays harmless.
    auto no_window = [](const std::string& why) {
        if (detail::TestMode()) return 1;
        SayNoWindow(why);
        return 0;
    };
    detail::EnsureSdl(SDL_INIT_VIDEO);
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return no_window(SDL_GetError());
    if (!detail::AcceptableVideoDriver(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER),
                                       detail::TestMode())) {
        return no_window(DisplayNamed().empty() ? "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)"
                                                : "no window system answers there");
    }
    // The pads are found now, before the window shows: finding them takes a
    // few milliseconds that would otherwise fall into the program's first
    // frames, and the program's thread then starts no SDL subsystem while
    // the audio device opens on its own.
    detail::EnsurePads();
    Uint32 wflags = SDL_WINDOW_HIDDEN;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = width, h = height;
    SDL_DisplayMode desktop;
    if (d.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        // Full screen on the desktop's mode. The window is made the desktop's
        // size too, borderless at its corner, so it covers the screen even
        // where no window manager carries out the full-screen request.
        wflags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        x = y = 0;
        w = desktop.w;
        h = desktop.h;
    } else if (d.fullscreen) {
        wflags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    d.window.reset(SDL_CreateWindow(d.title.c_str(), x, y, w, h, wflags));
    if (!d.window) return no_window(SDL_GetError());
    // The window's surface is plain memory shown by the window system; SDL
    // would otherwise put it on a GL texture of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!detail::TestMode()) ChooseRenderer(d);
    SDL_ShowWindow(d.window.get());
    SDL_RaiseWindow(d.window.get());
    Show(d);
    detail::OnWindowShown();
    return 1;
}

void PresentFrame(int sync) {
    Display& d = D();
    d.last_sync = sync;
    Show(d);
    if (!detail::TestMode() && d.open) {
        if (sync == -1) {
            Pace(d, 1000.0 / 60.0);
        } else if (sync == 1) {
            // With vsync the present itself waits for the retrace; pacing a
            // little faster than the refresh then never waits, but still
            // holds the speed where a driver claims vsync and does not wait.
            Pace(d, d.vsync && d.renderer ? RefreshMs(d) * 0.9 : RefreshMs(d));
        }
    }
    detail::FrameShown();
    detail::PumpEvents();
    detail::OnFrame();
}

int GetGraphicsWidth() { return D().width; }
int GetGraphicsHeight() { return D().height; }

void ClearBackBuffer() {
    Display& d = D();
    // The clear covers whatever they would have drawn.
    detail::ForgetWaitingLight();
    d.clear_pending = true;
    d.pending_colour = d.clear_colour;
}

void SetClearColour(int r, int g, int b) {
    D().clear_colour = (static_cast<std::uint32_t>(std::clamp(r, 0, 255)) << 16) |
                       (static_cast<std::uint32_t>(std::clamp(g, 0, 255)) << 8) |
                       static_cast<std::uint32_t>(std::clamp(b, 0, 255));
}

void SetAppTitle(const std::string& title) {
    Display& d = D();
    d.title = title;
    if (d.window) SDL_SetWindowTitle(d.window.get(), title.c_str());
}

const std::string& AppTitle() { return D().title; }

WindowHandle GetActiveWindow() { return D().open ? kProgramWindow : 0; }
WindowHandle GetDesktopWindow() { return kDesktopWindow; }

WindowRect GetWindowRect(WindowHandle window) {
    Display& d = D();
    WindowRect r;
    if (window == kDesktopWindow) {
        int w = detail::kFallbackDesktopWidth, h = detail::kFallbackDesktopHeight;
        if (detail::TestMode()) {
            w = detail::TestWindowSeam().desktop_w;
            h = detail::TestWindowSeam().desktop_h;
        } else {
            detail::EnsureSdl(SDL_INIT_VIDEO);
            SDL_DisplayMode mode;
            int index = d.window ? SDL_GetWindowDisplayIndex(d.window.get()) : 0;
            if (SDL_GetDesktopDisplayMode(std::max(index, 0), &mode) == 0) {
                w = mode.w;
                h = mode.h;
            }
        }
        r.right = w;
        r.bottom = h;
        return r;
    }
    if (window != kProgramWindow || !d.open) return r;
    if (detail::TestMode()) {
        const detail::TestWindow& t = detail::TestWindowSeam();
        r.left = t.x;
        r.top = t.y;
        r.right = r.left + (t.outer_w > 0 ? t.outer_w : d.width);
        r.bottom = r.top + (t.outer_h > 0 ? t.outer_h : d.height);
        return r;
    }
    if (!d.window) {
        // Headless: the picture's size, with no frame and no place.
        r.right = d.width;
        r.bottom = d.height;
        return r;
    }
    // The outer rectangle: the client area plus the frame around it.
    int x = 0, y = 0, w = 0, h = 0, top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowPosition(d.window.get(), &x, &y);
    SDL_GetWindowSize(d.window.get(), &w, &h);
    SDL_GetWindowBordersSize(d.window.get(), &top, &left, &bottom, &right);
    r.left = x - left;
    r.top = y - top;
    r.right = x + w + right;
    r.bottom = y + h + bottom;
    return r;
}

void SetWindowPos(WindowHandle window, int x, int y) {
    Display& d = D();
    if (window != kProgramWindow || !d.open) return;
    if (detail::TestMode()) {
        detail::TestWindowSeam().x = x;
        detail::TestWindowSeam().y = y;
    }
    if (!d.window || d.fullscreen) return;
    // SDL places the client area; the frame sits around it.
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(d.window.get(), &top, &left, &bottom, &right);
    SDL_SetWindowPosition(d.window.get(), x + left, y + top);
    SDL_RaiseWindow(d.window.get());  // above the other ordinary windows
}

void SetWindowIcon(WindowHandle window, const TImage& icon) {
    Display& d = D();
    ImageData* img = icon.get();
    if (window != kProgramWindow || !d.window || !img || img->frames.empty()) return;
    std::vector<std::uint32_t>& px = img->frames[0];
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), img->width, img->height, 32,
                                                              img->width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(d.window.get(), surface);
    SDL_FreeSurface(surface);
    d.icon_set = true;
    d.icon_w = img->width;
    d.icon_h = img->height;
}

namespace testing {

unsigned ReadPixel(int x, int y) {
    Display& d = D();
    if (x < 0 || y < 0 || x >= d.width || y >= d.height || d.back.empty()) return 0;
    return Back(d)[static_cast<std::size_t>(y) * d.width + x] & 0xFFFFFFu;
}

bool SaveBackBufferPng(const std::string& path) {
    Display& d = D();
    if (d.back.empty()) return false;
    return detail::WritePng(path, Back(d).data(), d.width, d.height);
}

DisplayRecord DisplayInfo() {
    const Display& d = D();
    DisplayRecord r;
    if (d.open) {
        r.width = d.width;
        r.height = d.height;
        r.depth = d.opened_depth;
        r.hertz = d.hertz;
    }
    r.full_screen = d.window && (SDL_GetWindowFlags(d.window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    r.has_icon = d.icon_set;
    r.icon_width = d.icon_w;
    r.icon_height = d.icon_h;
    r.last_present_sync = d.last_sync;
    return r;
}

}  // namespace testing
}  // namespace platform

namespace platform {
namespace {

std::string& ProgramIconName() {
    static std::string name;
    return name;
}

}  // namespace

void RegisterProgramIcon(const std::string& embedded_name) { ProgramIconName() = embedded_name; }

// Every program carries one icon, registered at start-up; the path only
// names the program, as the executable's own resources would.
TImage ExtractProgramIcon(const std::string& /*path*/) {
    if (ProgramIconName().empty()) return TImage();
    return LoadImageResource("incbin::" + ProgramIconName(), 0);
}

}  // namespace platform
