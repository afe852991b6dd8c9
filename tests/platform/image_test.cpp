// Loading pictures (file and embedded, masked or not, bad input), default
// flags and handles, and grabbing from the back buffer.
#include <sys/resource.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "draw_test_util.h"
#include "ogg_tone.h"
#include "platform/audio.h"
#include "platform/src/mixer.h"

using namespace platform;
using DrawImageTest = drawtest::DrawTest;
using drawtest::Rgb;

namespace {

namespace fs = std::filesystem;

fs::path TempDir() {
    fs::path dir = fs::temp_directory_path() / ("brindle_image_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

void WriteBytes(const fs::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const std::vector<std::uint32_t> kPicture = {0xFF000000, 0xFF102030, 0x80FFFFFF, 0xFF000000};

TEST_F(DrawImageTest, LoadsPngFromFileAndEmbeddedWithMask) {
    fs::path dir = TempDir();
    WriteBytes(dir / "pic.png", drawtest::EncodePng(2, 2, kPicture));
    TImage plain = LoadImageResource((dir / "pic.png").string(), 0);
    ASSERT_TRUE(plain);
    EXPECT_EQ(GetImageWidth(plain), 2);
    EXPECT_EQ(GetImageHeight(plain), 2);
    EXPECT_EQ(GetImageFrames(plain), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ReadImagePixel(plain, i % 2, i / 2), kPicture[static_cast<std::size_t>(i)]);

    // Masked: the mask colour (black unless set) becomes transparent.
    drawtest::Embed("Pics/Sprite.PNG", drawtest::EncodePng(2, 2, kPicture));
    TImage masked = LoadImageResource("incbin::pics\\sprite.png", kMasked);
    ASSERT_TRUE(masked);
    EXPECT_EQ(ReadImagePixel(masked, 0, 0), 0u);
    EXPECT_EQ(ReadImagePixel(masked, 1, 0), 0xFF102030u);
    EXPECT_EQ(ReadImagePixel(masked, 0, 1), 0x80FFFFFFu);
    SetMaskColour(0x10, 0x20, 0x30);
    TImage other = LoadImageResource("incbin::Pics/Sprite.PNG", kMasked);
    EXPECT_EQ(ReadImagePixel(other, 0, 0), 0xFF000000u);
    EXPECT_EQ(ReadImagePixel(other, 1, 0), 0u);
    fs::remove_all(dir);
}

// Sets a big-endian 32-bit field of a PNG and mends the CRC of the chunk
// whose length field is at `chunk`, so libpng reads the change as sound.
void SetPngField(std::vector<unsigned char>& png, std::size_t at, std::uint32_t value, std::size_t chunk) {
    for (int k = 0; k < 4; ++k) png[at + static_cast<std::size_t>(k)] = static_cast<unsigned char>(value >> (24 - 8 * k));
    std::size_t len = (std::size_t{png[chunk]} << 24) | (std::size_t{png[chunk + 1]} << 16) |
                      (std::size_t{png[chunk + 2]} << 8) | png[chunk + 3];
    auto crc = static_cast<std::uint32_t>(crc32(0, png.data() + chunk + 4, static_cast<uInt>(len + 4)));
    std::size_t crc_at = chunk + 8 + len;
    for (int k = 0; k < 4; ++k) png[crc_at + static_cast<std::size_t>(k)] = static_cast<unsigned char>(crc >> (24 - 8 * k));
}

// A chunk of the given type and data, with its length and CRC.
std::vector<unsigned char> Chunk(const char* type, const std::vector<unsigned char>& data, std::uint32_t length) {
    std::vector<unsigned char> c(8 + data.size());
    for (std::size_t k = 0; k < 4; ++k) {
        c[k] = static_cast<unsigned char>(length >> (24 - 8 * k));
        c[4 + k] = static_cast<unsigned char>(type[k]);
    }
    std::copy(data.begin(), data.end(), c.begin() + 8);
    auto crc = static_cast<std::uint32_t>(crc32(0, c.data() + 4, static_cast<uInt>(c.size() - 4)));
    for (int k = 0; k < 4; ++k) c.push_back(static_cast<unsigned char>(crc >> (24 - 8 * k)));
    return c;
}

// A compressed text chunk whose text is `text_bytes` zero bytes.
std::vector<unsigned char> TextBomb(std::size_t text_bytes) {
    std::vector<unsigned char> text(text_bytes, 0);
    uLongf packed_size = compressBound(static_cast<uLong>(text.size()));
    std::vector<unsigned char> data = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
    std::vector<unsigned char> packed(packed_size);
    compress(packed.data(), &packed_size, text.data(), static_cast<uLong>(text.size()));
    data.insert(data.end(), packed.begin(), packed.begin() + static_cast<long>(packed_size));
    return Chunk("zTXt", data, static_cast<std::uint32_t>(data.size()));
}

// Inserts a chunk right after the header (signature and IHDR: 33 bytes).
std::vector<unsigned char> AfterHeader(std::vector<unsigned char> png, const std::vector<unsigned char>& chunk) {
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());
    return png;
}

long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(DrawImageTest, BadPictureFilesGiveNull) {
    std::vector<std::uint32_t> noise(64 * 48);
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u);
    const std::vector<unsigned char> good = drawtest::EncodePng(64, 48, noise);
    const std::size_t idat = static_cast<std::size_t>(
        std::search(good.begin(), good.end(), std::begin("IDAT"), std::end("IDAT") - 1) - good.begin() - 4);
    ASSERT_LT(idat + 40, good.size());

    std::vector<unsigned char> bad_crc = good;  // a damaged byte in the picture data
    bad_crc[idat + 20] ^= 0x5A;
    std::vector<unsigned char> bad_data = bad_crc;  // the same with its checksum mended
    SetPngField(bad_data, idat + 4, 0x49444154, idat);
    // Headers claiming enormous pictures, checksums intact: beyond any size
    // we take, and within it but far more than the file can hold.
    std::vector<unsigned char> huge = good, big = good;
    SetPngField(huge, 16, 100000, 8);
    SetPngField(huge, 20, 100000, 8);
    SetPngField(big, 16, 16384, 8);
    SetPngField(big, 20, 4096, 8);
    // A header and a compressed text chunk whose length claims 1 GB.
    std::vector<unsigned char> text_claim(good.begin(), good.begin() + 33);
    const std::vector<unsigned char> claim = Chunk("zTXt", {'C', 0, 0, 0x78, 0x9C}, 1u << 30);
    text_claim.insert(text_claim.end(), claim.begin(), claim.end());

    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {"short.png", {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}},
        {"headonly.png", {good.begin(), good.begin() + static_cast<long>(idat + 12)}},
        {"text.png", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"empty.png", {}},
        {"badcrc.png", bad_crc},
        {"baddata.png", bad_data},
        {"huge.png", huge},
        {"big.png", big},
        {"textclaim.png", text_claim},
    };
    fs::path dir = TempDir();
    const long peak_before = PeakMemoryKb();
    for (const Case& c : cases) {
        WriteBytes(dir / c.name, c.bytes);
        EXPECT_FALSE(LoadImageResource((dir / c.name).string(), -1)) << c.name;
    }
    // Refused from the header alone: no picture's worth of memory was taken.
    EXPECT_LT(PeakMemoryKb() - peak_before, 64 * 1024);
    EXPECT_FALSE(LoadImageResource((dir / "missing.png").string(), -1));
    EXPECT_FALSE(LoadImageResource("incbin::nothing.png", -1));
    EXPECT_FALSE(LoadImageResource("", -1));
    // The undamaged file loads, so the cases above fail for their damage.
    WriteBytes(dir / "good.png", good);
    EXPECT_TRUE(LoadImageResource((dir / "good.png").string(), -1));
    fs::remove_all(dir);
}

// Pictures up to the limits load; beyond them, or with chunks we do not use
// (a text chunk that unpacks to 32 MB), nothing of the extra is decoded.
TEST_F(DrawImageTest, PictureLimitsAndChunksThatDoNotShapeThePixels) {
    struct Case {
        const char* name;
        int w, h;
        bool loads;
    };
    const Case cases[] = {
        {"backdrop", 640, 480, true},
        {"at the pixel limit", 1920, 1200, true},
        {"a strip at the side limit", kMaxPictureSide, 2, true},
        {"beyond the pixel limit", 1920, 1201, false},
        {"beyond the side limit", kMaxPictureSide + 1, 1, false},
    };
    fs::path dir = TempDir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(c.w) * c.h, 0xFF204060);
        WriteBytes(dir / "limit.png", drawtest::EncodePng(c.w, c.h, pixels));
        TImage img = LoadImageResource((dir / "limit.png").string(), 0);
        EXPECT_EQ(static_cast<bool>(img), c.loads);
        if (img) {
            EXPECT_EQ(ReadImagePixel(img, c.w - 1, c.h - 1), 0xFF204060u);
        }
    }
    const std::vector<unsigned char> with_text = AfterHeader(drawtest::EncodePng(2, 2, kPicture), TextBomb(32u << 20));
    WriteBytes(dir / "text.png", with_text);
    const long peak_before = PeakMemoryKb();
    TImage img = LoadImageResource((dir / "text.png").string(), 0);
    EXPECT_LT(PeakMemoryKb() - peak_before, 16 * 1024);
    ASSERT_TRUE(img);
    EXPECT_EQ(ReadImagePixel(img, 1, 0), kPicture[1]);
    fs::remove_all(dir);
}

