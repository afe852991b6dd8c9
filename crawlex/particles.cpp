#include "crawlex/particles.h"

#include "crawlex/globals.h"

namespace crawlex {

int particle_tag::explode(float x, float y, float sc, int clrid, int count) {
    // TODO(crawlex-field)
    (void)x, (void)y, (void)sc, (void)clrid, (void)count;
    return 0;
}

int particle_tag::update() {
    // TODO(crawlex-field)
    return 0;
}

int particle_tag::update_all() {
    // TODO(crawlex-field)
    return 0;
}

int particle_tag::destroy_all() {
    // TODO(crawlex-field)
    return 0;
}

int points_tag::init(int x, int y, int points) {
    // TODO(crawlex-field)
    (void)x, (void)y, (void)points;
    return 0;
}

int points_tag::update() {
    // TODO(crawlex-field)
    return 0;
}

int points_tag::update_all() {
    // TODO(crawlex-field)
    return 0;
}

int points_tag::destroy_all() {
    // TODO(crawlex-field)
    return 0;
}

}  // namespace crawlex
