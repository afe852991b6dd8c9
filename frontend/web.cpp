#include "frontend/web.h"

namespace frontend {

std::string percent_encode(const std::string& text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string game_page_address(const std::string& info_url) {
    std::string path = info_url;
    while (!path.empty() && (path.front() == '/' || path.front() == '\\')) path.erase(path.begin());
    return std::string(kSiteRoot) + "/" + percent_encode(path);
}

std::string help_page_address(const std::string& base_folder) {
    std::string folder = base_folder;
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    return "file://" + percent_encode(folder + kHelpPagePath);
}

}  // namespace frontend