// A picture larger than asked for is kept scaled down to fit, its shape
// kept; each new pixel averages what it covers, transparent pixels lending
// no colour. One that fits comes back as it is.
TEST_F(DrawImageTest, PicturesLargerThanAskedAreScaledDownToFit) {
    struct Case {
        const char* name;
        int w, h;
        int fit_w, fit_h;
    };
    const Case cases[] = {
        {"exactly the size", 200, 150, 200, 150},
        {"smaller", 120, 90, 120, 90},
        {"twice the size", 400, 300, 200, 150},
        {"the largest picture there is", 1920, 1200, 200, 125},
        {"too wide only", 300, 100, 200, 67},
        {"too tall only", 100, 600, 25, 150},
        {"a strip", kMaxPictureSide, 2, 200, 1},
    };
    fs::path dir = TempDir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Left half red, right half blue; a column of mask black every
        // other column in the left half.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(c.w) * c.h);
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                std::uint32_t p = x < c.w / 2 ? 0xFFC81E1Eu : 0xFF1E1EC8u;
                if (x < c.w / 2 && x % 2 == 1) p = 0xFF000000u;
                pixels[static_cast<std::size_t>(y) * c.w + x] = p;
            }
        }
        WriteBytes(dir / "pic.png", drawtest::EncodePng(c.w, c.h, pixels));
        TImage img = LoadImageScaledToFit((dir / "pic.png").string(), 200, 150, kMasked);
        ASSERT_TRUE(img);
        EXPECT_EQ(GetImageWidth(img), c.fit_w);
        EXPECT_EQ(GetImageHeight(img), c.fit_h);
        const int right = c.fit_w - 1, bottom = c.fit_h - 1;
        EXPECT_EQ(ReadImagePixel(img, right, bottom), 0xFF1E1EC8u);
        if (c.fit_w == c.w) {
            EXPECT_EQ(ReadImagePixel(img, 0, 0), 0xFFC81E1Eu);
            EXPECT_EQ(ReadImagePixel(img, 1, 0), 0u);
        } else if (c.w % (2 * c.fit_w) == 0) {
            // Each new pixel covers red and masked black alike: red, half
            // transparent.
            EXPECT_EQ(ReadImagePixel(img, 0, 0), 0x80C81E1Eu);
        }
    }
    // Unmasked, black is a colour like any other and is averaged in.
    std::vector<std::uint32_t> stripes(400 * 300);
    for (std::size_t i = 0; i < stripes.size(); ++i) stripes[i] = i % 2 ? 0xFF000000u : 0xFFC81E1Eu;
    WriteBytes(dir / "stripes.png", drawtest::EncodePng(400, 300, stripes));
    EXPECT_EQ(ReadImagePixel(LoadImageScaledToFit((dir / "stripes.png").string(), 200, 150, 0), 0, 0), 0xFF640F0Fu);
    // Refused as LoadImageResource refuses, and for a size below a pixel.
    WriteBytes(dir / "bad.png", {'n', 'o', 't'});
    EXPECT_FALSE(LoadImageScaledToFit((dir / "bad.png").string(), 200, 150, 0));
    EXPECT_FALSE(LoadImageScaledToFit((dir / "missing.png").string(), 200, 150, 0));
    EXPECT_FALSE(LoadImageScaledToFit((dir / "stripes.png").string(), 0, 150, 0));
    fs::remove_all(dir);
}

