// Brindle Arcade's whole set of generated files.
#include <filesystem>
#include "art.h"
#include "lettering.h"
#include "png_write.h"
#include "programs.h"
#include "studio_mark.h"

namespace assets {

void make_frontend(const std::string& src_dir, const std::string& out_dir) {
    using namespace frontend;
    std::filesystem::create_directories(out_dir + "/graphx");
    std::filesystem::create_directories(out_dir + "/Config");
    // The marquee is lettered in the block alphabet, like the studio mark.
    const SpriteSet font = load_letters(src_dir);
    write_png(out_dir + "/graphx/arcade.png", make_console(font));
    write_png(out_dir + "/graphx/bnlogo.png", make_studio_logo(font));
    write_png(out_dir + "/graphx/arcadebkdrop.png", make_backdrop());
    write_png(out_dir + "/icon.png", make_icon());
    make_sounds(out_dir + "/Config");
}

}  // namespace assets
