// Images: loading PNG pictures, blank images, handles and screen grabs.
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/file.h"
#include "platform/image.h"
#include "platform/src/png_codec.h"
#include "platform/src/prefetch.h"
#include "platform/src/raster.h"
#include "platform/src/internal.h"

namespace platform {
namespace {

struct ImageDefaults {
    int flags = kMasked | kFiltered;
    bool auto_centre = false;
};

ImageDefaults& Defaults() {
    static ImageDefaults d;
    return d;
}

int EffectiveFlags(int flags) { return flags == -1 ? Defaults().flags : flags; }

// What shapes a loaded picture besides its file, as it stands at the call:
// taken once on the calling thread, so loaders on other threads read none
// of the settings the program may change meanwhile.
struct LoadSettings {
    int flags = 0;
    bool auto_centre = false;
    std::uint32_t mask = 0;
};

LoadSettings CurrentLoadSettings(int flags) {
    return LoadSettings{EffectiveFlags(flags), Defaults().auto_centre, detail::State().mask_colour};
}

std::shared_ptr<ImageData> NewImage(int width, int height, int frames, int flags, bool auto_centre) {
    auto img = std::make_shared<ImageData>();
    img->width = width;
    img->height = height;
    img->flags = flags;
    if (auto_centre) {
        img->handle_x = static_cast<float>(width / 2);
        img->handle_y = static_cast<float>(height / 2);
    }
    // Each frame made in place: a copy of a blank prototype would touch
    // every page twice.
    img->frames.resize(static_cast<std::size_t>(frames));
    for (auto& pixels : img->frames) pixels.resize(static_cast<std::size_t>(width) * height);
    return img;
}

std::shared_ptr<ImageData> NewImage(int width, int height, int frames, int flags) {
    return NewImage(width, height, frames, flags, Defaults().auto_centre);
}

// Pixels of the mask colour become fully transparent.
void ApplyMask(std::vector<std::uint32_t>& pixels, std::uint32_t mask) {
    for (std::uint32_t& p : pixels) {
        if ((p & 0xFFFFFFu) == mask) p = 0;
    }
}

// The file's picture decoded, masked when the flags say so.
bool DecodeFile(const std::string& path, const LoadSettings& with, int& w, int& h, std::vector<std::uint32_t>& pixels) {
    std::string bytes;
    if (path.empty() || !ReadWholeFile(path, bytes, kMaxPictureFileBytes)) return false;
    if (!detail::DecodePng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), w, h, pixels)) {
        return false;
    }
    if (with.flags & kMasked) ApplyMask(pixels, with.mask);
    return true;
}

// Each new pixel averages the box of whole source pixels it covers; colour is
// weighted by alpha, so transparent pixels lend none. The new size is at
// most the old one on each side.
std::vector<std::uint32_t> ScaleDown(const std::vector<std::uint32_t>& src, int w, int h, int nw, int nh) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(nw) * nh);
    for (int dy = 0; dy < nh; ++dy) {
        const int y0 = static_cast<int>(static_cast<long long>(dy) * h / nh);
        const int y1 = static_cast<int>(static_cast<long long>(dy + 1) * h / nh);
        for (int dx = 0; dx < nw; ++dx) {
            const int x0 = static_cast<int>(static_cast<long long>(dx) * w / nw);
            const int x1 = static_cast<int>(static_cast<long long>(dx + 1) * w / nw);
            std::uint64_t a = 0, r = 0, g = 0, b = 0;
            for (int y = y0; y < y1; ++y) {
                const std::uint32_t* row = src.data() + static_cast<std::size_t>(y) * w;
                for (int x = x0; x < x1; ++x) {
                    const std::uint32_t p = row[x];
                    const std::uint64_t pa = p >> 24;
                    a += pa;
                    r += pa * ((p >> 16) & 0xFF);
                    g += pa * ((p >> 8) & 0xFF);
                    b += pa * (p & 0xFF);
                }
            }
            const std::uint64_t n = static_cast<std::uint64_t>(y1 - y0) * static_cast<std::uint64_t>(x1 - x0);
            std::uint32_t p = 0;
            if (a > 0) {
                p = static_cast<std::uint32_t>((a + n / 2) / n) << 24 | static_cast<std::uint32_t>((r + a / 2) / a) << 16 |
                    static_cast<std::uint32_t>((g + a / 2) / a) << 8 | static_cast<std::uint32_t>((b + a / 2) / a);
            }
            out[static_cast<std::size_t>(dy) * nw + dx] = p;
        }
    }
    return out;
}

}  // namespace

namespace detail {
void ResetImageDefaults() { Defaults() = ImageDefaults{}; }
}  // namespace detail

namespace {

// LoadImageScaledToFit with the settings given; touches no shared state.
std::shared_ptr<ImageData> LoadScaled(const std::string& path, int max_width, int max_height, const LoadSettings& with) {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    if (max_width < 1 || max_height < 1 || !DecodeFile(path, with, w, h, pixels)) return nullptr;
    int nw = w, nh = h;
    if (w > max_width || h > max_height) {
        // The side that overshoots more sets the scale; the other follows,
        // rounded to the nearest pixel.
        const long long lw = w, lh = h;
        if (lw * max_height >= lh * max_width) {
            nw = max_width;
            nh = static_cast<int>(std::max(1LL, (lh * max_width + lw / 2) / lw));
        } else {
            nh = max_height;
            nw = static_cast<int>(std::max(1LL, (lw * max_height + lh / 2) / lh));
        }
        pixels = ScaleDown(pixels, w, h, nw, nh);
    }
    auto img = NewImage(nw, nh, 0, with.flags, with.auto_centre);
    img->frames.push_back(std::move(pixels));
    return img;
}

// Loaders beside the calling thread, at most: the pictures come from files
// already read into memory, so more threads mostly wait for one another.
constexpr unsigned kMaxExtraLoaders = 3;
// Pictures per loader below which a thread costs more than it saves.
constexpr std::size_t kPicturesPerLoader = 8;

}  // namespace

