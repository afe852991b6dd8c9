// Where the front-end's pictures, font and sounds come from: the embedded
// files, and the Config folder's sounds and optional custom pictures.
#pragma once

namespace frontend {

// Embedded files, registered at start-up under these names.
inline constexpr const char* kFontName = "fonts\\256bytes.ttf";
inline constexpr const char* kLogoName = "graphx\\bnlogo.png";
inline constexpr const char* kSkinName = "graphx\\arcade.png";
inline constexpr const char* kBackdropName = "graphx\\arcadebkdrop.png";
inline constexpr int kFontSize = 22;

// Optional pictures of the Config folder.
inline constexpr const char* kCustomSkinPath = "Config\\backskin.png";
inline constexpr const char* kCustomBackdropPath = "Config\\backdrop.png";

// Registers the embedded files (when the build made them).
void register_embedded_files();

// The console skin (mid-handled) and the backdrop (top-left handle): the
// custom picture when its setting is on and the file loads as a picture,
// else the embedded one.
void load_skin();
void load_backdrop();
// The custom picture again, when its setting is on and its file is there;
// an embedded picture in use is kept.
void reload_custom_pictures();
// The font, selected for all text.
void load_font();
// The six sounds of the Config folder; a missing or damaged file leaves
// that sound silent.
void load_sounds();

}  // namespace frontend