// A list of pictures loaded at once comes out as each would alone, in the
// list's order, with the mask colour, flags and handle in force at the call.
TEST_F(DrawImageTest, ManyPicturesLoadAtOnceAsEachWouldAlone) {
    fs::path dir = TempDir();
    std::vector<std::string> paths;
    for (int k = 0; k < 40; ++k) {
        const std::string path = (dir / ("pic" + std::to_string(k) + ".png")).string();
        paths.push_back(path);
        if (k % 13 == 5) {
            WriteBytes(path, {'n', 'o', 't'});
            continue;
        }
        if (k % 13 == 6) continue;  // missing
        // Sizes around the box, some to scale down; a band of the mask
        // colour (0, 0, 40) in each.
        const int w = 60 + 37 * k % 300, h = 40 + 23 * k % 250;
        std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                px[static_cast<std::size_t>(y) * w + x] =
                    y < h / 4 ? 0xFF000028u : 0xFF000000u | static_cast<std::uint32_t>((x * 7 + k) % 256 << 16 | (y * 5) % 256 << 8 | k);
            }
        }
        WriteBytes(path, drawtest::EncodePng(w, h, px));
    }
    SetMaskColour(0, 0, 40);
    SetDefaultImageFlags(kMasked);
    SetAutoCentreHandle(1);
    const std::vector<TImage> batch = LoadImagesScaledToFit(paths, 200, 150);
    SetAutoCentreHandle(0);
    ASSERT_EQ(batch.size(), paths.size());
    for (std::size_t k = 0; k < paths.size(); ++k) {
        SCOPED_TRACE(paths[k]);
        SetAutoCentreHandle(1);
        const TImage alone = LoadImageScaledToFit(paths[k], 200, 150);
        SetAutoCentreHandle(0);
        ASSERT_EQ(static_cast<bool>(batch[k]), static_cast<bool>(alone));
        if (!alone) {
            EXPECT_TRUE(k % 13 == 5 || k % 13 == 6);
            continue;
        }
        const int w = GetImageWidth(alone), h = GetImageHeight(alone);
        ASSERT_EQ(GetImageWidth(batch[k]), w);
        ASSERT_EQ(GetImageHeight(batch[k]), h);
        EXPECT_LE(w, 200);
        EXPECT_LE(h, 150);
        EXPECT_EQ(ReadImagePixel(batch[k], w / 2, 0), 0u);  // the masked band
        int differ = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) differ += ReadImagePixel(batch[k], x, y) != ReadImagePixel(alone, x, y);
        }
        EXPECT_EQ(differ, 0);
    }
    // Centred handles: drawn at (320, 240), the picture starts half its size
    // up and to the left.
    drawtest::Paint(0, 0, 0);
    SetMaskColour(0, 0, 0);
    const TImage& first = batch[0];
    DrawImageFrame(first, 320, 240, 0);
    const int left = 320 - GetImageWidth(first) / 2, bottom = 240 - GetImageHeight(first) / 2 + GetImageHeight(first) - 1;
    EXPECT_NE(pt::ReadPixel(left, bottom), 0u);
    EXPECT_EQ(pt::ReadPixel(left - 1, bottom), 0u);
    EXPECT_EQ(pt::ReadPixel(left, bottom + 1), 0u);
    EXPECT_TRUE(LoadImagesScaledToFit({}, 200, 150).empty());
    fs::remove_all(dir);
}

