// Skyraid: the invaders shooter of Brindle Arcade.
#include "platform/app.h"
#include "skyraid/game.h"

int main(int argc, char** argv) {
    platform::InitPlatform(argc, argv);
    skyraid::run();
}
