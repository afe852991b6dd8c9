// Draws one heavy test frame many times through our compositor and through
// two peers in the same process, SDL's own software renderer and pixman, and
// prints milliseconds per frame of each and the peers' ratios to ours. The
// frame: a 640x480 backdrop, 300 turned and scaled 32x32 sprites in alpha
// blend and 300 in light blend (half of each filtered), two lines of text
// and one 640x70 grab of the back buffer.
//
//   draw_bench [frames]
#include <SDL.h>
#include <pixman.h>

#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <algorithm>

#include "platform/platform.h"
#include "platform/testing.h"

using namespace platform;

namespace {

constexpr int kSprites = 300;
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kLine1 = "Brindle Arcade benchmark: 600 sprites, two lines of text";
const char* kLine2 = "and one grab of 640x70 pixels in every frame 0123456789";

struct Sprite {
    float x, y, rotation, scale;
};

std::vector<Sprite> MakeSprites() {
    std::vector<Sprite> s;
    unsigned seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        // Bits 8 to 23 of the state, divided by 65536, give a value from 0 up to 65535/65536,
        // never 1.
        return static_cast<float>((seed >> 8) & 0xFFFF) / 65536.0f;
    };
    // Each of the 600 sprites takes four draws in turn: x in [0, 640), y in [0, 480), a turn in
    // [0, 360) degrees and a scale in [0.5, 2.0). The fixed seed gives every run and every
    // renderer the same frame.
    for (int i = 0; i < 2 * kSprites; ++i) s.push_back({next() * 640, next() * 480, next() * 360, 0.5f + next() * 1.5f});
    return s;
}

// The pictures, drawn with our own shapes and grabbed: a backdrop of bands
// and discs, and a 32x32 ball with a transparent outside.
void MakePictures(TImage& backdrop, TImage& ball, TImage& ball_filtered) {
    // The pictures are drawn on the back buffer and then grabbed. The backdrop is 60 bands 8
    // pixels tall, shading from (20, 40, 120) at the top to (138, 40, 42) at y = 472, under twelve
    // half-transparent discs.
    SetBlendMode(kSolidBlend);
    for (int y = 0; y < 480; y += 8) {
        SetDrawColour(20 + y / 4, 40, 120 - y / 6);
        FillRectangle(0, static_cast<float>(y), 640, 8);
    }
    SetBlendMode(kAlphaBlend);
    SetDrawAlpha(0.5f);
    for (int i = 0; i < 12; ++i) {
        SetDrawColour(200, 180 - i * 10, 60 + i * 12);
        FillOval(static_cast<float>(i * 53), static_cast<float>(100 + (i % 3) * 90), 90, 90);
    }
    SetDrawAlpha(1);
    backdrop = CreateBlankImage(640, 480, 1, 0);
    GrabImageFromScreen(backdrop, 0, 0, 0);

    // A black clear leaves the ball's outside black, which the masked images grabbed below treat
    // as transparent.
    SetClearColour(0, 0, 0);
    ClearBackBuffer();
    SetBlendMode(kSolidBlend);
    // There are eight filled circles centred on (16, 16), from radius 16 down to 2. Each smaller
    // one covers the middle of the last, so the rings shade from (127, 184, 200) outside to (239,
    // 128, 60) in the core.
    for (int r = 16; r > 0; r -= 2) {
        SetDrawColour(255 - r * 8, 120 + r * 4, 40 + r * 10);
        FillOval(16.0f - r, 16.0f - r, 2.0f * r, 2.0f * r);
    }
    ball = CreateBlankImage(32, 32, 1, kMasked);
    ball_filtered = CreateBlankImage(32, 32, 1, kMasked | kFiltered);
    GrabImageFromScreen(ball, 0, 0, 0);
    GrabImageFromScreen(ball_filtered, 0, 0, 0);
    // With a centred handle, drawing at a sprite's x and y puts the ball's middle there, as the
    // SDL and pixman benches place it.
    CentreImageHandle(ball);
    CentreImageHandle(ball_filtered);
    // BenchOurs never sets a colour, so this white leaves its sprites and text untinted.
    SetDrawColour(255, 255, 255);
}

