// Skyraid's screenshot: the first formation marching and firing, the cannon
// sliding under it and shooting back, the picture kept once a few invaders
// are down.
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "screenshot.h"
#include "skyraid/game.h"
#include "skyraid/globals.h"

int main(int argc, char** argv) {
    namespace pt = platform::testing;
    using namespace skyraid;
    screenshot::Play play;
    play.folder = "Skyraid";
    play.configure_shell = configure_shell;
    play.start_up = start_up;
    play.run_frame = run_frame;
    play.input = [](long f) {
        if (f == 0) pt::MoveMouseTo(320, 245);  // "Start Game"
        if (f == 1) pt::ClickMouse(platform::kMouseLeft);
        if (f < 3) return;
        const long t = f % 240;
        pt::MoveMouseTo(static_cast<int>(260 + (t < 120 ? t : 240 - t)), 400);
        if (f % 10 == 0) pt::ClickMouse(platform::kMouseLeft);
    };
    play.keep = [](long f) { return f > 300 && game_state == kStatePlay && inv_alive < 50; };
    return screenshot::take(argc, argv, play);
}
