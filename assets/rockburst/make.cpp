// Rockburst's whole set of generated files.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include "art.h"
#include "lettering.h"
#include "png_write.h"
#include "programs.h"
#include "studio_mark.h"

namespace assets {

namespace {

// info.dat for the arcade: title, the game's page on the web site, and the
// program file name; text lines end in CR LF.
void write_info(const std::string& path) {
    // Binary mode keeps the CR LF endings exactly as written, with no newline translation.
    std::ofstream out(path, std::ios::binary);
    out << "Rockburst\r\n"
        << "games/rockburst.html\r\n"
        << "Rockburst\r\n";
    // The state is checked once after all writes, so a failed open or any failed write throws with
    // the path.
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void make_rockburst(const std::string& src_dir, const std::string& out_dir) {
    using namespace rockburst;
    // Both folders, and any missing parents, exist before the writes below need them.
    std::filesystem::create_directories(out_dir + "/graphx");
    std::filesystem::create_directories(out_dir + "/data");
    // The font is loaded once and shared by the studio logo and the title plate.
    const SpriteSet font = load_letters(src_dir);

    write_png(out_dir + "/graphx/bnlogo.png", make_studio_logo(font));
    write_png(out_dir + "/graphx/pointer_3d.png", make_pointer());
    write_png(out_dir + "/graphx/rk3d_bkgr.png", make_backdrop());
    write_png(out_dir + "/graphx/rk3d_moon.png", make_moon());
    write_png(out_dir + "/graphx/rk3d_planet.png", make_planet());
    write_png(out_dir + "/graphx/rk3d_ship.png", make_ship());
    write_png(out_dir + "/graphx/rk3d_fire.png", make_fire());
    write_png(out_dir + "/graphx/rk3d_star.png", make_star());
    write_png(out_dir + "/graphx/rk3d_frag.png", make_frag());
    write_png(out_dir + "/graphx/rk3d_ufo.png", make_ufo());
    write_png(out_dir + "/graphx/rb3d_classic.png", make_title(font));
    write_png(out_dir + "/graphx/rk3d_asteroid.png", make_rock());
    // The icon goes at the top of out_dir, not under graphx.
    write_png(out_dir + "/icon.png", make_icon());
    write_info(out_dir + "/data/info.dat");
    // make_sounds writes the effects, the UFO loop and both tracks beside info.dat.
    make_sounds(out_dir + "/data");
}

}  // namespace assets
