#include "crawlex/mushroom.h"

#include "crawlex/globals.h"

namespace crawlex {

int mushroom_tag::init() {
    // TODO(crawlex-field)
    return 0;
}

int mushroom_tag::new_patch() {
    // TODO(crawlex-field)
    return 0;
}

int mushroom_tag::update() {
    // TODO(crawlex-field)
    return 0;
}

int mushroom_tag::update_all() {
    // TODO(crawlex-field)
    return 0;
}

}  // namespace crawlex
