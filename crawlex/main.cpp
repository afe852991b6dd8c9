// Crawlex: the crawler shooter of Brindle Arcade.
#include "crawlex/game.h"
#include "platform/app.h"

int main(int argc, char** argv) {
    platform::InitPlatform(argc, argv);
    crawlex::run();
}
