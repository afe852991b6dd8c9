// Image fonts rendered from TrueType files through FreeType.
#pragma once
#include <memory>
#include <string>
#include "platform/types.h"

namespace platform {

// Styles of TImageFont::Load.
enum FontStyle : int { kFontPlain = 0, kFontSmooth = 4 };

class TImageFont {
public:
    TImageFont() = default;
    explicit TImageFont(std::shared_ptr<FontData> d) : d_(std::move(d)) {}
    explicit operator bool() const { return d_ != nullptr; }
    FontData* get() const { return d_.get(); }
    // style kFontSmooth: smoothed (anti-aliased); otherwise hard edges. Null on failure.
    static TImageFont Load(const std::string& path, int size, int style);
    // Height of the current font in pixels, whatever the text; unscaled.
    static int Height();
private:
    std::shared_ptr<FontData> d_;
};

void SelectImageFont(const TImageFont& font);
// Width of the text in the current font, unscaled.
int MeasureTextWidth(const std::string& text);

}  // namespace platform