// CPU time of this thread, so other work on a busy machine counts less.
double Now() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    // Adds the whole seconds and the nanoseconds into one value in seconds.
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double BenchOurs(int frames, const std::vector<Sprite>& sprites, const TImage& backdrop, const TImage& ball,
                 const TImage& ball_filtered, bool have_font, const TImage& grab) {
    double start = Now();
    for (int f = 0; f < frames; ++f) {
        ClearBackBuffer();
        SetBlendMode(kSolidBlend);
        SetDrawTransform(0, 1, 1);
        DrawImageFrame(backdrop, 0, 0, 0);
        for (int i = 0; i < 2 * kSprites; ++i) {
            const Sprite& s = sprites[static_cast<std::size_t>(i)];
            SetBlendMode(i < kSprites ? kAlphaBlend : kLightBlend);
            // An alpha of 0.8 for the alpha-blend half and 0.6 for the light half. These match
            // SDL's alpha mods 204 and 153 (0.8 and 0.6 of 255) and pixman's masks 0xCCCC and
            // 0x9999 (of 65535).
            SetDrawAlpha(i < kSprites ? 0.8f : 0.6f);
            // The turn grows by one degree per frame, so no two frames draw the sprites at the
            // same angle.
            SetDrawTransform(s.rotation + static_cast<float>(f), s.scale, s.scale);
            // Odd sprites use the filtered ball, so half of each blend group is filtered, as in
            // the SDL and pixman benches.
            DrawImageFrame(i % 2 ? ball_filtered : ball, s.x, s.y, 0);
        }
        SetDrawTransform(0, 1, 1);
        SetDrawAlpha(1);
        SetBlendMode(kMaskBlend);
        if (have_font) {
            DrawTextAt(kLine1, 20, 20);
            DrawTextAt(kLine2, 20, 44);
        }
        // This copies the 640x70 strip at y = 200, the same strip SDL reads back and pixman
        // copies.
        GrabImageFromScreen(grab, 0, 200, 0);
        PresentFrame(0);
    }
    // Time per frame in milliseconds; for example, 0.5 s over 10 frames gives 50 ms.
    return (Now() - start) * 1000.0 / frames;
}

// A frame as the games mostly draw: a backdrop and 400 unturned sprites in
// mask blend, 100 of them tinted, and some text.
double BenchPlain(int frames, const std::vector<Sprite>& sprites, const TImage& backdrop, const TImage& ball,
                  bool have_font) {
    double start = Now();
    // Nothing in the loop changes the transform or the alpha, so they are set once.
    SetDrawTransform(0, 1, 1);
    SetDrawAlpha(1);
    for (int f = 0; f < frames; ++f) {
        ClearBackBuffer();
        SetBlendMode(kMaskBlend);
        SetDrawColour(255, 255, 255);
        DrawImageFrame(backdrop, 0, 0, 0);
        for (int i = 0; i < 400; ++i) {
            const Sprite& s = sprites[static_cast<std::size_t>(i)];
            // From sprite 300 on, the colour is green, so 100 of the 400 balls are tinted.
            if (i == 300) SetDrawColour(120, 255, 60);
            DrawImageFrame(ball, s.x, s.y, 0);
        }
        SetDrawColour(255, 255, 255);
        if (have_font) {
            // Eight copies of the first line, at y = 20, 44, ... up to 188.
            for (int line = 0; line < 8; ++line) DrawTextAt(kLine1, 20, 20.0f + 24.0f * line);
        }
        PresentFrame(0);
    }
    return (Now() - start) * 1000.0 / frames;
}

// Pixels of one of our images as an SDL texture.
SDL_Texture* ToTexture(SDL_Renderer* r, const TImage& img, SDL_BlendMode blend, SDL_ScaleMode scale) {
    int w = GetImageWidth(img), h = GetImageHeight(img);
    std::vector<Uint32> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(y) * w + x] = ReadImagePixel(img, x, y, 0);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(t, blend);
    SDL_SetTextureScaleMode(t, scale);
    return t;
}

