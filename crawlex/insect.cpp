#include "crawlex/insect.h"

#include "crawlex/globals.h"

namespace crawlex {

int insect_tag::init() {
    // TODO(crawlex-field)
    return 0;
}

int insect_tag::reset_all() {
    // TODO(crawlex-field)
    return 0;
}

int insect_tag::update_all() {
    // TODO(crawlex-field)
    return 0;
}

}  // namespace crawlex
