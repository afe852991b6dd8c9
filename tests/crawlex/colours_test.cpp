// Colour schemes: the five tints and the random draw of the eight ids.
#include <gtest/gtest.h>

#include <set>

#include "crawlex/colours.h"
#include "crawlex/globals.h"
#include "platform/platform.h"
#include "platform/testing.h"

using namespace crawlex;

// Before each call the draw colour is set to 7, 8, 9. A tinted id must overwrite all three
// channels, and an id that sets nothing shows up as those values surviving.
TEST(Colours, SetColourTintsIdsOneToFiveAndLeavesOtherIdsAlone) {
    platform::testing::EnableTestMode();
    struct Case {
        int id;
        int r, g, b;
    };
    const Case tints[] = {
        {1, 196, 2, 2}, {2, 43, 230, 0}, {3, 0, 6, 230}, {4, 196, 2, 153}, {5, 255, 252, 5},
    };
    for (const Case& c : tints) {
        platform::SetDrawColour(7, 8, 9);
        EXPECT_EQ(set_colour(c.id), 0);
        int r = 0, g = 0, b = 0;
        platform::GetDrawColour(r, g, b);
        EXPECT_EQ(r, c.r) << "id " << c.id;
        EXPECT_EQ(g, c.g) << "id " << c.id;
        EXPECT_EQ(b, c.b) << "id " << c.id;
    }
    // Ids just outside 1 to 5 on both sides, plus a negative one and a large one. Only the
    // untouched colour is checked here, not the return value.
    for (int id : {0, 6, -1, 100}) {
        platform::SetDrawColour(7, 8, 9);
        set_colour(id);
        int r = 0, g = 0, b = 0;
        platform::GetDrawColour(r, g, b);
        EXPECT_EQ(r, 7) << "id " << id;
        EXPECT_EQ(g, 8) << "id " << id;
        EXPECT_EQ(b, 9) << "id " << id;
    }
}

TEST(Colours, EveryPairDiffersWhileDifferentPairsMayShareIds) {
    platform::testing::EnableTestMode();
    // A fixed seed makes the 300 draws repeatable.
    platform::SeedRandom(12345);
    std::set<int> seen;
    int shared_across_pairs = 0;
    for (int i = 0; i < 300; ++i) {
        pick_colours();
        const int pairs[4][2] = {
            {p1_col, p2_col}, {mush_col_a, mush_col_b}, {crawl_col_a, crawl_col_b}, {insect_col_a, insect_col_b}};
        for (const auto& pair : pairs) {
            ASSERT_NE(pair[0], pair[1]);
            for (int id : pair) {
                ASSERT_GE(id, 1);
                ASSERT_LE(id, 5);
                seen.insert(id);
            }
        }
        // Counts draws where the mushroom and crawler pairs share their first id. A count above
        // zero shows the draw does not keep different pairs apart.
        if (mush_col_a == crawl_col_a) ++shared_across_pairs;
    }
    // Over 300 draws each id from 1 to 5 turns up at least once.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_GT(shared_across_pairs, 0);
}

// Both ids of a pair are drawn again after a tie, in pair order, so a given
// seed gives one scheme only.
TEST(Colours, DrawsBothIdsAgainAfterATieInPairOrder) {
    platform::testing::EnableTestMode();
    int ties = 0;
    for (int seed : {1, 77, 4242, 99991}) {
        platform::SeedRandom(seed);
        int expected[8];
        for (int pair = 0; pair < 4; ++pair) {
            int a = 0, b = 0;
            for (;;) {
                // One id is drawn by adding 1 to the random value and truncating, so a draw of 3.7
                // gives id 4.
                a = platform::TruncateToInt(platform::RandomBetween(5.0f, 0.0f) + 1.0f);
                b = platform::TruncateToInt(platform::RandomBetween(5.0f, 0.0f) + 1.0f);
                // On a tie both a and b are drawn again, not just b, so this model uses up the
                // random sequence the way pick_colours is expected to.
                if (a != b) break;
                ++ties;
            }
            expected[2 * pair] = a;
            expected[2 * pair + 1] = b;
        }
        // Re-seeding gives pick_colours the same sequence the model above consumed.
        platform::SeedRandom(seed);
        pick_colours();
        // This order must match the pair order used to fill expected: players, mushrooms, crawler,
        // insects.
        const int got[8] = {p1_col, p2_col, mush_col_a, mush_col_b, crawl_col_a, crawl_col_b, insect_col_a, insect_col_b};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], expected[i]) << "seed " << seed << " id " << i;
    }
    // The seeds include draws that tied, so the redraw was exercised.
    EXPECT_GT(ties, 0);
}
