// The web pages the front-end opens, set in one place: the web site's home
// page (downloads of games, backdrops and skins), the root to which a game's
// page path is appended, the backdrop and skin gallery, and the help page,
// which ships in the arcade's Config folder.
#pragma once
#include <string>

namespace frontend {

inline constexpr const char* kHomePage = "https://brindle-arcade.example/";
inline constexpr const char* kSiteRoot = "https://brindle-arcade.example";
inline constexpr const char* kGalleryPage = "https://brindle-arcade.example/skins/";
// The help page, relative to the front-end's folder.
inline constexpr const char* kHelpPagePath = "Config/help.html";

// The root, "/" and the game's page path from its info.dat, percent-encoded
// (letters, digits, "-._~/" stay as they are; a leading "/" is dropped).
std::string game_page_address(const std::string& info_url);
// A file:// address of the help page under the given folder.
std::string help_page_address(const std::string& base_folder);
// Percent-encodes every byte but letters, digits and "-._~/".
std::string percent_encode(const std::string& text);

}  // namespace frontend
