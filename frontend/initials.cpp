// The initials entry after a new top score: up to three characters typed on
// the keyboard or picked from the first pad's letter wheel, written to the
// game's data\initials.dat.
#include "frontend/initials.h"

#include "frontend/directory.h"
#include "frontend/game_records.h"
#include "frontend/game_safety.h"
#include "frontend/globals.h"
#include "frontend/presentation.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

namespace {

constexpr int kMaxInitials = 3;
constexpr int kBlinkFrames = 20;
// An Enter or Space that ends the entry, or follows it within half a second,
// starts no game.
constexpr int kStartHoldFrames = 30;

void wheel_moved() {
    blink_timer = 0;
    blink_phase = 1;  // the new letter shows at once
}

// The first pad's letter wheel, read only when there is a first pad. The
// wait for the stick's release is spread over the frames, so the window
// stays alive and a stuck stick moves the wheel once and no more.
void turn_wheel() {
    if (CountGamePads() < 1) {
        wheel_push = 0;
        return;
    }
    const float x = PadAxisX(0);
    const bool at_left = x == settings.gp_l;
    const bool at_right = x == settings.gp_r;
    if (wheel_push == -1 && at_left) return;
    if (wheel_push == 1 && at_right) return;
    wheel_push = 0;
    if (at_left) {
        wheel_index = wheel_index == 0 ? 25 : wheel_index - 1;
        wheel_push = -1;
        wheel_moved();
    } else if (at_right) {
        wheel_index = wheel_index == 25 ? 0 : wheel_index + 1;
        wheel_push = 1;
        wheel_moved();
    }
}

void finish_entry() {
    if (initials.empty()) initials = "???";
    if (!start_dir.empty() && is_plain_name(cur_folder)) {
        // Noted with the score they were entered for, as the rescan read it.
        auto g = find_game(cur_folder);
        write_initials(start_dir + "/" + cur_folder, initials, g ? g->t_sc : cur_top_score, true);
    }
    load_games();
    play_sfx(click_sound);
    game_state = kStateGameSelect;
    start_hold_frames = kStartHoldFrames;
    wait_pad_release();
}

}  // namespace

void enter_initials() {
    const int c = NextTypedChar();

    draw_shadow_text(cur_title, 320, 180, 250, 250, 250, 0, 1);
    draw_shadow_text("- New Top Score! - Enter Your Initials -", 320, 220, 250, 250, 10, 0, 1);
    // The wheel's letter shows only while a pad is there to turn it;
    // otherwise the mark alone blinks.
    std::string mark = "-";
    if (blink_phase == 1) mark = CountGamePads() >= 1 ? letters.at(static_cast<std::size_t>(wheel_index)) : std::string();
    draw_shadow_text("Initials >> " + initials + mark, 260, 280, 180, 180, 200, 0, 0);

    if (++blink_timer >= kBlinkFrames) {
        blink_timer = 0;
        blink_phase = 1 - blink_phase;
    }

    // Printable ASCII only: the file holds 8-bit text that any game or
    // editor shows as typed.
    if (c >= 32 && c <= 126) {
        ClearKeyStates();
        if (initials.size() < kMaxInitials) initials.push_back(static_cast<char>(c));
    }
    if (PadButtonPressCount(kPadSouth, 0) != 0 && initials.size() < kMaxInitials)
        initials += letters.at(static_cast<std::size_t>(wheel_index));
    if (c == kKeyBackspace && !initials.empty()) initials.pop_back();
    if (PadButtonPressCount(kPadEast, 0) != 0 && !initials.empty()) initials.pop_back();
    turn_wheel();

    // Enter also arrives in order among the typed characters: one typed
    // right after a letter, whose press count the letter's ClearKeyStates
    // dropped, still ends the entry, in the frame it is taken.
    if (MouseClickCount(kMouseLeft) != 0 || KeyPressCount(kKeyEnter) != 0 || c == kKeyEnter ||
        initials.size() == kMaxInitials)
        finish_entry();
}

}  // namespace frontend
