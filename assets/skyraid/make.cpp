// Skyraid's whole set of generated files.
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
    std::ofstream out(path, std::ios::binary);
    out << "Skyraid\r\n"
        << "games/skyraid.html\r\n"
        << "Skyraid\r\n";
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void make_skyraid(const std::string& src_dir, const std::string& out_dir) {
    using namespace skyraid;
    std::filesystem::create_directories(out_dir + "/graphx");
    std::filesystem::create_directories(out_dir + "/data");
    const SpriteSet letters = load_grid_file(src_dir + "/letters.grid");

    const Sprites sprites = make_sprites(letters);
    write_png(out_dir + "/graphx/sk3D_sprites.png", make_sheet(sprites));
    const Canvas backdrop = make_backdrop();
    write_png(out_dir + "/graphx/skcl_bkdrop.png", backdrop);
    write_png(out_dir + "/graphx/skcl_title.png", make_title(letters, sprites));
    // The studio's logo is the arcade's one mark, the same in every game.
    write_png(out_dir + "/graphx/bnlogo.png", make_studio_logo(load_letters(src_dir)));
    write_png(out_dir + "/icon.png", make_icon(sprites));
    write_info(out_dir + "/data/info.dat");
    make_sounds(out_dir + "/data");
}

}  // namespace assets
