// Rockburst's screenshot: the first wave under fire, the ship turning and
// shooting, the picture kept while fragments of a hit rock fly.
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "rockburst/game.h"
#include "rockburst/globals.h"
#include "rockburst/rocks.h"
#include "screenshot.h"

int main(int argc, char** argv) {
    namespace pt = platform::testing;
    using namespace rockburst;
    screenshot::Play play;
    play.folder = "Rockburst";
    play.configure_shell = configure_shell;
    play.start_up = start_up;
    play.run_frame = run_frame;
    play.input = [](long f) {
        if (f == 0) pt::MoveMouseTo(320, 215);  // "Start Game"
        if (f == 1) pt::ClickMouse(platform::kMouseLeft);
        if (f < 3) return;
        // Turning left in bursts, firing every few frames.
        if (f % 40 == 3) pt::PressKey(platform::kKeyLeft);
        if (f % 40 == 20) pt::ReleaseKey(platform::kKeyLeft);
        if (f % 6 == 0) pt::TapKey(platform::kKeyLeftControl);
    };
    // Fragments flying, rocks about the middle of the screen, and no wave
    // bonus across it.
    play.keep = [](long f) {
        if (f < 120 || game_state != kStatePlay || particle_list.Count() < 10 || bonus_alpha > 0) return false;
        int near_middle = 0;
        for (auto e = rock_list.ObjectEnumerator(); e.HasNext();) {
            auto rock = e.NextObject();
            if (rock->x > 80 && rock->x < 560 && rock->y > 90 && rock->y < 400) ++near_middle;
        }
        return near_middle >= 4;
    };
    return screenshot::take(argc, argv, play);
}
