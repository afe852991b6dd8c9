// The game select screen: the carousel of screenshots, or the no-games notice.
#include "frontend/directory.h"
#include "frontend/globals.h"
#include "frontend/presentation.h"
#include "frontend/web.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

namespace {

const char* const kNoGamesLink = "Click Here To Download Games To Brindle Arcade Now!";

void draw_no_games() {
    draw_shadow_text("You don't have any games installed!", 320, 180, 250, 250, 250, 0, 1);
    // The hot area reaches 58 pixels past the end of the text.
    const int x = PointerX();
    const int y = PointerY();
    const bool hovered = y >= 230 && y <= 250 && x >= 80 && x <= 138 + MeasureTextWidth(kNoGamesLink);
    if (hovered) {
        draw_shadow_text(kNoGamesLink, 80, 230, 250, 10, 10, 0, 0);
    } else {
        draw_shadow_text(kNoGamesLink, 80, 230, 250, 250, 10, 0, 0);
    }
    if (!hovered) return;
    if (MouseClickCount(kMouseLeft) == 0 && PadButtonPressCount(kPadSouth, 0) == 0) return;
    ClearMouseStates();
    play_sfx(alert_sound);
    zoom_console(0);
    OpenWebPage(kHomePage);
    game_state = kStateUpdateConfirm;
}

// One game of the carousel: its frame and picture; the centred one also
// becomes the current game, with its title and score line.
void draw_game(game_tag& g, int index) {
    if (g.x == 320) {
        SetDrawAlpha(1.0f);
        note_current_game(&g, index);
        draw_shadow_text(g.title, 320, 146, 250, 250, 250, 0, 1);
        draw_shadow_text(g.b_sc, 320, 350, 200, 200, 25, 0, 1);
    } else {
        SetDrawAlpha(0.5f);  // the neighbours are half transparent
    }
    SetDrawColour(50, 5, 100);
    SetBlendMode(kAlphaBlend);
    FillRectangle(static_cast<float>(g.x - 102), static_cast<float>(g.y - 77), 204, 154);
    SetDrawColour(255, 255, 255);
    DrawImageFrame(g.image, static_cast<float>(g.x), static_cast<float>(g.y), 0);
    SetDrawAlpha(1.0f);
}

}  // namespace

void draw_game_select() {
    if (game_count == 0) {
        draw_no_games();
        return;
    }
    int k = 0;
    for (auto it = game_list.ObjectEnumerator(); it.HasNext(); ++k) {
        auto g = it.NextObject();
        if (g->x > -125 && g->x < 765) draw_game(*g, k);
        if (scroll_frames != 0) g->x += scroll_step;
    }
    if (scroll_frames > 0) --scroll_frames;
}

}  // namespace frontend