// Media read ahead are what a load of the same path would have read from
// the folder they were asked for in, under the settings of the load; each
// is taken once.
TEST_F(DrawImageTest, MediaReadAheadAreTakenOnceAsTheLoadWouldGiveThem) {
    const fs::path dir = TempDir();
    const fs::path pic = dir / "Pic.png", tone = dir / "tone.ogg";
    std::vector<std::uint32_t> px(8 * 6, 0xFF102030u);
    px[0] = 0xFF000028u;  // a mask colour set only after the read ahead
    WriteBytes(pic, drawtest::EncodePng(8, 6, px));
    const std::string tone_bytes = ToneOgg(4410);
    WriteBytes(tone, std::vector<unsigned char>(tone_bytes.begin(), tone_bytes.end()));
    const fs::path old_folder = fs::current_path();
    fs::current_path(dir);
    PrefetchMedia({"pic.png", "tone.ogg", "notes.txt", "missing.png"});
    fs::current_path(fs::temp_directory_path());  // read from where they were asked for

    SetMaskColour(0, 0, 40);
    SetAutoCentreHandle(1);
    const TImage ahead = LoadImageResource("pic.png", kMasked);
    SetAutoCentreHandle(0);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(GetImageWidth(ahead), 8);
    EXPECT_EQ(ReadImagePixel(ahead, 0, 0), 0u);
    EXPECT_EQ(ReadImagePixel(ahead, 7, 5), 0xFF102030u);
    drawtest::Paint(0, 0, 0);
    DrawImageFrame(ahead, 100, 100, 0);  // the handle of the load: centred
    EXPECT_NE(pt::ReadPixel(96, 98), 0u);
    EXPECT_EQ(pt::ReadPixel(96, 97), 0u);  // masked
    EXPECT_EQ(pt::ReadPixel(95, 98), 0u);
    EXPECT_FALSE(LoadImageResource("missing.png"));

    const TSound sound = TSound::Load("tone.ogg", kSoundLooped);
    ASSERT_TRUE(sound);
    sound.get()->WaitDecoded();
    const auto want = DecodeSound(tone_bytes, false, "want");
    EXPECT_TRUE(sound.get()->looped);
    EXPECT_EQ(sound.get()->frames.load(), want->frames.load());
    EXPECT_TRUE(std::equal(want->samples.begin(), want->samples.end(), sound.get()->samples.begin()));

    // Taken: the next load reads the file as it is.
    std::vector<std::uint32_t> other(3 * 3, 0xFF405060u);
    WriteBytes(pic, drawtest::EncodePng(3, 3, other));
    fs::current_path(dir);
    const TImage again = LoadImageResource("pic.png", kMasked);
    EXPECT_EQ(GetImageWidth(again), 3);
    EXPECT_EQ(ReadImagePixel(again, 0, 0), 0xFF405060u);
    fs::current_path(old_folder);
    SetMaskColour(0, 0, 0);
    fs::remove_all(dir);
}

