// The crawler: spawning, its path down the field and through the ships'
// rows, turning at mushrooms, shots, ship hits and the stage table.
#include <functional>
#include <string>
#include <vector>

#include "field_fixture.h"

using namespace crawlex;

namespace {

struct Pt {
    int x, y;
    bool operator==(const Pt&) const = default;
};

// The grid points a crawler entering at (start_x, 40) passes: a run from
// wall to wall on every row, one row down at each wall until row 450, then
// up and down through rows 450 to 410 for ever, reversing after each row.
std::vector<Pt> snake_path(int start_x, int vertical_moves) {
    std::vector<Pt> w;
    int x = start_x, y = 40;
    int dir = start_x == 175 ? 1 : -1, vdir = 1;
    w.push_back({x, y});
    for (int i = 0; i <= vertical_moves; ++i) {
        while ((dir > 0 && x < 465) || (dir < 0 && x > 175)) {
            x += 10 * dir;
            w.push_back({x, y});
        }
        if (vdir > 0 && y == 450) vdir = -1;
        if (vdir < 0 && y == 410) vdir = 1;
        y += 10 * vdir;
        w.push_back({x, y});
        dir = -dir;
    }
    return w;
}

// Where a segment is after travelling d pixels along the path; before the
// field (d < 0) it is still waiting in line outside the wall.
Pt along(const std::vector<Pt>& w, int d) {
    if (d < 0) return {w[0].x + (w[1].x - w[0].x) / 10 * d, 40};
    const Pt a = w[d / 10], b = w[d / 10 + 1];
    const int f = d % 10;
    return {a.x + (b.x - a.x) * f / 10, a.y + (b.y - a.y) * f / 10};
}

std::vector<std::shared_ptr<crawlex_tag>> segments() {
    std::vector<std::shared_ptr<crawlex_tag>> out;
    for (auto e = crawler_list.ObjectEnumerator(); e.HasNext();) out.push_back(e.NextObject());
    return out;
}

}  // namespace

using CrawlerTest = FieldTest;

TEST_F(CrawlerTest, NewCrawlerLinesUpOutsideEitherWall) {
    bool seen[2] = {false, false};
    for (int seed = 1; seed < 40 && !(seen[0] && seen[1]); ++seed) {
        crawlex_tag::destroy_all();
        platform::SeedRandom(seed * 104729);
        seg_count = 10 + seed % 9;
        crawlex_tag::new_spawn();
        auto s = segments();
        ASSERT_EQ(static_cast<int>(s.size()), seg_count);
        const bool left = s[0]->x == 175;
        seen[left ? 0 : 1] = true;
        for (int i = 0; i < seg_count; ++i) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " segment " << i);
            EXPECT_EQ(s[i]->x, left ? 175 - 10 * i : 465 + 10 * i);
            EXPECT_EQ(s[i]->y, 40);
            EXPECT_EQ(s[i]->head, i == 0 ? 1 : 0);
            EXPECT_EQ(s[i]->phdir, left ? 90 : 270);
            EXPECT_EQ(s[i]->rot, s[i]->phdir);
            EXPECT_EQ(s[i]->pvdir, 180);
        }
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

// At every speed each segment moves exactly crawl_speed pixels a frame along
// the snake path, from wall to wall down to row 450 and then sweeping the
// rows 410 to 450, and the segments behind follow the head's path.
TEST_F(CrawlerTest, CrawlerWindsDownAndSweepsTheShipsRowsAtEverySpeed) {
    for (int speed : {1, 2, 5, 10}) {
        for (int start_x : {175, 465}) {
            crawlex_tag::destroy_all();
            crawl_speed = speed;
            const int dir = start_x == 175 ? 90 : 270;
            const int step = start_x == 175 ? -10 : 10;
            for (int i = 0; i < 3; ++i) add_segment(start_x + step * i, 40, dir, dir, 180, i == 0);
            auto s = segments();
            // The whole descent and two full sweeps of the bottom rows.
            const auto path = snake_path(start_x, 41 + 16);
            const int frames = static_cast<int>(path.size() - 2) * 10 / speed;
            bool ok = true;
            for (int f = 1; f <= frames && ok; ++f) {
                crawlex_tag::update_all();
                for (int i = 0; i < 3 && ok; ++i) {
                    const Pt want = along(path, f * speed - 10 * i);
                    const Pt got{s[i]->x, s[i]->y};
                    if (!(got == want)) {
                        ADD_FAILURE() << "speed " << speed << " from x " << start_x << ", frame " << f << ", segment "
                                      << i << ": at (" << got.x << "," << got.y << "), expected (" << want.x << ","
                                      << want.y << ")";
                        ok = false;
                    }
                }
            }
            EXPECT_EQ(stage, 1);
        }
    }
}

