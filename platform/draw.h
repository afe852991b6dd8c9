// Drawing state and drawing onto the back buffer.
#pragma once
#include <string>
#include "platform/image.h"

namespace platform {

// The values that SetBlendMode takes and GetBlendMode returns.
enum BlendMode { kMaskBlend = 1, kSolidBlend = 2, kAlphaBlend = 3, kLightBlend = 4, kShadeBlend = 5 };

// Each setter is paired with a getter that reads back the value it set.
void SetDrawColour(int r, int g, int b);
void GetDrawColour(int& r, int& g, int& b);
void SetDrawAlpha(float alpha);
float GetDrawAlpha();
void SetBlendMode(int mode);
int GetBlendMode();
void SetDrawRotation(float degrees);
float GetDrawRotation();
void SetDrawScale(float xscale, float yscale);
void GetDrawScale(float& xscale, float& yscale);
// Takes the rotation in degrees and both scales in one call, the same values that SetDrawRotation
// and SetDrawScale take separately.
void SetDrawTransform(float degrees, float xscale, float yscale);
void SetMaskColour(int r, int g, int b);

// With the default frame 0, the image's first frame is drawn.
void DrawImageFrame(const TImage& image, float x, float y, int frame = 0);
void DrawTextAt(const std::string& text, float x, float y);
void FillRectangle(float x, float y, float width, float height);
void FillOval(float x, float y, float width, float height);
void DrawLineSegment(float x1, float y1, float x2, float y2, int last_pixel = 1);

}  // namespace platform
