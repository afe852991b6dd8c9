// Rockburst: the rock shooter of Brindle Arcade.
#include "platform/app.h"
#include "rockburst/game.h"

int main(int argc, char** argv) {
    platform::InitPlatform(argc, argv);
    rockburst::run();
}
