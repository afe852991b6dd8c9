// Crawlex's screenshot: the first crawler winding down through the field,
// the ship sweeping the bottom rows and firing.
#include "crawlex/game.h"
#include "crawlex/globals.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "screenshot.h"

int main(int argc, char** argv) {
    namespace pt = platform::testing;
    using namespace crawlex;
    screenshot::Play play;
    play.folder = "Crawlex";
    play.configure_shell = configure_shell;
    play.start_up = start_up;
    play.run_frame = run_frame;
    play.input = [](long f) {
        if (f == 0) pt::MoveMouseTo(320, 260);  // "Start Game"
        if (f == 1) pt::ClickMouse(platform::kMouseLeft);
        if (f < 3) return;
        const long t = f % 300;
        pt::MoveMouseTo(static_cast<int>(220 + (t < 150 ? t : 300 - t)), 440);
        if (f % 3 == 0) pt::TapKey(platform::kKeyLeftControl);
    };
    // The crawler on its way down through the field, the ship under it.
    play.keep = [](long f) { return f >= 900 && game_state == kStatePlay; };
    return screenshot::take(argc, argv, play);
}
