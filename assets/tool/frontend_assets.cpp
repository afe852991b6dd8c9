// Brindle Arcade's whole set of generated files.
#include <filesystem>
#include "frontend_art.h"
#include "png_write.h"
#include "programs.h"

namespace assets {

void make_frontend(const std::string& src_dir, const std::string& out_dir) {
    using namespace frontend;
    std::filesystem::create_directories(out_dir + "/graphx");
    std::filesystem::create_directories(out_dir + "/Config");
    // The marquee is lettered in Crawlex's 5x7 alphabet, the studio mark's too.
    const SpriteSet font = load_grid_file(src_dir + "/../crawlex/font.grid");
    write_png(out_dir + "/graphx/arcade.png", make_console(font));
    write_png(out_dir + "/graphx/arcadebkdrop.png", make_backdrop());
    write_png(out_dir + "/icon.png", make_icon());
    make_sounds(out_dir + "/Config");
}

}  // namespace assets
