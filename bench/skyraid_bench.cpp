// Skyraid's busiest frame, played through the game's own frame loop with
// scripted input: the full formation marching and firing with fifty of its
// shots in the air, the cannon firing, a shield holed and grabbed anew in
// every frame, the UFO crossing and some three hundred particles. Prints the
// CPU milliseconds per frame in a 3D mode and in 2D.
//
//   skyraid_bench [frames]
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "platform/testing.h"
#include "skyraid/blocker.h"
#include "skyraid/game.h"
#include "skyraid/globals.h"
#include "skyraid/invader.h"
#include "skyraid/particles.h"
#include "skyraid/player.h"
#include "skyraid/ufo.h"

using namespace skyraid;
namespace pt = platform::testing;

namespace {

// Keeps the scene at its busiest before each frame.
void keep_busy(long frame) {
    game_state = kStatePlay;
    warp_scale = 1.0f;
    if (frame % 300 == 0) invader_tag::reset_all(0);
    for (auto& v : invaders) v->alive = 1;
    // Fifty invader shots falling from the formation.
    while (ishot_list.Count() < 50) {
        const auto& v = invaders[static_cast<std::size_t>(platform::TruncateToInt(platform::RandomBetween(0, 50)))];
        ishot_tag::create_it(v->x, v->y + 13.0f + platform::RandomBetween(0, 200));
    }
    // The cannon at the left edge, clear of the fire, shooting; more player
    // shots climbing through the shields and the formation.
    pt::MoveMouseTo(0, 440);
    pt::TapKey(platform::kKeyLeftControl);
    while (pshot_list.Count() < 12) {
        auto s = platform::CreateObject<pshot_tag>();
        s->x = platform::TruncateToInt(platform::RandomBetween(60, 580));
        s->y = 440;
        pshot_list.AddLast(s);
    }
    // A hole pending in the strip every frame: the strip is grabbed anew.
    blocker->enable = 1;
    blocker->hit = 1;
    blocker->bhit_x = platform::RandomBetween(80, 560);
    blocker->bhit_y = 340;
    blocker->bh_frame = 4;
    // The UFO always crossing.
    if (ufo->limbo != 0 || ufo->x > 600) {
        ufo->limbo = 0;
        ufo->x = 0;
    }
    ufo->rel_ctr = 1 << 30;
    if (particle_list.Count() < 300) particle_tag::create_it(320, 200, 1.0f, 300 - particle_list.Count());
}

double ms_per_frame(int mode, int frames) {
    mode_3d = mode;
    shell::load_save_3d_mode(0);
    for (long f = 0; f < 60; ++f) {
        keep_busy(f);
        run_frame();
    }
    const std::clock_t start = std::clock();
    for (long f = 0; f < frames; ++f) {
        keep_busy(f);
        run_frame();
    }
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / frames;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    pt::EnableTestMode();
    pt::SetLimits(1L << 40, 1L << 40);
    // A temporary game folder: nothing of the real arcade is touched.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "skyraid-bench" / "Skyraid";
    std::filesystem::create_directories(dir / "data");
    std::filesystem::current_path(dir);
    platform::InitPlatform(argc, argv);

    bool tapped = false;
    pt::SetFrameHook([&](long) {
        if (!tapped) pt::TapKey(platform::kKeySpace);
        tapped = true;
    });
    start_up();
    pt::SetFrameHook(nullptr);
    pt::MoveMouseTo(320, 245);
    run_frame();
    pt::ClickMouse(platform::kMouseLeft);
    run_frame();

    const double d3 = ms_per_frame(1, frames);
    const double d2 = ms_per_frame(0, frames);
    std::printf("Skyraid busiest frame (%d frames: 50 invaders, 50 invader shots, 12 player shots, a shield re-grab,\n"
                "the UFO, 300 particles), CPU per frame:\n", frames);
    std::printf("  3D (M\\G glasses): %6.2f ms\n", d3);
    std::printf("  2D:               %6.2f ms\n", d2);
    std::filesystem::remove_all(dir.parent_path());
    return 0;
}
