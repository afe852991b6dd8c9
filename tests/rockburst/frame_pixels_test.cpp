// Rockburst's busiest frames come out pixel for pixel the same whether the
// compositor lets light drawings wait and adds them up or draws each one at
// once: a full wave split into small rocks with the fragments of every
// split, shots, the UFO and its shot, the thrusting ship, in 2D and in 3D,
// the backdrop drawn afresh in the first frame.
#include <vector>

#include "bench/rockburst_scene.h"
#include "harness.h"
#include "platform/src/raster.h"

using namespace rockburst;
namespace pt = platform::testing;

namespace {

class FramePixelsTest : public RockburstTest {
protected:
    void TearDown() override {
        platform::detail::SetLightWaiting(true);
        pt::ReleaseKey(platform::kKeyUp);
    }

    static std::vector<unsigned> screen() {
        std::vector<unsigned> px;
        px.reserve(640 * 480);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) px.push_back(pt::ReadPixel(x, y));
        return px;
    }

    // The benchmark's busiest scene, on an empty field.
    static void busy_scene() {
        platform::SeedRandom(31);
        clear_play();
        add_busy_scene();
    }

    // The screens of a few frames of the scene in a 3D mode (0: 2D).
    std::vector<std::vector<unsigned>> play(int mode) {
        // Another scene first, so the backdrop is drawn layer by layer again.
        mode_3d = mode == 0 ? 1 : 0;
        load_save_3d_mode(0);
        draw_backdrop(0);
        mode_3d = mode;
        load_save_3d_mode(0);
        busy_scene();
        pt::PressKey(platform::kKeyUp);
        std::vector<std::vector<unsigned>> shots;
        for (int f = 1; f <= 24; ++f) {
            h.frame();
            if (f == 1 || f % 8 == 0) shots.push_back(screen());
        }
        pt::ReleaseKey(platform::kKeyUp);
        h.frame();
        EXPECT_EQ(game_state, kStatePlay) << "the scene stayed in play";
        return shots;
    }
};

TEST_F(FramePixelsTest, BusiestFramesShowTheSamePixelsWithLightDrawingsWaiting) {
    for (int mode : {0, 2, 4}) {
        SCOPED_TRACE(mode);
        platform::detail::SetLightWaiting(false);
        const auto at_once = play(mode);
        platform::detail::SetLightWaiting(true);
        const auto waiting = play(mode);
        ASSERT_EQ(at_once.size(), waiting.size());
        for (std::size_t k = 0; k < at_once.size(); ++k) {
            std::size_t differ = 0;
            for (std::size_t p = 0; p < at_once[k].size(); ++p) differ += at_once[k][p] != waiting[k][p];
            EXPECT_EQ(differ, 0u) << "screen " << k;
        }
        EXPECT_TRUE(at_once.front() != at_once.back()) << "the frames move";
    }
}

}  // namespace
