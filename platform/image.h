// Images with frames and a handle point, and pixel-exact collisions.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>
#include "platform/types.h"

namespace platform {

class TImage {
public:
    TImage() = default;
    explicit TImage(std::shared_ptr<ImageData> d) : d_(std::move(d)) {}
    explicit operator bool() const { return d_ != nullptr; }
    ImageData* get() const { return d_.get(); }
    bool operator==(const TImage& o) const { return d_ == o.d_; }
private:
    std::shared_ptr<ImageData> d_;
};

// kDefaultImageFlags stands for the flags of SetDefaultImageFlags.
enum ImageFlags { kDefaultImageFlags = -1, kMasked = 1, kFiltered = 2, kMipmapped = 4, kGrabbable = 8 };

// Limits of the pictures LoadImageResource takes. The largest picture any
// program loads is a 640x480 backdrop or skin (a user's own included); a
// picture beyond these is refused from its header, before anything is
// decoded, and a file beyond the byte limit is not read at all. Text and
// other chunks that do not shape the pixels are skipped unread.
constexpr int kMaxPictureSide = 4096;                   // pixels, either side
constexpr long kMaxPicturePixels = 1920L * 1200;        // 7.5 times 640x480
constexpr std::size_t kMaxPictureFileBytes = 16u << 20; // 16 MB

// flags kDefaultImageFlags: those of SetDefaultImageFlags. The path is a file
// or an "incbin::" name. Null when missing, not a PNG or beyond the limits.
TImage LoadImageResource(const std::string& path, int flags = kDefaultImageFlags);
// LoadImageResource for a picture shown at most `max_width` x `max_height`
// pixels: a larger one is scaled down to fit, its shape kept (a side never
// below one pixel), each new pixel the average of the pixels it covers, with
// transparent ones lending no colour. Only the small picture is kept, so it
// costs what a picture of that size costs; the whole one is decoded (within
// the limits above) and let go before this returns. A picture that fits
// already comes back as LoadImageResource gives it. Null as there, and for a
// size below 1.
TImage LoadImageScaledToFit(const std::string& path, int max_width, int max_height,
                            int flags = kDefaultImageFlags);
// LoadImageScaledToFit for each path, the pictures in the same order (null
// where it gives null). Many pictures are read and decoded on a few threads
// at once and cost the caller a fraction of loading them one by one; the
// call returns when all are done. The flags, the auto-centred handle and the
// mask colour are those in force at the call. An empty list gives none.
std::vector<TImage> LoadImagesScaledToFit(const std::vector<std::string>& paths, int max_width, int max_height,
                                          int flags = kDefaultImageFlags);
// Starts reading and decoding the pictures (".png") and sounds (".ogg") at
// `paths`, each on a thread of its own, while the program goes on with other
// work such as opening its display. A later LoadImageResource or
// TSound::Load of exactly the same path takes what was made (waiting for it
// when it is not done yet) and gives what it would have given from the file
// as the thread read it, soon after this call, under the mask colour, flags,
// handle and loop flag in force at the load. A relative path names the file
// in the current folder of this call. Each is taken once; another load of
// the path reads the file again. Other names, and paths already waiting,
// are left alone.
void PrefetchMedia(const std::vector<std::string>& paths);
TImage CreateBlankImage(int width, int height, int frames = 1, int flags = kDefaultImageFlags);
void SetDefaultImageFlags(int flags);
void SetAutoCentreHandle(int on);
void CentreImageHandle(const TImage& image);
void SetImageHandle(const TImage& image, float x, float y);
int GetImageWidth(const TImage& image);
int GetImageHeight(const TImage& image);
int GetImageFrames(const TImage& image);
// Copies the back-buffer rectangle of the image's size with its top-left at
// (x, y) into the frame.
void GrabImageFromScreen(const TImage& image, int x, int y, int frame = 0);
// 0xAARRGGBB of one pixel of a frame (0 outside); for tests and tools.
unsigned ReadImagePixel(const TImage& image, int x, int y, int frame = 0);

int ImagesOverlap(const TImage& image1, float x1, float y1, int frame1,
                  const TImage& image2, float x2, float y2, int frame2);
int TransformedImagesOverlap(const TImage& image1, float x1, float y1, int frame1,
                             float rotation1, float xscale1, float yscale1,
                             const TImage& image2, float x2, float y2, int frame2,
                             float rotation2, float xscale2, float yscale2);
void ClearCollisionLayers(int mask);

}  // namespace platform
