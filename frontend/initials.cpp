#include "frontend/initials.h"

#include "frontend/globals.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

void enter_initials() {}

}  // namespace frontend
