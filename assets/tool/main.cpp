// asset_tool <program> <source folder> <output folder>
//
// Makes one program's pictures (PNG) and sounds (Ogg Vorbis) from the
// sources in the source folder: pixel-art grids, drawing code, synthesis
// parameters and note sequences. Run by the build. With ASSET_PREVIEW set to
// a file name, Crawlex's run also writes its screenshot scene there at full
// size, for looking at the sprites in play.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include "programs.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: asset_tool <sample|crawlex|frontend> <source folder> <output folder>\n");
        return 2;
    }
    const std::string program = argv[1], src = argv[2], out = argv[3];
    try {
        std::filesystem::create_directories(out);
        if (program == "sample") {
            assets::make_sample(src, out);
        } else if (program == "crawlex") {
            assets::make_crawlex(src, out);
        } else if (program == "frontend") {
            assets::make_frontend(src, out);
        } else {
            std::fprintf(stderr, "asset_tool: unknown program '%s'\n", program.c_str());
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "asset_tool: %s\n", e.what());
        return 1;
    }
    return 0;
}
