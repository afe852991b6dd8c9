// Cutting a picture sheet into frames: the sheet is drawn on the back
// buffer and its frames are grabbed from there.
#pragma once

#include "platform/image.h"

namespace shell {

// Clears the back buffer and draws frame 0 of `sheet` plainly (white, fully
// opaque, masked, unturned and unscaled) with its handle at (0, 0), for the
// caller to grab its frames; the next frame clears what is left. Leaves that
// colour, alpha, blend mode and transform set.
void lay_out_sheet(const platform::TImage& sheet);

}  // namespace shell
