// The mushroom field: laying a field, damage under fire, the bonus count.
#include <algorithm>
#include <set>
#include <utility>

#include "field_fixture.h"

using namespace crawlex;
using platform::RandomBetween;
using platform::SeedRandom;
using platform::TruncateToInt;

using MushroomTest = FieldTest;

TEST_F(MushroomTest, NewFieldKeepsTheLowestIndexOnEachCell) {
    bool saw_duplicate = false;
    for (int seed : {1, 7, 42, 1234, 99999, 123456789}) {
        // The cells the field draws, column first for each mushroom.
        SeedRandom(seed);
        std::pair<int, int> cell[kMushroomCount];
        for (auto& c : cell) {
            int col = TruncateToInt(RandomBetween(1.0f, 29.0f));
            int row = TruncateToInt(RandomBetween(36.0f, 0.0f));
            c = {175 + 10 * col, 50 + 10 * row};
        }
        for (auto& m : mushrooms) m->hit = 5;  // whatever the old field left
        SeedRandom(seed);
        mushroom_tag::new_patch();

        std::set<std::pair<int, int>> taken;
        for (int i = 0; i < kMushroomCount; ++i) {
            const auto& m = *mushrooms[i];
            SCOPED_TRACE(testing::Message() << "seed " << seed << " mushroom " << i);
            EXPECT_EQ(m.hit, 0);
            if (taken.insert(cell[i]).second) {
                EXPECT_EQ(m.x, cell[i].first);
                EXPECT_EQ(m.y, cell[i].second);
                EXPECT_EQ(m.img, 11);
                // Never in the wall columns, the entry row or the ships' rows.
                EXPECT_TRUE(m.x >= 185 && m.x <= 455 && (m.x - 175) % 10 == 0);
                EXPECT_TRUE(m.y >= 50 && m.y <= 400 && m.y % 10 == 0);
            } else {
                saw_duplicate = true;
                EXPECT_EQ(m.x, 0);
                EXPECT_EQ(m.y, 0);
                EXPECT_EQ(m.img, 0);
            }
        }
    }
    EXPECT_TRUE(saw_duplicate) << "no seed drew two mushrooms on one cell";
}

TEST_F(MushroomTest, SevenHitsDestroyAMushroomScoringTwicePerStage) {
    for (int st : {1, 7}) {
        stage = st;
        p1->score = 0;
        auto& m = put_mushroom(10, 305, 200);
        for (int k = 1; k <= 7; ++k) {
            fire(*p1, 305, 200);
            mushroom_tag::update_all();
            SCOPED_TRACE(testing::Message() << "stage " << st << " hit " << k);
            EXPECT_EQ(m.img, 11 + k);
            EXPECT_EQ(m.hit, k);
            EXPECT_EQ(p1->shoot, 0) << "the shot is used up";
            EXPECT_EQ(p1->score, 2 * st * k);
        }
        // Destroyed: a shot flies on through its cell.
        fire(*p1, 305, 200);
        mushroom_tag::update_all();
        EXPECT_EQ(p1->shoot, 1);
        EXPECT_EQ(m.img, 18);
        EXPECT_EQ(p1->score, 14 * st);
    }
    EXPECT_GT(particle_list.Count(), 0);
}

TEST_F(MushroomTest, TheShotIsTestedFivePixelsAboveItsCentre) {
    // The mushroom at (305, 200); the shot tile is tested at (shotx, shoty - 5)
    // against the full silhouette.
    struct Case {
        int dx, dy;
        bool hits;
    } cases[] = {
        {0, 0, true}, {0, 14, true}, {0, 15, false}, {0, -4, true}, {0, -5, false}, {10, 5, false}, {-10, 5, false},
    };
    for (const auto& c : cases) {
        auto& m = put_mushroom(3, 305, 200, 16);  // one hit left: still hit over its full silhouette
        fire(*p1, 305 + c.dx, 200 + c.dy);
        mushroom_tag::update_all();
        EXPECT_EQ(p1->shoot, c.hits ? 0 : 1) << "shot offset " << c.dx << "," << c.dy;
        EXPECT_EQ(m.img, c.hits ? 17 : 16);
    }
}

TEST_F(MushroomTest, BothShotsHitTheSameMushroomInOneFrame) {
    versus = 1;
    stage = 2;
    auto& m = put_mushroom(0, 325, 300);
    fire(*p1, 325, 300);
    fire(*p2, 325, 300);
    mushroom_tag::update_all();
    EXPECT_EQ(m.img, 13);
    EXPECT_EQ(m.hit, 2);
    EXPECT_EQ(p1->score, 4);
    EXPECT_EQ(p2->score, 4);
    EXPECT_EQ(p1->shoot + p2->shoot, 0);
}

// The bonus count after a lost ship or a cleared crawler: one frame per
// mushroom plus three more for each damaged one, 5 points per hit.
TEST_F(MushroomTest, BonusCountTakesThreeExtraFramesPerDamagedMushroom) {
    struct Case {
        int versus;
        int p1_points, p2_points;
    } cases[] = {{0, 60, 0}, {1, 10, 50}};
    for (const auto& c : cases) {
        reset_world();
        versus = c.versus;
        p1->lives = 2, p2->lives = c.versus ? 2 : 3;
        put_mushroom(5, 315, 100, 13);  // 2 hits: player 1's half in versus
        put_mushroom(40, 325, 200, 14);  // 3 hits: player 2's half
        auto& gone = put_mushroom(89, 455, 400, 18);  // 7 hits, shot away
        EXPECT_EQ(gone.hit, 7);
        put_mushroom(60, 200, 300, 11);  // undamaged
        play_phase = 2;
        bonus_index = 0;
        bonus_tick = 0;
        int frames = 0;
        while (play_phase == 2 && frames < 1000) {
            update_game();
            ++frames;
            if (bonus_index == 41) {
                EXPECT_EQ(mushrooms[40]->img, 11) << "a counted mushroom shows intact";
            }
        }
        SCOPED_TRACE(testing::Message() << "versus " << c.versus);
        EXPECT_EQ(frames, 90 + 3 * 3);
        EXPECT_EQ(p1->score, c.p1_points);
        EXPECT_EQ(p2->score, c.p2_points);
        EXPECT_EQ(hiscore, std::max(c.p1_points, c.p2_points));
    }
}