TEST_F(DrawImageTest, DefaultFlagsAndAutoCentreApplyToLaterImages) {
    SetDefaultImageFlags(kMasked);
    SetAutoCentreHandle(1);
    TImage centred = CreateBlankImage(5, 4, 1, -1);
    SetAutoCentreHandle(0);
    TImage cornered = CreateBlankImage(5, 4, 1, -1);
    ASSERT_TRUE(centred && cornered);
    EXPECT_FALSE(CreateBlankImage(0, 4, 1, -1));
    EXPECT_FALSE(CreateBlankImage(4, 4, 0, -1));
    EXPECT_FALSE(CreateBlankImage(100000, 100000, 1, -1));

    // Grab a white 5x4 block, draw both; the centred one's handle is (2, 2),
    // whole pixels, so its odd column lies right of the handle.
    FillRectangle(0, 0, 5, 4);
    GrabImageFromScreen(centred, 0, 0, 0);
    GrabImageFromScreen(cornered, 0, 0, 0);
    drawtest::Paint(0, 0, 0);
    DrawImageFrame(centred, 100, 100, 0);
    DrawImageFrame(cornered, 200, 100, 0);
    EXPECT_NE(pt::ReadPixel(98, 98), 0u);
    EXPECT_EQ(pt::ReadPixel(97, 98), 0u);
    EXPECT_EQ(pt::ReadPixel(98, 97), 0u);
    EXPECT_NE(pt::ReadPixel(102, 101), 0u);
    EXPECT_EQ(pt::ReadPixel(103, 101), 0u);
    EXPECT_EQ(pt::ReadPixel(102, 102), 0u);
    EXPECT_NE(pt::ReadPixel(200, 100), 0u);
    EXPECT_EQ(pt::ReadPixel(199, 100), 0u);
}