// Segments still waiting in line outside a wall are not drawn; from the
// wall columns inward they are.
TEST_F(CrawlerTest, SegmentsAreDrawnOnlyBetweenTheWalls) {
    mode_3d = 0;
    struct Case {
        int x, rot;  // moves 1 pixel along rot before it is drawn
        bool drawn;
    } cases[] = {{164, 90, false}, {174, 90, true}, {466, 270, true}, {476, 270, false}, {320, 90, true}};
    for (const auto& c : cases) {
        crawlex_tag::destroy_all();
        platform::ClearBackBuffer();
        auto s = add_segment(c.x, 100, c.rot, c.rot);
        crawlex_tag::update_all();
        EXPECT_EQ(lit_around(s->x, s->y, 3), c.drawn) << "segment at x " << s->x;
    }
}

TEST_F(CrawlerTest, MushroomsTurnTheCrawler) {
    struct M {
        int index, x, y, img;
    };
    struct Case {
        const char* what;
        int x, rot;  // start on row 100, a grid step after 10 frames
        std::vector<M> field;
        int rot_at_step;
        Pt after_20;
    } cases[] = {
        {"no mushroom", 205, 90, {}, 90, {225, 100}},
        {"mushroom ahead: drop and reverse", 205, 90, {{0, 225, 100, 11}}, 180, {215, 110}},
        {"heading left", 305, 270, {{0, 285, 100, 11}}, 180, {295, 110}},
        {"damaged mushroom blocks alike", 205, 90, {{0, 225, 100, 17}}, 180, {215, 110}},
        {"destroyed mushroom does not block", 205, 90, {{0, 225, 100, 18}}, 90, {225, 100}},
        {"ahead, and a later one below: run back on the same row", 205, 90,
         {{0, 225, 100, 11}, {1, 215, 110, 11}}, 270, {205, 100}},
        {"ahead, and an earlier one below: drop into its cell", 205, 90,
         {{0, 215, 110, 11}, {1, 225, 100, 11}}, 180, {215, 110}},
        {"a mushroom below alone changes nothing", 205, 90, {{0, 215, 110, 11}}, 90, {225, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear_field();
        crawlex_tag::destroy_all();
        for (const auto& m : c.field) put_mushroom(m.index, m.x, m.y, m.img);
        auto s = add_segment(c.x, 100, c.rot, c.rot);
        for (int f = 0; f < 10; ++f) crawlex_tag::update_all();
        EXPECT_EQ(s->rot, c.rot_at_step);
        for (int f = 0; f < 10; ++f) crawlex_tag::update_all();
        EXPECT_EQ((Pt{s->x, s->y}), c.after_20) << "at (" << s->x << "," << s->y << ")";
    }
}

// A crawler can be caught on a row: blocked ahead at both ends of a short
// run, each time with a later mushroom in the cell below where it turns, it
// reverses on the row again and again instead of dropping. It stays caught
// for as long as those mushrooms stand; shooting away one below a turning
// cell lets it drop there. The field is one a fresh game laid near the top.
TEST_F(CrawlerTest, CrawlerBouncesBetweenMushroomsUntilOneBelowIsShotAway) {
    put_mushroom(7, 435, 100);   // ahead at the right end
    put_mushroom(33, 415, 100);  // earlier than 49 below: dropped into
    put_mushroom(49, 405, 90);   // ahead on row 90
    put_mushroom(79, 395, 100);  // ahead at the left end
    put_mushroom(82, 425, 110);  // below the right turning cell, later than 7
    put_mushroom(89, 405, 110);  // below the left turning cell, later than 79
    auto s = add_segment(425, 90, 270, 270);
    const std::vector<Pt> caught = {{415, 90},  {415, 100}, {425, 100}, {415, 100}, {405, 100}, {415, 100},
                                    {425, 100}, {415, 100}, {405, 100}, {415, 100}, {425, 100}, {415, 100},
                                    {405, 100}, {415, 100}, {425, 100}, {415, 100}};
    // Mushroom 89 shot away as the segment heads back from the right end: it
    // drops at the left end, runs right and drops again at mushroom 82.
    const std::vector<Pt> freed = {{405, 100}, {405, 110}, {415, 110}, {415, 120}, {405, 120}};
    auto follow = [&](const std::vector<Pt>& path) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            for (int f = 0; f < 10; ++f) crawlex_tag::update_all();
            ASSERT_EQ((Pt{s->x, s->y}), path[i]) << "grid step " << i << ": at (" << s->x << "," << s->y << ")";
        }
    };
    follow(caught);
    mushrooms[89]->img = 18;
    follow(freed);
}

