// The four insects: stages and waits, their paths, shots and ship hits.
#include <algorithm>
#include <cmath>
#include <string>

#include "field_fixture.h"

using namespace crawlex;

namespace {

// The order matches the indices into `insects`, so insects[kFlea] is the flea.
enum { kSpider, kScorpion, kFlea, kMosquito };

// An active insect standing still at (x, y), so a test can aim at it; the
// others wait long.
insect_tag& place(int typ, float x, float y) {
    // The others' timers go to 100000 so none of them enters during the test. The chosen insect
    // gets zero steps, so an update leaves it where the test aimed.
    for (auto& other : insects) other->tmr = 100000;
    auto& in = *insects[typ];
    in.state = 1, in.x = x, in.y = y, in.xstp = 0, in.ystp = 0, in.rot = 180, in.dist = 1000, in.tmr = 1000;
    return in;
}

// Counts cues for any file, so a test can tell that exactly one sound played and no others.
int all_cues() {
    int n = 0;
    for (const auto& e : platform::testing::SoundLog()) n += e.what == "cue" ? 1 : 0;
    return n;
}

// Makes every insect but `typ` wait long, and `typ` enter in the next frame.
insect_tag& enter_next_frame(int typ) {
    // Every insect is reset to inactive. The chosen one gets a timer of 1, so this single update
    // brings it in, but only if `stage` has reached its kind; callers set the stage first.
    for (auto& in : insects) in->state = 0, in->tmr = 100000;
    insects[typ]->tmr = 1;
    insect_tag::update_all();
    return *insects[typ];
}

}  // namespace

// The field with the game's own sounds loaded, so a test can tell which
// sound an insect played.
class InsectTest : public FieldTest {
protected:
    // The sounds are copied before the fixture's set-up, and the log is cleared after it, so each
    // test counts from zero cues.
    void SetUp() override {
        h.copy_game_sounds();
        FieldTest::SetUp();
        platform::testing::ClearSoundLog();
    }
};

TEST_F(InsectTest, EachKindWaitsAndComesOnlyFromItsStage) {
    // From stage: spider 1, scorpion 2, flea 4, mosquito 6; first waits
    // 100-599, 200-999, 50-499, 50-499 frames.
    const int from[4] = {1, 2, 4, 6};
    const int lo[4] = {100, 200, 50, 50}, hi[4] = {599, 999, 499, 499};
    // Each stage gets its own seed. After 20 updates, a kind's timer has dropped by exactly 20
    // when the stage is at or above its first stage, and not at all otherwise. At stage 3, for
    // example, the spider and scorpion count down while the flea and mosquito keep their waits.
    for (int st = 1; st <= 7; ++st) {
        stage = st;
        platform::SeedRandom(st * 104729);
        insect_tag::reset_all();
        int before[4];
        for (int t = 0; t < 4; ++t) {
            before[t] = insects[t]->tmr;
            EXPECT_GE(before[t], lo[t]);
            EXPECT_LE(before[t], hi[t]);
            EXPECT_EQ(insects[t]->state, 0);
        }
        for (int f = 0; f < 20; ++f) insect_tag::update_all();
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(insects[t]->tmr, before[t] - (st >= from[t] ? 20 : 0)) << "stage " << st << " kind " << t;
    }
    // Below its stage an insect never enters, however short its wait.
    stage = 5;
    // At stage 5 even a timer of 1 stays at 1, so the stage gates the countdown itself, not only
    // the entry.
    insects[kMosquito]->tmr = 1;
    for (int f = 0; f < 10; ++f) insect_tag::update_all();
    EXPECT_EQ(insects[kMosquito]->state, 0);
    EXPECT_EQ(insects[kMosquito]->tmr, 1);
}

// For each kind, the entering frame plays that kind's sound once and draws nothing at its spot.
// The next frame draws it and adds no cue.
TEST_F(InsectTest, EnteringOnlyPlacesTheInsectAndPlaysItsSound) {
    stage = 6;
    mode_3d = 0;
    const char* sounds[4] = {"spider.ogg", "scorpion.ogg", "flea.ogg", "mosquito.ogg"};
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(sounds[t]);
        platform::testing::ClearSoundLog();
        platform::ClearBackBuffer();
        auto& in = enter_next_frame(t);
        ASSERT_EQ(in.state, 1);
        EXPECT_EQ(CrawlexHarness::cues_of(sounds[t]), 1);
        EXPECT_EQ(all_cues(), 1);
        EXPECT_FALSE(lit_around(platform::TruncateToInt(in.x), platform::TruncateToInt(in.y), 9))
            << "not drawn in its frame of entry";
        // From the next frame on it moves and is drawn, without a sound.
        platform::ClearBackBuffer();
        insect_tag::update_all();
        EXPECT_TRUE(lit_around(platform::TruncateToInt(in.x), platform::TruncateToInt(in.y), 9));
        EXPECT_EQ(all_cues(), 1);
        in.state = 0;
    }
}

