// The picture and sound readers over a few hundred damaged copies of our own
// pictures and sounds: bytes flipped, files cut, sizes and lengths set to
// extremes, checksums mended so the damage reaches past them. Every copy
// gives nothing or a picture or sound within the readers' limits.
#include <gtest/gtest.h>
#include <ogg/ogg.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "decode.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "platform/src/mixer.h"
#include "platform/testing.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A small fixed generator, so every run damages the same way.
struct Random {
    std::uint32_t state;
    std::uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    std::size_t Below(std::size_t n) { return n ? Next() % n : 0; }
};

std::uint32_t BigEndian(const std::string& b, std::size_t at) {
    return (std::uint32_t{static_cast<unsigned char>(b[at])} << 24) |
           (std::uint32_t{static_cast<unsigned char>(b[at + 1])} << 16) |
           (std::uint32_t{static_cast<unsigned char>(b[at + 2])} << 8) | static_cast<unsigned char>(b[at + 3]);
}

// Sets every PNG chunk's CRC to match its bytes, as far as the chunks can be
// walked.
void MendPngChunks(std::string& png) {
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::uint32_t length = BigEndian(png, at);
        if (length > png.size() - at - 12) break;
        auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), static_cast<uInt>(length + 4)));
        for (std::size_t k = 0; k < 4; ++k) png[at + 8 + length + k] = static_cast<char>(crc >> (24 - 8 * k));
        at += length + 12;
    }
}

// Sets every Ogg page's checksum to match its bytes, as far as pages can be
// walked.
void MendOggPages(std::string& ogg) {
    std::size_t at = 0;
    while (at + 27 <= ogg.size() && ogg.compare(at, 4, "OggS") == 0) {
        const std::size_t segments = static_cast<unsigned char>(ogg[at + 26]);
        if (at + 27 + segments > ogg.size()) break;
        std::size_t body = 0;
        for (std::size_t k = 0; k < segments; ++k) body += static_cast<unsigned char>(ogg[at + 27 + k]);
        if (at + 27 + segments + body > ogg.size()) break;
        for (std::size_t k = 22; k < 26; ++k) ogg[at + k] = 0;
        ogg_page page{};
        page.header = reinterpret_cast<unsigned char*>(ogg.data()) + at;
        page.header_len = static_cast<long>(27 + segments);
        page.body = page.header + page.header_len;
        page.body_len = static_cast<long>(body);
        ogg_page_checksum_set(&page);
        at += 27 + segments + body;
    }
}

// One damaged copy: a mix of the kinds of damage seen in the wild.
std::string Damage(const std::string& good, Random& r) {
    std::string b = good;
    switch (r.Below(5)) {
        case 0:  // a few bytes flipped
            for (std::size_t n = 1 + r.Below(8); n > 0; --n) b[r.Below(b.size())] ^= static_cast<char>(1 + r.Below(255));
            break;
        case 1:  // cut short
            b.resize(r.Below(b.size()));
            break;
        case 2: {  // a 32-bit field set to an extreme, in the first part where headers lie
            static const std::uint32_t kExtremes[] = {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0, 0x40000000u, 16384};
            const std::uint32_t v = kExtremes[r.Below(std::size(kExtremes))];
            const std::size_t at = r.Below(std::min<std::size_t>(b.size(), 256) - 4);
            for (std::size_t k = 0; k < 4; ++k) b[at + k] = static_cast<char>(v >> (24 - 8 * k));
            break;
        }
        case 3: {  // a stretch repeated
            const std::size_t from = r.Below(b.size()), n = r.Below(std::min<std::size_t>(b.size() - from, 4096));
            b.insert(r.Below(b.size()), b.substr(from, n));
            break;
        }
        default: {  // a stretch removed
            const std::size_t from = r.Below(b.size());
            b.erase(from, r.Below(std::min<std::size_t>(b.size() - from, 4096)));
            break;
        }
    }
    return b;
}

}  // namespace

TEST(ReaderFuzz, DamagedPicturesAndSoundsGiveNothingOrWhatTheLimitsAllow) {
    platform::testing::EnableTestMode();
    const std::string& gen = asset_test::kGenerated;
    const std::vector<std::string> pictures = {
        gen + "/sample/sample_sheet.png",     gen + "/crawlex/graphx/pointer.png",
        gen + "/crawlex/graphx/bnlogo.png",   gen + "/crawlex/graphx/crawlex_01.png",
        gen + "/crawlex/data/screenshot.png", gen + "/crawlex/graphx/crawlex_bg.png",
    };
    const std::vector<std::string> sounds = {
        gen + "/sample/blip.ogg",          gen + "/sample/loop.ogg",         gen + "/crawlex/data/p1shot.ogg",
        gen + "/crawlex/data/explode.ogg", gen + "/crawlex/data/stage.ogg",
    };
    const fs::path dir = fs::temp_directory_path() / ("brindle_fuzz_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "damaged";
    Random r{20261214};
    constexpr int kCopies = 30;
    int loaded = 0, refused = 0;

    for (const std::string& path : pictures) {
        SCOPED_TRACE(path);
        const std::string good = ReadFile(path);
        ASSERT_FALSE(good.empty());
        WriteFile(file, good);
        ASSERT_TRUE(LoadImageResource(file.string(), 0));  // the undamaged file loads
        for (int i = 0; i < kCopies; ++i) {
            std::string bad = Damage(good, r);
            if (i % 2) MendPngChunks(bad);
            WriteFile(file, bad);
            TImage img = LoadImageResource(file.string(), 0);
            if (!img) {
                ++refused;
                continue;
            }
            ++loaded;
            EXPECT_GT(GetImageWidth(img), 0);
            EXPECT_LE(GetImageWidth(img), kMaxPictureSide);
            EXPECT_LE(static_cast<long>(GetImageWidth(img)) * GetImageHeight(img), kMaxPicturePixels);
        }
    }
    for (const std::string& path : sounds) {
        SCOPED_TRACE(path);
        const std::string good = ReadFile(path);
        ASSERT_FALSE(good.empty());
        WriteFile(file, good);
        ASSERT_TRUE(TSound::Load(file.string(), kSoundOnce));
        for (int i = 0; i < kCopies; ++i) {
            std::string bad = Damage(good, r);
            if (i % 2) MendOggPages(bad);
            WriteFile(file, bad);
            TSound s = TSound::Load(file.string(), kSoundOnce);
            if (!s) {
                ++refused;
                continue;
            }
            ++loaded;
            s.get()->WaitDecoded();
            const long long frames = s.get()->frames.load();
            EXPECT_LE(frames, kMaxSoundFrames);
            EXPECT_EQ(frames, s.get()->ready.load());
            EXPECT_GE(s.get()->samples.size(), static_cast<std::size_t>(frames * s.get()->channels));
        }
    }
    // The damage reached both outcomes: some copies still read, some not.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
    fs::remove_all(dir);
}
