// Object kinds shared by every platform area. Handles are cheap value types
// around shared ownership; a default-constructed handle is the null object and
// every operation on it is a harmless no-op that returns 0 or empty.
#pragma once
#include <memory>
#include <string>

namespace platform {

struct ImageData;
struct FontData;
struct SoundData;
struct ChannelData;
struct StreamData;
struct ProcessData;

}  // namespace platform