// Moving right, the spider is drawn only strictly between x 175 and 465. At 175 or 465 it is
// hidden, and at 466 it is gone. Moving left is the mirror image: 465 and 175 are hidden, and 174
// ends it.
TEST_F(InsectTest, SpiderIsHiddenOnTheWallsAndLeavesJustPastThem) {
    mode_3d = 0;
    struct Case {
        float x, xstp;  // before the frame, which moves it by xstp
        bool drawn;
        int state;
    } cases[] = {
        {174, 1, false, 1}, {175, 1, true, 1},   {464, 1, false, 1}, {465, 1, false, 0},
        {466, -1, false, 1}, {465, -1, true, 1}, {176, -1, false, 1}, {175, -1, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " step " << c.xstp);
        auto& sp = place(kSpider, c.x, 400);
        sp.xstp = c.xstp;
        platform::ClearBackBuffer();
        insect_tag::update_all();
        EXPECT_EQ(sp.x, c.x + c.xstp);
        EXPECT_EQ(lit_around(platform::TruncateToInt(sp.x), 400, 9), c.drawn);
        EXPECT_EQ(sp.state, c.state);
    }
}

// The horizontal step follows crawl_speed up to 3: speeds 5 and 10 both step 3. The 290 px between
// the walls take 290 / step + 1 frames. At step 3 that is 97 frames, ending at 175 + 291 = 466.
TEST_F(InsectTest, SpiderZigzagsThroughTheShipsRowsAtTheCrawlersSpeed) {
    struct Case {
        int speed, step;
    } cases[] = {{1, 1}, {2, 2}, {5, 3}, {10, 3}};
    for (const auto& c : cases) {
        for (int seed : {3, 4, 5, 6}) {
            SCOPED_TRACE(testing::Message() << "speed " << c.speed << " seed " << seed);
            crawl_speed = c.speed;
            platform::SeedRandom(seed * 104729);
            auto& sp = enter_next_frame(kSpider);
            ASSERT_EQ(sp.state, 1);
            // The entry wall gives the direction: 175 means it moves right, 465 means it moves
            // left.
            const bool rightwards = sp.x == 175.0f;
            EXPECT_TRUE(rightwards || sp.x == 465.0f) << "enters at a wall, x " << sp.x;
            EXPECT_GE(sp.y, 330.0f);
            EXPECT_LT(sp.y, 430.0f);
            EXPECT_GE(sp.tmr, 100);  // its next wait
            int frames = 0;
            bool flipped = false;
            float last_dy = 2;
            while (sp.state == 1 && frames < 1000) {
                const float x0 = sp.x, y0 = sp.y;
                insect_tag::update_all();
                ++frames;
                EXPECT_EQ(sp.x - x0, rightwards ? c.step : -c.step);
                EXPECT_GE(sp.y, 330.0f);
                EXPECT_LE(sp.y, 440.0f);
                EXPECT_LE(std::fabs(sp.y - y0), 2.0f);
                // A flip is a sign change between non-zero vertical steps. Because last_dy starts
                // at 2, a first upward step already counts as one.
                if (sp.y - y0 != 0 && (sp.y - y0) * last_dy < 0) flipped = true;
                if (sp.y != y0) last_dy = sp.y - y0;
            }
            EXPECT_EQ(sp.state, 0);
            // It leaves as soon as it is past the far wall.
            if (rightwards) {
                EXPECT_GT(sp.x, 465.0f);
                EXPECT_LE(sp.x, 465.0f + c.step);
            } else {
                EXPECT_LT(sp.x, 175.0f);
                EXPECT_GE(sp.x, 175.0f - c.step);
            }
            EXPECT_EQ(frames, 290 / c.step + 1);
            if (c.speed == 1) {
                EXPECT_TRUE(flipped) << "a slow spider changes its vertical direction";
            }
        }
    }
}

