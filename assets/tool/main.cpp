// asset_tool <program> <source folder> <output folder>
//
// Makes one program's pictures (PNG) and sounds (Ogg Vorbis) from the
// sources in the source folder: pixel-art grids, drawing code, synthesis
// parameters and note sequences. Run by the build.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include "programs.h"

int main(int argc, char** argv) {
    std::string names;
    for (const assets::Program& p : assets::kPrograms) names += (names.empty() ? "" : "|") + std::string(p.name);
    if (argc != 4) {
        std::fprintf(stderr, "usage: asset_tool <%s> <source folder> <output folder>\n", names.c_str());
        return 2;
    }
    const std::string program = argv[1], src = argv[2], out = argv[3];
    for (const assets::Program& p : assets::kPrograms) {
        if (program != p.name) continue;
        try {
            std::filesystem::create_directories(out);
            p.make(src, out);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "asset_tool: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "asset_tool: unknown program '%s' (known: %s)\n", program.c_str(), names.c_str());
    return 2;
}
