// Crawlex's whole set of generated files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include "art.h"
#include "png_write.h"
#include "programs.h"

namespace assets {

namespace {

// info.dat for the arcade: title, the game's page on the web site, and the
// program file name; text lines end in CR LF.
void write_info(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "Crawlex\r\n"
        << "games/crawlex.html\r\n"
        << "Crawlex\r\n";
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void make_crawlex(const std::string& src_dir, const std::string& out_dir) {
    using namespace crawlex;
    std::filesystem::create_directories(out_dir + "/graphx");
    std::filesystem::create_directories(out_dir + "/data");
    SpriteSet tiles = load_grid_file(src_dir + "/tiles.grid");
    SpriteSet insects = load_grid_file(src_dir + "/insects.grid");
    SpriteSet font = load_letters(src_dir);
    SpriteSet pointer = load_grid_file(src_dir + "/pointer.grid");

    Sprites sprites = make_sprites(tiles, insects, font);
    write_png(out_dir + "/graphx/crawlex_01.png", make_sheet(sprites));
    Canvas backdrop = make_backdrop();
    write_png(out_dir + "/graphx/crawlex_bg.png", backdrop);
    write_png(out_dir + "/graphx/pointer.png", pointer.at("pointer"));
    write_png(out_dir + "/graphx/bnlogo.png", make_studio_logo(font));
    write_png(out_dir + "/icon.png", make_icon(sprites));
    write_info(out_dir + "/data/info.dat");
    make_sounds(out_dir + "/data");
}

}  // namespace assets
