// The compositor's pixels: every vector build of the blenders gives exactly
// the pixels of the portable build, all give the pixels the compositor has
// always given, and the row walker finds exactly the pixels inside a picture.
#include <algorithm>
#include <random>
#include <vector>

#include "draw_scene.h"
#include "draw_test_util.h"
#include "platform/src/blend.h"
#include "platform/src/raster.h"

using namespace platform;
using DrawVectorTest = drawtest::DrawTest;

namespace {

class DrawVectorBlendTest : public drawtest::DrawTest {
protected:
    void SetUp() override {
        drawtest::DrawTest::SetUp();
        was_ = &detail::ActiveKernels();
    }
    void TearDown() override { detail::UseKernels(*was_); }

private:
    const detail::Kernels* was_ = nullptr;
};

TEST_F(DrawVectorBlendTest, EveryBuildDrawsThePixelsOfThePortableBuild) {
    const std::vector<const detail::Kernels*> builds = detail::UsableKernels();
    ASSERT_EQ(builds.front(), &detail::PortableKernels());
    if (builds.size() < 2) GTEST_SKIP() << "this processor runs no vector build of the blenders";
    for (std::uint32_t seed : {1u, 2u, 3u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        detail::UseKernels(detail::PortableKernels());
        const std::vector<std::uint32_t> portable = drawtest::DrawScene(seed);
        for (std::size_t b = 1; b < builds.size(); ++b) {
            SCOPED_TRACE(builds[b]->name);
            detail::UseKernels(*builds[b]);
            const std::vector<std::uint32_t> vector = drawtest::DrawScene(seed);
            std::size_t differ = 0, first = portable.size();
            for (std::size_t k = 0; k < portable.size(); ++k) {
                if (portable[k] != vector[k]) {
                    ++differ;
                    first = std::min(first, k);
                }
            }
            EXPECT_EQ(differ, 0u) << "first at (" << first % 640 << ", " << first / 640 << ")";
        }
    }
}

// Fingerprints of scenes as the scalar compositor drew them, before the
// blenders were vectorised: the blenders in use (the portable ones under
// BRINDLE_PORTABLE=1) still draw them pixel for pixel.
TEST_F(DrawVectorTest, ScenesKeepTheirPixels) {
    const std::pair<std::uint32_t, std::uint64_t> scenes[] = {
        {1u, 0x88d8efd783f42861ull},
        {2u, 0xea3b249438f63909ull},
        {3u, 0x9fde152cedb23573ull},
        {4u, 0x6fa18cd367741018ull},
    };
    for (auto [seed, fingerprint] : scenes) {
        EXPECT_EQ(drawtest::Fingerprint(drawtest::DrawScene(seed)), fingerprint) << "scene " << seed;
    }
}

// Every pixel of the rows the walker steps through, checked one by one: its
// centre's picture coordinates lie inside the picture exactly when the
// walker's run holds it, and the run starts at the right coordinates.
TEST(DrawRowWalkerTest, RunsHoldExactlyThePixelsInsideThePicture) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> pos(-60, 260), size(0.5, 40), unit(0, 1);
    std::uniform_real_distribution<float> angle(-360, 360), scale(-3, 3);
    int rows_hit = 0;
    for (int n = 0; n < 400; ++n) {
        detail::Placement place;
        place.x = pos(rng);
        place.y = pos(rng);
        double w = n % 4 == 0 ? std::floor(size(rng)) + 1 : size(rng), h = size(rng);
        place.handle_x = unit(rng) * w;
        place.handle_y = unit(rng) * h;
        // Right angles and mirrors too, where a step along the row is zero.
        place.rotation = n % 5 == 0 ? 90.0f * static_cast<float>(rng() % 4) : angle(rng);
        place.xscale = n % 3 == 0 ? 1.0f : scale(rng);
        place.yscale = n % 6 == 0 ? -1.0f : scale(rng);
        detail::Mapping m = detail::MapPicture(w, h, place, 200, 180);
        if (m.empty) continue;
        detail::RowWalker rows(m, m.y0);
        for (int y = m.y0; y < m.y1; ++y) {
            detail::RowSpan s;
            bool hit = rows.Next(s);
            std::int64_t V0 = m.v_anchor + (m.x0 - m.anchor_x) * m.dv_x + (y - m.anchor_y) * m.dv_y;
            std::int64_t U0 = m.u_anchor + (m.x0 - m.anchor_x) * m.du_x + (y - m.anchor_y) * m.du_y;
            for (int x = m.x0; x < m.x1; ++x) {
                std::int64_t u = U0 + (x - m.x0) * m.du_x, v = V0 + (x - m.x0) * m.dv_x;
                bool inside = u >= 0 && u < m.u_end && v >= 0 && v < m.v_end;
                bool in_run = hit && x >= s.first && x < s.last;
                ASSERT_EQ(inside, in_run) << "picture " << n << " at (" << x << ", " << y << ")";
                if (hit && x == s.first) {
                    ASSERT_EQ(s.u, u);
                    ASSERT_EQ(s.v, v);
                }
            }
            rows_hit += hit;
        }
    }
    EXPECT_GT(rows_hit, 1000);
}

}  // namespace
