// Image fonts: a TrueType font rendered through FreeType into one small
// image per character (8-bit codes 0-255 as Latin-1), drawn like images.
// Each character is rendered when it is first measured or drawn: rendering
// all 256 at load time cost a program's start-up more than all its pictures.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/file.h"
#include "platform/font.h"
#include "platform/src/raster.h"
#include "platform/src/internal.h"

namespace platform {

struct Glyph {
    bool rendered = false;
    int width = 0, height = 0;
    int left = 0;  // from the pen position to the glyph's left edge
    int top = 0;   // from the text's top to the glyph's top edge
    int advance = 0;
    std::vector<std::uint32_t> pixels;  // white, coverage in alpha
};

struct LibraryDeleter {
    void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

struct FontData {
    int height = 0;
    int ascend = 0;
    bool smooth = false;
    std::array<Glyph, 256> glyphs;
    // What renders the characters not rendered yet; the face reads the
    // file's bytes in place. Declared so the face goes before its library.
    std::string bytes;
    LibraryPtr library;
    FacePtr face;
};

namespace {

TImageFont& Current() {
    static TImageFont font;
    return font;
}

void RenderGlyph(FT_Face face, int code, int ascend, bool smooth, Glyph& g) {
    g.rendered = true;
    FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    if (index == 0) return;  // no such character in the font: nothing, no width
    FT_Int32 load = FT_LOAD_RENDER | (smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    if (FT_Load_Glyph(face, index, load) != 0) return;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) {
        return;
    }
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.width == 0 || bm.rows == 0) return;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.left = slot->bitmap_left;
    g.top = ascend - slot->bitmap_top;
    // White throughout, so filtering at the edges fades out without darkening.
    g.pixels.assign(static_cast<std::size_t>(g.width) * g.height, 0x00FFFFFFu);
    for (int y = 0; y < g.height; ++y) {
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < g.width; ++x) {
            std::uint32_t cover;
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                cover = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            } else {
                cover = row[x];
            }
            if (cover) g.pixels[static_cast<std::size_t>(y) * g.width + x] = (cover << 24) | 0xFFFFFFu;
        }
    }
}

// A character's glyph, rendered at its first use.
const Glyph& GlyphOf(FontData& f, unsigned char code) {
    Glyph& g = f.glyphs[code];
    if (!g.rendered) RenderGlyph(f.face.get(), code, f.ascend, f.smooth, g);
    return g;
}

}  // namespace

namespace detail {
void ResetFont() { Current() = TImageFont{}; }
}  // namespace detail

TImageFont TImageFont::Load(const std::string& path, int size, int style) {
    if (size <= 0 || size > 1000) return TImageFont();
    auto font = std::make_shared<FontData>();
    if (!ReadWholeFile(path, font->bytes) || font->bytes.empty()) return TImageFont();
    FT_Library raw_lib = nullptr;
    if (FT_Init_FreeType(&raw_lib) != 0) return TImageFont();
    font->library.reset(raw_lib);
    FT_Face raw_face = nullptr;
    if (FT_New_Memory_Face(font->library.get(), reinterpret_cast<const FT_Byte*>(font->bytes.data()),
                           static_cast<FT_Long>(font->bytes.size()), 0, &raw_face) != 0) {
        return TImageFont();
    }
    font->face.reset(raw_face);
    if (FT_Select_Charmap(raw_face, FT_ENCODING_UNICODE) != 0 ||
        FT_Set_Pixel_Sizes(raw_face, 0, static_cast<FT_UInt>(size)) != 0) {
        return TImageFont();
    }
    font->smooth = (style & 4) != 0;
    const FT_Size_Metrics& m = raw_face->size->metrics;
    font->ascend = static_cast<int>((m.ascender + 63) >> 6);
    int descend = static_cast<int>(m.descender >> 6);  // negative: below the baseline
    font->height = font->ascend - descend;
    return TImageFont(std::move(font));
}

int TImageFont::Height() {
    const FontData* f = Current().get();
    return f ? f->height : 0;
}

void SelectImageFont(const TImageFont& font) { Current() = font; }

int MeasureTextWidth(const std::string& text) {
    FontData* f = Current().get();
    if (!f) return 0;
    int width = 0;
    for (unsigned char c : text) width += GlyphOf(*f, c).advance;
    return width;
}

// Each glyph is placed relative to the text's top-left corner (x, y) and
// turned and scaled about that corner with the current transform.
void DrawTextAt(const std::string& text, float x, float y) {
    FontData* f = Current().get();
    if (!f) return;
    const detail::DrawState& s = detail::State();
    detail::Paint paint = detail::CurrentPaint();
    int pen = 0;
    for (unsigned char c : text) {
        const Glyph& g = GlyphOf(*f, c);
        if (g.width > 0) {
            detail::Placement place{x, y, -static_cast<double>(pen + g.left), -static_cast<double>(g.top),
                                    s.rotation, s.xscale, s.yscale};
            detail::DrawPixels(g.pixels.data(), g.width, g.height, f->smooth, place, paint);
        }
        pen += g.advance;
    }
}

}  // namespace platform
