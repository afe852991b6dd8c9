#include "crawlex/colours.h"

#include "crawlex/globals.h"

namespace crawlex {

int set_colour(int id) {
    // TODO(crawlex-ui)
    (void)id;
    return 0;
}

int pick_colours() {
    // TODO(crawlex-ui)
    return 0;
}

}  // namespace crawlex