TImage LoadImageResource(const std::string& path, int flags) {
    const LoadSettings with = CurrentLoadSettings(flags);
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    detail::Picture ahead;
    if (detail::TakePrefetchedPicture(path, ahead)) {
        if (!ahead.ok) return TImage();
        w = ahead.width;
        h = ahead.height;
        pixels = std::move(ahead.pixels);
        if (with.flags & kMasked) ApplyMask(pixels, with.mask);
    } else if (!DecodeFile(path, with, w, h, pixels)) {
        return TImage();
    }
    auto img = NewImage(w, h, 0, with.flags, with.auto_centre);
    img->frames.push_back(std::move(pixels));
    return TImage(std::move(img));
}

TImage LoadImageScaledToFit(const std::string& path, int max_width, int max_height, int flags) {
    return TImage(LoadScaled(path, max_width, max_height, CurrentLoadSettings(flags)));
}

std::vector<TImage> LoadImagesScaledToFit(const std::vector<std::string>& paths, int max_width, int max_height,
                                          int flags) {
    const LoadSettings with = CurrentLoadSettings(flags);
    std::vector<std::shared_ptr<ImageData>> loaded(paths.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < paths.size(); i = next++) loaded[i] = LoadScaled(paths[i], max_width, max_height, with);
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t extra = std::min<std::size_t>({cores - 1, kMaxExtraLoaders, paths.size() / kPicturesPerLoader});
    std::vector<std::thread> loaders;
    for (std::size_t k = 0; k < extra; ++k) loaders.emplace_back(work);
    work();
    for (std::thread& t : loaders) t.join();
    std::vector<TImage> images;
    images.reserve(paths.size());
    for (auto& img : loaded) images.emplace_back(std::move(img));
    return images;
}

TImage CreateBlankImage(int width, int height, int frames, int flags) {
    if (width <= 0 || height <= 0 || frames <= 0 || width > 16384 || height > 16384 ||
        static_cast<long long>(width) * height * frames > 64LL * 1024 * 1024) {
        return TImage();
    }
    return TImage(NewImage(width, height, frames, EffectiveFlags(flags)));
}

void SetDefaultImageFlags(int flags) { Defaults().flags = flags; }

void SetAutoCentreHandle(int on) { Defaults().auto_centre = on != 0; }

void CentreImageHandle(const TImage& image) {
    if (ImageData* img = image.get()) {
        // Whole pixels: an odd width puts the extra column right of the handle.
        img->handle_x = static_cast<float>(img->width / 2);
        img->handle_y = static_cast<float>(img->height / 2);
    }
}

void SetImageHandle(const TImage& image, float x, float y) {
    if (ImageData* img = image.get()) {
        img->handle_x = x;
        img->handle_y = y;
    }
}

int GetImageWidth(const TImage& image) { return image ? image.get()->width : 0; }
int GetImageHeight(const TImage& image) { return image ? image.get()->height : 0; }
int GetImageFrames(const TImage& image) { return image ? static_cast<int>(image.get()->frames.size()) : 0; }

void GrabImageFromScreen(const TImage& image, int x, int y, int frame) {
    ImageData* img = image.get();
    if (!img || frame < 0 || frame >= static_cast<int>(img->frames.size())) return;
    detail::Surface bb = detail::BackBuffer();
    std::vector<std::uint32_t>& out = img->frames[static_cast<std::size_t>(frame)];
    bool masked = (img->flags & kMasked) != 0;
    std::uint32_t mask = detail::State().mask_colour;
    for (int row = 0; row < img->height; ++row) {
        std::uint32_t* dst = out.data() + static_cast<std::ptrdiff_t>(row) * img->width;
        int sy = y + row;
        // Whatever lies outside the back buffer comes out transparent.
        if (!bb.pixels || sy < 0 || sy >= bb.height) {
            std::fill(dst, dst + img->width, 0u);
            continue;
        }
        const std::uint32_t* src = bb.pixels + static_cast<std::ptrdiff_t>(sy) * bb.width;
        for (int col = 0; col < img->width; ++col) {
            int sx = x + col;
            if (sx < 0 || sx >= bb.width) {
                dst[col] = 0;
                continue;
            }
            std::uint32_t p = src[sx] & 0xFFFFFFu;
            dst[col] = (masked && p == mask) ? 0u : (0xFF000000u | p);
        }
    }
}

unsigned ReadImagePixel(const TImage& image, int x, int y, int frame) {
    const ImageData* img = image.get();
    if (!img || frame < 0 || frame >= static_cast<int>(img->frames.size()) || x < 0 || y < 0 ||
        x >= img->width || y >= img->height) {
        return 0;
    }
    return img->frames[static_cast<std::size_t>(frame)][static_cast<std::size_t>(y) * img->width + x];
}

}  // namespace platform