// It enters at (455, 35) and is gone after 271 frames at x 184, which is 455 - 271, one pixel per
// frame.
TEST_F(InsectTest, ScorpionCrossesTheTopEdgeIn271Frames) {
    stage = 2;
    auto& sc = enter_next_frame(kScorpion);
    ASSERT_EQ(sc.state, 1);
    EXPECT_EQ(sc.x, 455.0f);
    EXPECT_EQ(sc.y, 35.0f);
    EXPECT_GE(sc.tmr, 200);
    EXPECT_LE(sc.tmr, 999);
    int frames = 0;
    while (sc.state == 1 && frames < 1000) {
        insect_tag::update_all();
        ++frames;
    }
    EXPECT_EQ(frames, 271);
    EXPECT_EQ(sc.x, 184.0f);
}

// Each frame's drop must exceed the last while x stays fixed. The insect is active exactly while y
// <= 450. The final drop near 1 + 0.1 * (frames - 1) means it starts at 1 and gains 0.1 a frame.
TEST_F(InsectTest, FleaDropsFasterAndFaster) {
    stage = 4;
    auto& fl = enter_next_frame(kFlea);
    ASSERT_EQ(fl.state, 1);
    EXPECT_EQ(fl.y, 30.0f);
    EXPECT_GE(fl.x, 195.0f);
    EXPECT_LT(fl.x, 445.0f);
    const float x = fl.x;
    float dy = 0;
    int frames = 0;
    while (fl.state == 1 && frames < 1000) {
        const float y0 = fl.y;
        insect_tag::update_all();
        ++frames;
        EXPECT_GT(fl.y - y0, dy);
        dy = fl.y - y0;
        EXPECT_EQ(fl.x, x);
        EXPECT_EQ(fl.state == 1, fl.y <= 450.0f);
    }
    EXPECT_GT(fl.y, 450.0f);
    EXPECT_NEAR(dy, 1.0f + 0.1f * (frames - 1), 0.01f);
}

TEST_F(InsectTest, MosquitoCurvesRoundAndDivesFasterEveryFrame) {
    stage = 6;
    bool sides[2] = {false, false};
    // Seeds are tried until both entry sides have been seen, at most 29 of them.
    for (int seed = 1; seed < 30 && !(sides[0] && sides[1]); ++seed) {
        platform::SeedRandom(seed * 104729);
        auto& mq = enter_next_frame(kMosquito);
        ASSERT_EQ(mq.state, 1);
        const bool left = mq.x == 185.0f;
        sides[left ? 0 : 1] = true;
        EXPECT_TRUE(left || mq.x == 455.0f);
        EXPECT_EQ(mq.y, 200.0f);
        EXPECT_EQ(mq.rot, left ? 45.0f : 315.0f);
        int frames = 0;
        bool diving = false;
        float lowest = mq.y;
        while (mq.state == 1 && frames < 2000) {
            const float x0 = mq.x, y0 = mq.y, v0 = mq.xstp, r0 = mq.rot;
            insect_tag::update_all();
            ++frames;
            lowest = std::min(lowest, mq.y);
            // The check uses the rotation from before the update. At 180, the y step equals the
            // old xstp, and xstp grows by 0.04, so xstp carries the dive speed.
            if (r0 == 180.0f) {
                // Straight down, gaining 0.04 a frame.
                diving = true;
                EXPECT_EQ(mq.x, x0);
                EXPECT_NEAR(mq.y - y0, v0, 1e-3f);
                EXPECT_FLOAT_EQ(mq.xstp, v0 + 0.04f);
            } else {
                EXPECT_EQ(mq.x > x0, left) << "heads inwards first";
            }
        }
        EXPECT_TRUE(diving);
        // Its lowest y being under the entry y of 200 shows it rose before diving.
        EXPECT_LT(lowest, 200.0f) << "it starts upwards";
        EXPECT_GT(mq.y, 450.0f);
    }
}

