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

// The root, "/" and the game's page path from its info.dat as it is written
// there (an escape such as "%20" and a "?" query stay), with only what an
// address cannot hold escaped (see escape_unsafe_bytes); a leading "/" is
// dropped.
std::string game_page_address(const std::string& info_url);
// A file:// address of the help page under the given folder.
std::string help_page_address(const std::string& base_folder);
// Percent-encodes every byte but letters, digits and "-._~/": for a file
// name, in which "%" and "?" are plain characters.
std::string percent_encode(const std::string& text);
// Percent-encodes only the bytes no address holds as they are: spaces,
// control bytes (0 to 31 and 127) and bytes above 127; everything else,
// "%" included, stays.
std::string escape_unsafe_bytes(const std::string& address);

}  // namespace frontend
