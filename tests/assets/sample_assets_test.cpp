// The asset tool's sample set, decoded back: picture size and frames, sound
// format, length and content.
#include <gtest/gtest.h>
#include "decode.h"

using namespace asset_test;

namespace {

const std::string kSample = kGenerated + "/sample/";

TEST(SampleAssets, SheetHasFourFramesInTheirCells) {
    Picture pic = read_png(kSample + "sample_sheet.png");
    ASSERT_TRUE(pic.ok());
    EXPECT_EQ(pic.width, 69);
    EXPECT_EQ(pic.height, 18);
    for (int i = 0; i < 4; ++i) {
        int x0 = 1 + 17 * i, opaque = 0;
        for (int y = 1; y < 17; ++y)
            for (int x = x0; x < x0 + 16; ++x) opaque += pic.opaque(x, y);
        EXPECT_GT(opaque, 40) << "frame " << i;
        // The gap column left of each frame stays see-through, so a grab of
        // one frame never takes in its neighbour.
        for (int y = 0; y < pic.height; ++y) EXPECT_FALSE(pic.opaque(x0 - 1, y)) << "gap before frame " << i;
    }
    for (int x = 0; x < pic.width; ++x) {
        EXPECT_FALSE(pic.opaque(x, 0));
        EXPECT_FALSE(pic.opaque(x, 17));
    }
}

TEST(SampleAssets, EffectIsAShortMonoBlipThatFadesAtBothEnds) {
    Sound s = read_ogg(kSample + "blip.ogg");
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.rate, 44100);
    EXPECT_EQ(s.channels, 1);
    EXPECT_NEAR(s.seconds(), 0.25f, 0.01f);
    EXPECT_GT(s.rms(), 0.1f);
    EXPECT_LT(s.peak(), 1.0f);
    EXPECT_LT(std::fabs(s.mean()), 0.01f);
    EXPECT_LT(std::fabs(s.samples.front()), 0.05f);
    EXPECT_LT(std::fabs(s.samples.back()), 0.05f);
}

TEST(SampleAssets, LoopIsFourSecondsOfStereoThatJoinsItsStart) {
    Sound s = read_ogg(kSample + "loop.ogg");
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.rate, 44100);
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.frames(), 4u * 44100u);
    EXPECT_GT(s.rms(), 0.05f);
    EXPECT_LT(s.peak(), 1.0f);
    // The jump from the last frame back to the first is an ordinary step of
    // the music (the codec adds a little noise), not a click.
    EXPECT_LT(seam_step(s), 5.0f * mean_step(s));
}

}  // namespace