double BenchSdl(int frames, const std::vector<Sprite>& sprites, const TImage& backdrop, const TImage& ball,
                const TImage& text1, const TImage& text2) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    // On failure this returns 0 ms, and that 0 enters the median like any other round.
    if (!r) {
        std::fprintf(stderr, "no SDL software renderer: %s\n", SDL_GetError());
        return 0;
    }
    SDL_Texture* back = ToTexture(r, backdrop, SDL_BLENDMODE_NONE, SDL_ScaleModeNearest);
    SDL_Texture* alpha[2] = {ToTexture(r, ball, SDL_BLENDMODE_BLEND, SDL_ScaleModeNearest),
                             ToTexture(r, ball, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear)};
    SDL_Texture* light[2] = {ToTexture(r, ball, SDL_BLENDMODE_ADD, SDL_ScaleModeNearest),
                             ToTexture(r, ball, SDL_BLENDMODE_ADD, SDL_ScaleModeLinear)};
    SDL_Texture* t1 = ToTexture(r, text1, SDL_BLENDMODE_BLEND, SDL_ScaleModeNearest);
    SDL_Texture* t2 = ToTexture(r, text2, SDL_BLENDMODE_BLEND, SDL_ScaleModeNearest);
    // The grab is read back into `grabbed` and then uploaded to a streaming texture. This matches
    // the work our bench does when it grabs into an image.
    SDL_Texture* grab = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 640, 70);
    std::vector<Uint32> grabbed(640 * 70);
    double start = Now();
    for (int f = 0; f < frames; ++f) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, back, nullptr, nullptr);
        for (int i = 0; i < 2 * kSprites; ++i) {
            const Sprite& s = sprites[static_cast<std::size_t>(i)];
            SDL_Texture* t = (i < kSprites ? alpha : light)[i % 2];
            SDL_SetTextureAlphaMod(t, i < kSprites ? 204 : 153);
            // The destination square is centred on the sprite and turned about its centre. For
            // example, at scale 1.5 it is 48 pixels wide and starts 24 to the left of x.
            float size = 32 * s.scale;
            SDL_FRect dst{s.x - size / 2, s.y - size / 2, size, size};
            SDL_FPoint centre{size / 2, size / 2};
            SDL_RenderCopyExF(r, t, nullptr, &dst, s.rotation + static_cast<float>(f), &centre, SDL_FLIP_NONE);
        }
        SDL_Rect d1{20, 20, GetImageWidth(text1), GetImageHeight(text1)};
        SDL_Rect d2{20, 44, GetImageWidth(text2), GetImageHeight(text2)};
        SDL_RenderCopy(r, t1, nullptr, &d1);
        SDL_RenderCopy(r, t2, nullptr, &d2);
        SDL_Rect g{0, 200, 640, 70};
        // The pitch is 640 * 4 bytes, one row of 32-bit pixels.
        SDL_RenderReadPixels(r, &g, SDL_PIXELFORMAT_RGB888, grabbed.data(), 640 * 4);
        SDL_UpdateTexture(grab, nullptr, grabbed.data(), 640 * 4);
        SDL_RenderPresent(r);
    }
    double ms = (Now() - start) * 1000.0 / frames;
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    return ms;
}

// Pixels of one of our images for pixman: premultiplied alpha.
pixman_image_t* ToPixman(const TImage& img) {
    int w = GetImageWidth(img), h = GetImageHeight(img);
    pixman_image_t* out = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, w * 4);
    auto* px = reinterpret_cast<std::uint32_t*>(pixman_image_get_data(out));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = ReadImagePixel(img, x, y, 0), a = p >> 24;
            // This premultiplies a channel by alpha with rounding. For example, a channel of 200
            // at alpha 204 gives (40800 + 127) / 255 = 160, which is 0.8 of 200. The division
            // binds tighter than the shift, so the rounded value is shifted into place.
            auto pre = [&](int shift) { return (((p >> shift) & 255) * a + 127) / 255 << shift; };
            px[static_cast<std::size_t>(y) * w + x] = (a << 24) | pre(16) | pre(8) | pre(0);
        }
    }
    return out;
}

