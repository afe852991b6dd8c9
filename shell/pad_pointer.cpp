// The first game pad moves the mouse pointer, one step per frame for each
// direction held (the axis reading equals the calibration value), while it
// is connected.
#include "platform/platform.h"
#include "shell/shell.h"

namespace shell {

using namespace platform;

bool pad_connected(int pad) { return pad >= 0 && CountGamePads() > pad; }

int pad_pointer() {
    if (!pad_connected(0)) return 0;
    const int step = config().pointer_step;
    menu_x = PointerX();
    menu_y = PointerY();
    if (PadAxisX(0) == gp_l) {
        menu_x -= step;
        TSystemDriver::MoveMouse(menu_x, menu_y);
    }
    if (PadAxisX(0) == gp_r) {
        menu_x += step;
        TSystemDriver::MoveMouse(menu_x, menu_y);
    }
    if (PadAxisY(0) == gp_u) {
        menu_y -= step;
        TSystemDriver::MoveMouse(menu_x, menu_y);
    }
    if (PadAxisY(0) == gp_d) {
        menu_y += step;
        TSystemDriver::MoveMouse(menu_x, menu_y);
    }
    return 0;
}

}  // namespace shell
