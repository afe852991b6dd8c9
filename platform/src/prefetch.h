// Media read and decoded ahead (PrefetchMedia in platform/image.h), taken by
// the loaders of pictures and sounds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::detail {

// A picture's pixels as its file gives them, before any mask.
struct Picture {
    bool ok = false;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

// The result read ahead for exactly `path`, waiting for it when it is not
// done yet; false when none was asked for (or it was taken already).
bool TakePrefetchedPicture(const std::string& path, Picture& picture);
bool TakePrefetchedSound(const std::string& path, std::shared_ptr<SoundData>& sound);
void ResetPrefetch();

}  // namespace platform::detail
