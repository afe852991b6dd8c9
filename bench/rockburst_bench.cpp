// Rockburst's busiest frame, timed as CPU per frame through the game's own
// drawing: a full wave of ten large rocks split all the way into sixty small
// ones with every fragment of the splits, eleven shots, the UFO and its shot,
// the ship thrusting, the score line, once in a 3D mode and once in 2D.
//
//   rockburst_bench [frames]
//
// Runs headless (the platform's test mode: no window, no waiting). The scene
// is built anew every kRebuild frames, outside the timing, so fragments that
// fade and rocks that are shot never thin it out.
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "platform/testing.h"
#include "rockburst/backdrop.h"
#include "rockburst/game.h"
#include "rockburst/globals.h"
#include "rockburst/media.h"
#include "rockburst/particles.h"
#include "rockburst/player.h"
#include "rockburst/rocks.h"
#include "rockburst/ufo.h"
#include "rockburst_scene.h"

using namespace rockburst;

namespace {

constexpr int kRebuild = 40;

double cpu_now() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The busiest scene, with the ship in play at the centre.
void build_scene() {
    clear_all_objects();
    add_busy_scene();
    player->x = 320, player->y = 220;
    player->lives = 3;
    game_state = kStatePlay;
}

// One frame of play as the main loop draws it.
void play_frame() {
    draw_backdrop(0);
    update_game();
    draw_hud();
    draw_scan_lines(5);
    draw_title_image();
    present_frame();
}

double time_frames(int frames, int mode, int& rocks, int& particles) {
    mode_3d = mode;
    load_save_3d_mode(0);
    double total = 0;
    rocks = particles = 0;
    for (int f = 0; f < frames; ++f) {
        if (f % kRebuild == 0) build_scene();
        rocks = std::max(rocks, rock_list.Count());
        particles = std::max(particles, particle_list.Count());
        const double start = cpu_now();
        play_frame();
        total += cpu_now() - start;
    }
    return total * 1000.0 / frames;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
    platform::testing::EnableTestMode();
    platform::testing::SetLimits(100000000, 1000000000);
    // A scratch game folder: the game reads and writes nothing of the arcade's.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "rockburst-bench";
    std::filesystem::create_directories(dir / "Rockburst" / "data");
    std::filesystem::current_path(dir / "Rockburst");
    platform::InitPlatform(argc, argv);

    // Start-up with the logo splash cut short.
    bool tapped = false;
    platform::testing::SetFrameHook([&](long) {
        if (!tapped) platform::testing::TapKey(platform::kKeySpace);
        tapped = true;
    });
    start_up();
    platform::testing::SetFrameHook(nullptr);
    player_tag::reset(1);
    // Thrust held, so the flame is drawn too.
    platform::testing::PressKey(platform::kKeyUp);

    int rocks = 0, particles = 0;
    time_frames(kRebuild, 2, rocks, particles);  // warm-up
    const double in_3d = time_frames(frames, 2, rocks, particles);
    const double in_2d = time_frames(frames, 0, rocks, particles);
    std::printf("Rockburst busiest frame (%d rocks, up to %d fragments, 11 shots, UFO and its shot), CPU per frame:\n",
                rocks, particles);
    std::printf("  3D (R\\G): %.2f ms\n", in_3d);
    std::printf("  2D:       %.2f ms\n", in_2d);
    std::printf("  budget at 60 Hz: 16.67 ms\n");
    std::error_code ec;
    std::filesystem::current_path(dir.parent_path(), ec);
    std::filesystem::remove_all(dir, ec);
    return 0;
}