double BenchPixman(int frames, const std::vector<Sprite>& sprites, const TImage& backdrop, const TImage& ball,
                   const TImage& text1, const TImage& text2) {
    pixman_image_t* screen = pixman_image_create_bits(PIXMAN_x8r8g8b8, 640, 480, nullptr, 640 * 4);
    pixman_image_t* grab = pixman_image_create_bits(PIXMAN_x8r8g8b8, 640, 70, nullptr, 640 * 4);
    pixman_image_t* back = ToPixman(backdrop);
    pixman_image_t* balls[2] = {ToPixman(ball), ToPixman(ball)};
    pixman_image_set_filter(balls[0], PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_filter(balls[1], PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_t* t1 = ToPixman(text1);
    pixman_image_t* t2 = ToPixman(text2);
    // Solid masks of alpha 0.8 and 0.6 scale each ball in composite32, matching the alpha the
    // other benches use. The black fill clears the screen.
    const pixman_color_t a80{0, 0, 0, 0xCCCC}, a60{0, 0, 0, 0x9999}, black{0, 0, 0, 0xFFFF};
    pixman_image_t* alpha_mask = pixman_image_create_solid_fill(&a80);
    pixman_image_t* light_mask = pixman_image_create_solid_fill(&a60);
    pixman_image_t* clear = pixman_image_create_solid_fill(&black);
    double start = Now();
    for (int f = 0; f < frames; ++f) {
        pixman_image_composite32(PIXMAN_OP_SRC, clear, nullptr, screen, 0, 0, 0, 0, 0, 0, 640, 480);
        pixman_image_composite32(PIXMAN_OP_SRC, back, nullptr, screen, 0, 0, 0, 0, 0, 0, 640, 480);
        for (int i = 0; i < 2 * kSprites; ++i) {
            const Sprite& s = sprites[static_cast<std::size_t>(i)];
            pixman_image_t* src = balls[i % 2];
            // Screen to picture: the inverse of scaling about the centre and
            // turning clockwise by the angle.
            double r = (s.rotation + static_cast<float>(f)) * (3.14159265358979323846 / 180.0);
            // The transform maps a screen pixel to a picture pixel: subtract the sprite's
            // position, turn back, divide by the scale and add 16. For example, at scale 2 and
            // angle 0, the pixel 10 right of x reads picture column 21.
            double c = std::cos(r) / s.scale, sn = std::sin(r) / s.scale;
            pixman_f_transform ft{};
            ft.m[0][0] = c;
            ft.m[0][1] = sn;
            ft.m[0][2] = 16 - c * s.x - sn * s.y;
            ft.m[1][0] = -sn;
            ft.m[1][1] = c;
            ft.m[1][2] = 16 + sn * s.x - c * s.y;
            ft.m[2][2] = 1;
            pixman_transform t;
            pixman_transform_from_pixman_f_transform(&t, &ft);
            pixman_image_set_transform(src, &t);
            // The turned square's corners reach 16 * scale * sqrt(2) from the centre, plus one
            // pixel for filtering. The box is clipped to the screen and skipped when nothing is
            // left.
            float half = 16 * s.scale * 1.4143f + 1;
            int x0 = std::max(0, static_cast<int>(std::floor(s.x - half)));
            int y0 = std::max(0, static_cast<int>(std::floor(s.y - half)));
            int x1 = std::min(640, static_cast<int>(std::ceil(s.x + half)));
            int y1 = std::min(480, static_cast<int>(std::ceil(s.y + half)));
            if (x0 >= x1 || y0 >= y1) continue;
            // The source and destination origins are both (x0, y0), because the transform already
            // works in screen coordinates. Pixels it maps outside the 32x32 picture read as
            // transparent under pixman's default repeat of none.
            pixman_image_composite32(i < kSprites ? PIXMAN_OP_OVER : PIXMAN_OP_ADD, src,
                                     i < kSprites ? alpha_mask : light_mask, screen, x0, y0, 0, 0, x0, y0, x1 - x0,
                                     y1 - y0);
        }
        pixman_image_composite32(PIXMAN_OP_OVER, t1, nullptr, screen, 0, 0, 0, 0, 20, 20, GetImageWidth(text1),
                                 GetImageHeight(text1));
        pixman_image_composite32(PIXMAN_OP_OVER, t2, nullptr, screen, 0, 0, 0, 0, 20, 44, GetImageWidth(text2),
                                 GetImageHeight(text2));
        // Pixman has no present, so a frame ends with the grab.
        pixman_image_composite32(PIXMAN_OP_SRC, screen, nullptr, grab, 0, 200, 0, 0, 0, 0, 640, 70);
    }
    double ms = (Now() - start) * 1000.0 / frames;
    // All ten images made above are released.
    for (pixman_image_t* img : {screen, grab, back, balls[0], balls[1], t1, t2, alpha_mask, light_mask, clear}) {
        pixman_image_unref(img);
    }
    return ms;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // For the 11 rounds this is index 5, the middle one.
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // A count of zero, a negative number or text that is not a number becomes 1.
    int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    testing::EnableTestMode();  // no window, no waiting: the compositor alone
    if (!OpenDisplay(640, 480, 0, 60, 2)) return 1;
    TImage backdrop, ball, ball_filtered;
    MakePictures(backdrop, ball, ball_filtered);
    TImageFont font = TImageFont::Load(kFont, 18, 4);
    // Without the font, our benches skip text. The text pictures below are still made at least
    // 1x1, so SDL and pixman get a valid size.
    bool have_font = static_cast<bool>(font);
    if (!have_font) std::fprintf(stderr, "font %s missing: no text in the frame\n", kFont);
    SelectImageFont(font);

    // The text lines as pictures for SDL's side.
    TImage text1 = CreateBlankImage(std::max(1, MeasureTextWidth(kLine1)), std::max(1, TImageFont::Height()), 1, kMasked);
    TImage text2 = CreateBlankImage(std::max(1, MeasureTextWidth(kLine2)), std::max(1, TImageFont::Height()), 1, kMasked);
    // Each line is drawn at the origin of a cleared buffer and grabbed into a masked image, so the
    // black around the letters drops out.
    ClearBackBuffer();
    DrawTextAt(kLine1, 0, 0);
    GrabImageFromScreen(text1, 0, 0, 0);
    ClearBackBuffer();
    DrawTextAt(kLine2, 0, 0);
    GrabImageFromScreen(text2, 0, 0, 0);

    std::vector<Sprite> sprites = MakeSprites();
    TImage grab = CreateBlankImage(640, 70, 1, kMasked);
    // Rounds of each in turn, so that the machine's changes of speed touch
    // all three alike; the median round of each counts.
    std::vector<double> ours, sdl, pix;
    const int rounds = 11;
    for (int r = 0; r < rounds; ++r) {
        // Each round draws frames / 11 + 1 frames: 10 for the default 100, so 110 in all. The + 1
        // keeps at least one frame when fewer than 11 are asked for.
        ours.push_back(BenchOurs(frames / rounds + 1, sprites, backdrop, ball, ball_filtered, have_font, grab));
        sdl.push_back(BenchSdl(frames / rounds + 1, sprites, backdrop, ball, text1, text2));
        pix.push_back(BenchPixman(frames / rounds + 1, sprites, backdrop, ball, text1, text2));
    }
    // SDL and pixman draw into their own surfaces, so the back buffer still holds the last frame
    // BenchOurs drew.
    testing::SaveBackBufferPng("draw_bench_frame.png");
    double o = Median(ours), s = Median(sdl), p = Median(pix);
    std::printf("frames: %d in %d rounds, CPU time of one thread, median round\n", frames, rounds);
    std::printf("ours: %.3f ms/frame\n", o);
    std::printf("SDL software renderer: %.3f ms/frame\n", s);
    std::printf("pixman: %.3f ms/frame\n", p);
    // A zero time for ours prints a ratio of 0 rather than dividing by zero.
    std::printf("ratio (SDL / ours): %.2f\n", o > 0 ? s / o : 0.0);
    std::printf("ratio (pixman / ours): %.2f\n", o > 0 ? p / o : 0.0);
    double plain = 1e9;
    // The plain frame reports its fastest round, not the median.
    for (int r = 0; r < rounds; ++r) plain = std::min(plain, BenchPlain(frames / rounds + 1, sprites, backdrop, ball, have_font));
    std::printf("ours, a plain game frame (backdrop, 400 sprites, 8 lines of text): %.3f ms/frame\n", plain);
    return 0;
}
