/*
 * Turns a Canvas into 8-bit rows and writes them with libpng, as RGBA when any pixel ends up
 * see-through and as RGB otherwise. Every pixel is first made fully clear or fully opaque. Opaque
 * pure black becomes (1,1,1), so (0,0,0) marks only clear pixels. Failures of fopen or libpng
 * become std::runtime_error.
 */
#include "png_write.h"
#include <png.h>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assets {

void write_png(const std::string& path, const Canvas& canvas) {
    const int w = canvas.width(), h = canvas.height();
    // Four bytes per pixel are kept even for RGB output; png_set_filler later strips the fourth
    // byte.
    std::vector<png_byte> rows(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    bool any_transparent = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba c = canvas.get(x, y);
            png_byte* p = &rows[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            // Alpha 127 becomes (0,0,0,0), while alpha 128 becomes fully opaque with its colour
            // kept.
            if (c.a < 128) {
                p[0] = p[1] = p[2] = p[3] = 0;
                any_transparent = true;
            } else {
                if (c.r == 0 && c.g == 0 && c.b == 0) c = Rgba{1, 1, 1, 255};
                p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = 255;
            }
        }

    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng failed for " + path);
    }
    // libpng longjmps here on any later error. The structs are destroyed before throwing, and
    // unique_ptr closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed writing " + path);
    }
    png_init_io(png, f.get());
    // Pictures with see-through parts carry alpha too, so any loader, masked
    // or not, sees the same shape.
    const int type = any_transparent ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, type,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    // Must follow png_write_info: it tells libpng that each input pixel carries a fourth byte to
    // drop when writing RGB.
    if (!any_transparent) png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < h; ++y) png_write_row(png, &rows[static_cast<size_t>(y) * static_cast<size_t>(w) * 4]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

}  // namespace assets
