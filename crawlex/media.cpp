#include "crawlex/media.h"

#include "crawlex/globals.h"

namespace crawlex {

int load_media() {
    // TODO(crawlex-ui)
    return 0;
}

int draw_playfield() {
    // TODO(crawlex-ui)
    return 0;
}

int draw_hud() {
    // TODO(crawlex-ui)
    return 0;
}

}  // namespace crawlex
