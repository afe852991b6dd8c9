#include "crawlex/crawler.h"

#include "crawlex/globals.h"

namespace crawlex {

int crawlex_tag::new_spawn() {
    // TODO(crawlex-field)
    return 0;
}

int crawlex_tag::update() {
    // TODO(crawlex-field)
    return 0;
}

int crawlex_tag::update_all() {
    // TODO(crawlex-field)
    return 0;
}

int crawlex_tag::destroy_all() {
    // TODO(crawlex-field)
    return 0;
}

}  // namespace crawlex
