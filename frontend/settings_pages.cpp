#include "frontend/settings_pages.h"

#include "frontend/globals.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

void settings_screen() {}

}  // namespace frontend
