// Pixel-exact collisions. Each image is placed exactly as it would be drawn
// (the same mapping and nearest sampling as the compositor), so the shapes
// tested are the pixels that appear on the screen.
#include <algorithm>
#include <vector>

#include "platform/image.h"
#include "platform/src/raster.h"

namespace platform {
namespace {

struct Placed {
    const ImageData* img = nullptr;
    const std::uint32_t* pixels = nullptr;
    detail::Mapping map;
};

// A large virtual screen, so images off the visible screen still collide.
constexpr int kField = 1 << 20;
constexpr double kShift = kField / 2;

bool Place(const TImage& image, float x, float y, int frame, float rotation, float xs, float ys, Placed& out) {
    const ImageData* img = image.get();
    if (!img || frame < 0 || frame >= static_cast<int>(img->frames.size())) return false;
    out.img = img;
    out.pixels = img->frames[static_cast<std::size_t>(frame)].data();
    detail::Placement place{x + kShift, y + kShift, img->handle_x, img->handle_y, rotation, xs, ys};
    out.map = detail::MapPicture(img->width, img->height, place, kField, kField);
    return !out.map.empty;
}

// Marks, for row y, which pixels of [x0, x1) this image covers opaquely.
void CoverRow(const Placed& p, int y, int x0, int x1, std::vector<unsigned char>& row) {
    std::fill(row.begin(), row.end(), 0);
    const int w = p.img->width;
    if (p.map.axis_aligned) {
        int iy = y - p.map.offset_y;
        if (iy < 0 || iy >= p.img->height) return;
        const std::uint32_t* src = p.pixels + static_cast<std::ptrdiff_t>(iy) * w;
        int a = std::max(x0, p.map.offset_x), b = std::min(x1, p.map.offset_x + w);
        for (int x = a; x < b; ++x) row[static_cast<std::size_t>(x - x0)] = (src[x - p.map.offset_x] >> 24) != 0;
        return;
    }
    detail::RowSpan s;
    if (!detail::PictureRow(p.map, y, s)) return;
    std::int32_t u = s.u, v = s.v;
    for (int x = s.first; x < s.last; ++x, u += s.du, v += s.dv) {
        if (x < x0 || x >= x1) continue;
        std::uint32_t px = p.pixels[static_cast<std::ptrdiff_t>(v >> 16) * w + (u >> 16)];
        row[static_cast<std::size_t>(x - x0)] = (px >> 24) != 0;
    }
}

int Overlap(const Placed& a, const Placed& b) {
    // Bounding boxes first; the pixel test only where both can be.
    int x0 = std::max(a.map.x0, b.map.x0), x1 = std::min(a.map.x1, b.map.x1);
    int y0 = std::max(a.map.y0, b.map.y0), y1 = std::min(a.map.y1, b.map.y1);
    if (x0 >= x1 || y0 >= y1) return 0;
    std::vector<unsigned char> ra(static_cast<std::size_t>(x1 - x0)), rb(ra.size());
    for (int y = y0; y < y1; ++y) {
        CoverRow(a, y, x0, x1, ra);
        CoverRow(b, y, x0, x1, rb);
        for (std::size_t i = 0; i < ra.size(); ++i) {
            if (ra[i] && rb[i]) return 1;
        }
    }
    return 0;
}

}  // namespace

int ImagesOverlap(const TImage& image1, float x1, float y1, int frame1,
                  const TImage& image2, float x2, float y2, int frame2) {
    Placed a, b;
    if (!Place(image1, x1, y1, frame1, 0, 1, 1, a) || !Place(image2, x2, y2, frame2, 0, 1, 1, b)) return 0;
    return Overlap(a, b);
}

int TransformedImagesOverlap(const TImage& image1, float x1, float y1, int frame1,
                             float rotation1, float xscale1, float yscale1,
                             const TImage& image2, float x2, float y2, int frame2,
                             float rotation2, float xscale2, float yscale2) {
    Placed a, b;
    if (!Place(image1, x1, y1, frame1, rotation1, xscale1, yscale1, a) ||
        !Place(image2, x2, y2, frame2, rotation2, xscale2, yscale2, b)) {
        return 0;
    }
    return Overlap(a, b);
}

// Shapes are read from the images' own pixels at each test, so there are no
// stored layers to forget.
void ClearCollisionLayers(int /*mask*/) {}

}  // namespace platform
