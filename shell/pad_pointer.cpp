// The first game pad moves the mouse pointer, one step per frame for each
// direction held (the axis reading equals the calibration value).
#include "platform/platform.h"
#include "shell/shell.h"

namespace shell {

using namespace platform;

int pad_pointer() {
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