// The cases fix spider points at 200 per stage (400 at stage 2, 600 at stage 3). A scorpion gives
// a life instead of points, capped at 12. In versus, both shots land in one update, and each
// player gets the full points, a cue and 20 particles.
TEST_F(InsectTest, ShotInsectsRewardTheShooterAndTheShotFliesOn) {
    struct Case {
        const char* what;
        int typ, st, lives_before, versus;
        int points, lives_after;
        const char* popup;
        const char* sound;
    } cases[] = {
        {"spider at stage 3", kSpider, 3, 3, 0, 600, 3, "600", "bonus.ogg"},
        {"flea at stage 4", kFlea, 4, 3, 0, 1200, 3, "1200", "bonus.ogg"},
        {"mosquito at stage 6", kMosquito, 6, 3, 0, 2400, 3, "2400", "bonus.ogg"},
        {"scorpion gives a life", kScorpion, 2, 3, 0, 0, 4, "1up", "x1life.ogg"},
        {"at most 12 lives", kScorpion, 5, 12, 0, 0, 12, "1up", "x1life.ogg"},
        {"both players hit the same spider", kSpider, 2, 3, 1, 400, 3, "400", "bonus.ogg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_world();
        stage = c.st;
        versus = c.versus;
        p1->lives = c.lives_before;
        p2->lives = c.lives_before;
        auto& in = place(c.typ, 300, 350);
        fire(*p1, 300, 350);
        // Player 2's shot is 2 px off in each axis and still hits.
        if (c.versus) fire(*p2, 302, 352);
        platform::testing::ClearSoundLog();
        insect_tag::update_all();
        EXPECT_EQ(CrawlexHarness::cues_of(c.sound), c.versus ? 2 : 1);
        EXPECT_EQ(all_cues(), c.versus ? 2 : 1);
        EXPECT_EQ(in.state, 0);
        EXPECT_EQ(p1->score, c.points);
        EXPECT_EQ(p1->lives, c.lives_after);
        // shoot stays 1 after the hit, so the shot is not used up.
        EXPECT_EQ(p1->shoot, 1);
        if (c.versus) {
            EXPECT_EQ(p2->score, c.points);
        }
        // The first popup shows the reward at the insect's position, not the shot's.
        ASSERT_GE(points_list.Count(), 1);
        auto e = points_list.ObjectEnumerator();
        auto pop = e.NextObject();
        EXPECT_EQ(pop->pnt, c.popup);
        EXPECT_EQ(pop->x, 300);
        EXPECT_EQ(pop->y, 350);
        EXPECT_EQ(particle_list.Count(), 20 * (c.versus ? 2 : 1));
        EXPECT_EQ(play_phase, 1);
    }
}

// A loss takes player 1 from 3 lives to 2, sets its state to 0, switches play_phase to 2, plays
// one explosion cue and adds 50 particles. A same-frame shot adds its own 20 particles on top.
TEST_F(InsectTest, InsectsInTheShipsRowsDestroyShips) {
    struct Case {
        const char* what;
        int typ;
        float y;
        bool shot_too;
        bool lost;
    } cases[] = {
        {"spider on the ship", kSpider, 430, false, true},
        {"flea on the ship", kFlea, 420, false, true},
        {"mosquito on the ship", kMosquito, 440, false, true},
        {"spider on the ships' top row, 410", kSpider, 410, false, true},
        {"flea on the ships' top row, 410", kFlea, 410, false, true},
        {"above row 410 nothing is tested", kSpider, 405, false, false},
        {"one row above the ships' rows, 409", kSpider, 409, false, false},
        {"shot in the same frame still destroys the ship", kSpider, 430, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_world();
        stage = 6;
        auto& in = place(c.typ, 300, c.y);
        // The ship sits at the insect's y but never above 410, so the 405 and 409 cases put the
        // insect just above a ship on the top row.
        place_ship(*p1, 300, c.y < 410 ? 410.0f : c.y);
        if (c.shot_too) fire(*p1, 300, static_cast<int>(c.y));
        platform::testing::ClearSoundLog();
        insect_tag::update_all();
        EXPECT_EQ(CrawlexHarness::cues_of("explode.ogg"), c.lost ? 1 : 0);
        EXPECT_EQ(p1->lives, c.lost ? 2 : 3);
        EXPECT_EQ(p1->state, c.lost ? 0 : 1);
        EXPECT_EQ(play_phase, c.lost ? 2 : 1);
        if (c.lost) {
            EXPECT_EQ(in.state, 0);
        }
        EXPECT_EQ(particle_list.Count(), (c.lost ? 50 : 0) + (c.shot_too ? 20 : 0));
    }
}