TEST_F(CrawlerTest, ShotSegmentsScoreByStage) {
    struct Case {
        int head, st;
        int points;
    } cases[] = {{1, 1, 100}, {0, 1, 25}, {1, 3, 300}, {0, 3, 75}};
    for (const auto& c : cases) {
        crawlex_tag::destroy_all();
        stage = c.st;
        p1->score = 0;
        auto shot = add_segment(299, 200, 90, 90, 180, c.head);  // moves to (300, 200)
        auto behind = add_segment(289, 200, 90, 90);
        fire(*p1, 300, 200);
        crawlex_tag::update_all();
        SCOPED_TRACE(testing::Message() << "head " << c.head << " stage " << c.st);
        EXPECT_EQ(p1->score, c.points);
        EXPECT_EQ(p1->shoot, 0);
        EXPECT_FALSE(crawler_list.Contains(shot.get()));
        EXPECT_TRUE(crawler_list.Contains(behind.get()));
        EXPECT_EQ(behind->head, 0) << "the segment behind a shot head stays a body segment";
    }
    // A shot one cell away misses.
    crawlex_tag::destroy_all();
    auto s = add_segment(299, 200, 90, 90);
    fire(*p1, 300, 190);
    crawlex_tag::update_all();
    EXPECT_TRUE(crawler_list.Contains(s.get()));
    EXPECT_EQ(p1->shoot, 1);
}

TEST_F(CrawlerTest, BothPlayersShootingOneSegmentBothScore) {
    versus = 1;
    stage = 2;
    add_segment(299, 300, 90, 90);
    fire(*p1, 300, 300);
    fire(*p2, 300, 300);
    crawlex_tag::update_all();
    EXPECT_EQ(p1->score, 50);
    EXPECT_EQ(p2->score, 50);
    EXPECT_EQ(crawler_list.Count(), 0);
}

