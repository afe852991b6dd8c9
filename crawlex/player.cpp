#include "crawlex/player.h"

#include "crawlex/globals.h"

namespace crawlex {

int player_tag::reset(int full) {
    // TODO(crawlex-ui)
    (void)full;
    return 0;
}

int player_tag::update() {
    // TODO(crawlex-ui)
    return 0;
}

int player_tag::get_inputs() {
    // TODO(crawlex-ui)
    return 0;
}

int player_tag::flush_inputs() {
    // TODO(crawlex-ui)
    return 0;
}

}  // namespace crawlex
