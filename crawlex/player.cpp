#include "crawlex/player.h"

#include "crawlex/colours.h"
#include "crawlex/crawler.h"
#include "crawlex/game.h"
#include "crawlex/globals.h"
#include "crawlex/insect.h"
#include "crawlex/mushroom.h"
#include "crawlex/sheet.h"
#include "platform/platform.h"
#include "shell/bndraw.h"
#include "shell/shell.h"

namespace crawlex {

using namespace platform;

namespace {

constexpr float kStep = 4;  // pixels a pad moves a ship per frame and direction

// A fire input: the player's one shot leaves the ship, unless it is still in
// flight or the player is out of the game (no ship to fire from). The input
// was consumed by the caller either way.
void fire(player_tag& p, const TSound& sound) {
    if (p.shoot != 0 || p.state != 1) return;
    p.shoot = 1;
    p.shotx = TruncateToInt(p.x);
    p.shoty = TruncateToInt(p.y);
    play_sfx(sound);
}

// Pad `pad` moves the ship one step for each direction held at exactly its
// calibrated deflection; each test reads the axis anew. A pad that is not
// connected moves nothing.
void move_with_pad(player_tag& p, int pad, float left, float right, float up, float down) {
    if (!shell::pad_connected(pad)) return;
    if (PadAxisX(pad) == left) p.x -= kStep;
    if (PadAxisX(pad) == right) p.x += kStep;
    if (PadAxisY(pad) == up) p.y -= kStep;
    if (PadAxisY(pad) == down) p.y += kStep;
}

// Moves a shot up and draws it; it ends once it is above the play area.
void move_shot(player_tag& p, int colour) {
    if (p.shoot != 1) return;
    p.shoty -= 15;
    set_colour(colour);
    draw->i3d(img_tiles, static_cast<float>(p.shotx), static_cast<float>(p.shoty), sheet::kShot,
              static_cast<float>(holo), 0, 1);
    if (p.shoty < 30) p.shoot = 0;
}

// A ship in two layers: tile 8 in its own colour, tile 9 in the other's.
void draw_ship(const player_tag& p, int own, int other) {
    const float eye = static_cast<float>(holo);
    set_colour(own);
    draw->i3d(img_tiles, p.x, p.y, sheet::kShip, eye, 0, 1);
    set_colour(other);
    draw->i3d(img_tiles, p.x, p.y, sheet::kShipTrim, eye, 0, 1);
}

}  // namespace

int player_tag::reset(int full) {
    if (full != 0) {
        gameover_tmr = 0;
        stage = 1;
        seg_count = 10;
        crawl_speed = 1;
        p1->state = 1;
        p2->state = versus != 0 ? 1 : 0;
        p1->score = p2->score = 0;
        p1->lives = p2->lives = 3;
    }
    bonus_index = 0;
    bonus_tick = 0;
    clear_all_objects();
    p1->x = 220;
    p1->y = 440;
    p2->x = 420;
    p2->y = 440;
    p1->shoot = p2->shoot = 0;
    pick_colours();
    insect_tag::reset_all();
    mushroom_tag::new_patch();
    crawlex_tag::new_spawn();
    if (versus != 0) {
        TSystemDriver::MoveMouse(220, 440);
    } else {
        TSystemDriver::MoveMouse(320, 440);
    }
    play_phase = 1;
    p1->flush_inputs();
    if (game_state != kStateGameOver) play_music(1);
    return 0;
}

int player_tag::get_inputs() {
    player_tag& other = *p2;
    float right_limit;
    if (versus != 0) {
        move_with_pad(*this, 0, gp_l, gp_r, gp_u, gp_d);
        move_with_pad(other, 1, gp1_l, gp1_r, gp1_u, gp1_d);
        if (other.x < 325) other.x = 325;
        if (other.x > 465) other.x = 465;
        if (other.y < 410) other.y = 410;
        if (other.y > 450) other.y = 450;
        if (PadButtonPressCount(kPadSouth, 1) != 0) fire(other, snd_p2shot);
        right_limit = 315;
    } else {
        pad_pointer();
        x = static_cast<float>(PointerX());
        y = static_cast<float>(PointerY());
        // The click count is read only when Ctrl gave nothing.
        if (KeyPressCount(kKeyLeftControl) != 0 || MouseClickCount(kMouseLeft) != 0) fire(*this, snd_p1shot);
        right_limit = 465;
    }
    if (PadButtonPressCount(kPadSouth, 0) != 0) fire(*this, snd_p1shot);

    if (y < 410) {
        y = 410;
    } else if (y > 450) {
        y = 450;
    }
    if (x < 175) {
        x = 175;
    } else if (x > right_limit) {
        x = right_limit;
    }
    TSystemDriver::MoveMouse(TruncateToInt(x), TruncateToInt(y));
    return 0;
}

int player_tag::update() {
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    move_shot(*this, p1_col);
    move_shot(*p2, p2_col);
    if (versus != 0 && p2->state == 1) draw_ship(*p2, p2_col, p1_col);
    if (state == 1) draw_ship(*this, p1_col, p2_col);
    return 0;
}

int player_tag::flush_inputs() {
    // A counter that each held or pressed button raises and each pass lowers
    // by one: the wait ends once nothing is held and the counter has run down.
    // A pad that reports a button held for ever ends it after kMaxFlushMillis;
    // the clock wraps, so its difference is taken unsigned.
    const auto start = static_cast<unsigned>(MillisecondClock());
    int n = 0;
    do {
        if (n > 0) n -= 1;
        if (IsMouseButtonHeld(kMouseLeft) != 0 || MouseClickCount(kMouseLeft) != 0) n += 1;
        if (IsPadButtonHeld(kPadSouth, 0) != 0 || IsPadButtonHeld(kPadEast, 0) != 0) n += 1;
        if (PadButtonPressCount(kPadSouth, 0) != 0 || PadButtonPressCount(kPadEast, 0) != 0) n += 1;
        if (IsPadButtonHeld(kPadSouth, 1) != 0 || IsPadButtonHeld(kPadEast, 1) != 0) n += 1;
        if (PadButtonPressCount(kPadSouth, 1) != 0 || PadButtonPressCount(kPadEast, 1) != 0) n += 1;
        ClearKeyStates();
        ClearMouseStates();
    } while (n != 0 && static_cast<unsigned>(MillisecondClock()) - start < static_cast<unsigned>(kMaxFlushMillis));
    return 0;
}

}  // namespace crawlex