TEST_F(CrawlerTest, SegmentsInTheShipsRowsDestroyShipsInPlay) {
    struct Case {
        const char* what;
        int seg_y;
        bool p1_in_play, versus, p2_placed;
        bool p1_lost, p2_lost;
    } cases[] = {
        {"row 430 over player 1", 430, true, false, false, true, false},
        {"row 410, the ships' top row, is tested", 410, true, false, false, true, false},
        {"above row 410 nothing is tested", 400, true, false, false, false, false},
        {"a ship out of play is not hit", 430, false, false, false, false, false},
        {"both ships in one frame", 430, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_world();
        versus = c.versus;
        auto s = add_segment(299, c.seg_y, 90, 90);
        if (c.p1_in_play) place_ship(*p1, 300, static_cast<float>(c.seg_y));
        if (c.p2_placed) place_ship(*p2, 303, static_cast<float>(c.seg_y));
        crawlex_tag::update_all();
        EXPECT_EQ(p1->lives, c.p1_lost ? 2 : 3);
        EXPECT_EQ(p2->lives, c.p2_lost ? 2 : 3);
        if (c.p1_lost) {
            EXPECT_EQ(p1->state, 0);
        }
        EXPECT_EQ(play_phase, c.p1_lost || c.p2_lost ? 2 : 1);
        EXPECT_TRUE(crawler_list.Contains(s.get())) << "the segment itself stays";
        const int lost = (c.p1_lost ? 1 : 0) + (c.p2_lost ? 1 : 0);
        EXPECT_EQ(particle_list.Count(), 45 * lost);
        for (auto e = particle_list.ObjectEnumerator(); e.HasNext();) {
            auto p = e.NextObject();
            if (p->clrid != crawl_col_a) {
                EXPECT_EQ(p->clrid, p1_col) << "ship particles use p1_col for either ship";
            }
        }
    }
}

// Each hit on the field plays its own sound: a shot mushroom or segment
// thumps, a lost ship explodes, a cleared crawler plays the stage sound.
TEST_F(CrawlerTest, HitsAndTheClearedCrawlerPlayTheirSounds) {
    h.copy_game_sounds();
    snd_thump = platform::TSound::Load("data\\thump.ogg", 0);
    snd_explode = platform::TSound::Load("data\\explode.ogg", 0);
    snd_stage = platform::TSound::Load("data\\stage.ogg", 0);
    ASSERT_TRUE(snd_thump && snd_explode && snd_stage);
    struct Case {
        const char* what;
        std::function<void()> play;
        const char* sound;
    } cases[] = {
        {"mushroom hit",
         [] {
             put_mushroom(0, 305, 200);
             fire(*p1, 305, 200);
             mushroom_tag::update_all();
         },
         "thump.ogg"},
        {"segment shot",
         [] {
             add_segment(299, 200, 90, 90);
             fire(*p1, 300, 200);
             crawlex_tag::update_all();
         },
         "thump.ogg"},
        {"ship lost",
         [] {
             add_segment(299, 430, 90, 90);
             place_ship(*p1, 300, 430);
             crawlex_tag::update_all();
         },
         "explode.ogg"},
        {"crawler cleared", [] { crawlex_tag::update_all(); }, "stage.ogg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_world();
        platform::testing::ClearSoundLog();
        c.play();
        for (const char* file : {"thump.ogg", "explode.ogg", "stage.ogg"})
            EXPECT_EQ(CrawlexHarness::cues_of(file), std::string(file) == c.sound ? 1 : 0) << file;
    }
}

TEST_F(CrawlerTest, EveryClearedCrawlerBringsTheNextStage) {
    // stage, then segments and speed of the crawler that follows it.
    struct Row {
        int stage, seg_count, speed;
    };
    std::vector<Row> table;
    for (int st = 2; st <= 25; ++st)
        table.push_back({st, std::min(10 + st - 1, 18), st < 5 ? 1 : st < 10 ? 2 : st < 20 ? 5 : 10});
    stage = 1, seg_count = 10, crawl_speed = 1;
    for (const auto& r : table) {
        play_phase = 1;
        crawlex_tag::update_all();  // the list is empty: the crawler is cleared
        SCOPED_TRACE(testing::Message() << "stage " << r.stage);
        EXPECT_EQ(stage, r.stage);
        EXPECT_EQ(seg_count, r.seg_count);
        EXPECT_EQ(crawl_speed, r.speed);
        EXPECT_EQ(play_phase, 2);
    }
}

TEST_F(CrawlerTest, StageAdvancesTheFrameAfterTheLastSegmentGoes) {
    auto s = add_segment(299, 200, 90, 90);
    fire(*p1, 300, 200);
    crawlex_tag::update_all();
    EXPECT_EQ(crawler_list.Count(), 0);
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(play_phase, 1);
    crawlex_tag::update_all();
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(play_phase, 2);
}

// Played through the play handler: when the last segment is shot in the
// very frame it destroys the ship, the bonus count starts before the crawler
// is found empty, and the next crawler is the same stage again.
TEST_F(CrawlerTest, ShipLostAsTheLastSegmentGoesBringsNoStageAdvance) {
    for (bool ship_hit : {false, true}) {
        SCOPED_TRACE(ship_hit ? "ship lost in the same frame" : "ship safe");
        reset_world();
        player_tag::reset(1);
        clear_field();
        crawlex_tag::destroy_all();
        for (auto& in : insects) in->tmr = 1000;
        // One player: the ship follows the pointer.
        platform::testing::MoveMouseTo(300, 430);
        p1->get_inputs();
        const int sx = static_cast<int>(p1->x), sy = static_cast<int>(p1->y);
        ASSERT_EQ(sx, 300);
        ASSERT_EQ(sy, 430);
        if (ship_hit) {
            add_segment(sx - 1, sy, 90, 90);
        } else {
            add_segment(sx - 1, 300, 90, 90);
        }
        fire(*p1, sx, ship_hit ? sy : 300);
        int frames = 0;
        do {
            update_game();
        } while (play_phase == 1 && ++frames < 5);
        EXPECT_EQ(p1->lives, ship_hit ? 2 : 3);
        while (play_phase == 2 && ++frames < 500) update_game();
        EXPECT_EQ(play_phase, 1);
        EXPECT_EQ(stage, ship_hit ? 1 : 2);
        EXPECT_EQ(seg_count, ship_hit ? 10 : 11);
        EXPECT_EQ(crawler_list.Count(), seg_count);
    }
}