TEST_F(DrawImageTest, GrabTakesTheRectangleWithMaskColourTransparent) {
    TImage img = CreateBlankImage(4, 3, 1, kMasked);
    ASSERT_TRUE(img);
    SetImageHandle(img, 2, 2);  // the handle does not move the grab
    SetDrawColour(200, 10, 10);
    FillRectangle(51, 40, 3, 3);  // column 50 stays black
    GrabImageFromScreen(img, 50, 40, 0);
    EXPECT_EQ(ReadImagePixel(img, 0, 0), 0u);
    EXPECT_EQ(ReadImagePixel(img, 1, 0), 0xFFC80A0Au);
    EXPECT_EQ(ReadImagePixel(img, 3, 2), 0xFFC80A0Au);

    // Unmasked, black stays opaque; off-screen parts come out transparent.
    TImage plain = CreateBlankImage(4, 3, 1, 0);
    GrabImageFromScreen(plain, 50, 40, 0);
    EXPECT_EQ(ReadImagePixel(plain, 0, 0), 0xFF000000u);
    GrabImageFromScreen(plain, 638, -1, 0);
    EXPECT_EQ(ReadImagePixel(plain, 0, 0), 0u);
    EXPECT_EQ(ReadImagePixel(plain, 1, 1), 0xFF000000u);
    EXPECT_EQ(ReadImagePixel(plain, 2, 1), 0u);

    // The masked grab collides only where it is not transparent.
    TImage dot = drawtest::SolidImage(1, 1, 0xFFFFFFFF);
    EXPECT_EQ(ImagesOverlap(img, 2, 2, 0, dot, 0, 0, 0), 0);
    EXPECT_EQ(ImagesOverlap(img, 2, 2, 0, dot, 1, 0, 0), 1);
}

TEST_F(DrawImageTest, GrabRightAfterPresentSeesTheFrame) {
    SetDrawColour(30, 60, 90);
    FillRectangle(0, 0, 640, 480);
    PresentFrame(1);
    EXPECT_EQ(pt::ReadPixel(320, 240), Rgb(30, 60, 90));
    TImage shot = CreateBlankImage(640, 480, 1, 0);
    GrabImageFromScreen(shot, 0, 0, 0);
    EXPECT_EQ(ReadImagePixel(shot, 639, 479), 0xFF1E3C5Au);
    // Drawn back, the grab is the same picture.
    drawtest::Paint(0, 0, 0);
    SetDrawColour(255, 255, 255);
    DrawImageFrame(shot, 0, 0, 0);
    EXPECT_EQ(pt::ReadPixel(5, 5), Rgb(30, 60, 90));
}

}  // namespace
