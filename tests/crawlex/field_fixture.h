// Fixture for tests of the playfield objects (mushrooms, crawler, insects,
// particles and pop-ups): the game is started headless with its real sprite
// sheet, so collisions use the game's own tiles; each test then sets up the
// objects it needs and calls their updates directly, one frame at a time.
#pragma once

#include <memory>

#include "crawlex/crawler.h"
#include "crawlex/insect.h"
#include "crawlex/mushroom.h"
#include "crawlex/particles.h"
#include "crawlex/player.h"
#include "harness.h"
#include "platform/platform.h"

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.start();
        reset_world();
    }

    // A game in progress at stage 1, one player, nothing on the field.
    static void reset_world() {
        using namespace crawlex;
        game_state = kStatePlay;
        play_phase = 1;
        stage = 1;
        seg_count = 10;
        crawl_speed = 1;
        versus = 0;
        hiscore = 0;
        p1_col = 1, p2_col = 2, mush_col_a = 3, mush_col_b = 4;
        crawl_col_a = 5, crawl_col_b = 1, insect_col_a = 2, insect_col_b = 3;
        for (auto* p : {p1.get(), p2.get()}) {
            p->score = 0;
            p->lives = 3;
            p->state = 0;
            p->shoot = 0;
        }
        // Ships parked out of everyone's way unless a test places them.
        p1->x = 175, p1->y = 30;
        p2->x = 465, p2->y = 30;
        clear_field();
        crawlex_tag::destroy_all();
        particle_tag::destroy_all();
        points_tag::destroy_all();
    }

    static void clear_field() {
        for (auto& m : crawlex::mushrooms) m->x = 0, m->y = 0, m->img = 0, m->hit = 0;
    }
    static crawlex::mushroom_tag& put_mushroom(int index, int x, int y, int img = 11) {
        auto& m = *crawlex::mushrooms[index];
        m.x = x, m.y = y, m.img = img, m.hit = img - 11;
        return m;
    }
    static std::shared_ptr<crawlex::crawlex_tag> add_segment(int x, int y, int rot, int phdir, int pvdir = 180,
                                                             int head = 0) {
        auto s = std::make_shared<crawlex::crawlex_tag>();
        s->x = x, s->y = y, s->rot = rot, s->phdir = phdir, s->pvdir = pvdir, s->head = head;
        crawlex::crawler_list.AddLast(s);
        return s;
    }
    // A shot of `p` in flight with its centre at (x, y).
    static void fire(crawlex::player_tag& p, int x, int y) { p.shoot = 1, p.shotx = x, p.shoty = y; }
    // A ship in play at (x, y).
    static void place_ship(crawlex::player_tag& p, float x, float y) { p.state = 1, p.x = x, p.y = y; }
    // Whether any back-buffer pixel of the box around (x, y) differs from black.
    static bool lit_around(int x, int y, int half) {
        for (int py = y - half; py <= y + half; ++py)
            for (int px = x - half; px <= x + half; ++px)
                if (platform::testing::ReadPixel(px, py) != 0) return true;
        return false;
    }

    CrawlexHarness h{true};
};
