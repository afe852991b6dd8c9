// The backdrop object: the backdrop picture at its place, tinted by the
// brightness setting, drawn first in every frame.
#include "frontend/globals.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

void star_tag::update(int /*mode*/) {
    SetDrawColour(settings.bbr, settings.bbr, settings.bbr);
    SetDrawTransform(0, 1, 1);
    DrawImageFrame(backdrop_image, x, y, 0);
    SetDrawColour(255, 255, 255);
}

void star_tag::Create() { star_list.AddLast(CreateObject<star_tag>()); }

}  // namespace frontend
