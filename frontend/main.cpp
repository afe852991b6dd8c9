// Brindle Arcade: the arcade's front-end, which finds and starts the games.
#include "frontend/app.h"
#include "platform/app.h"

int main(int argc, char** argv) {
    platform::InitPlatform(argc, argv);
    frontend::run();
}
