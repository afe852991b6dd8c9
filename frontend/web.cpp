#include "frontend/web.h"

namespace frontend {

namespace {

template <typename Plain>
std::string encode(const std::string& text, Plain plain) {
    // The high four bits pick the first digit and the low four the second, so a space (32) becomes
    // "%20".
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (plain(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

}  // namespace

std::string percent_encode(const std::string& text) {
    return encode(text, [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '_' || c == '~' || c == '/';
    });
}

std::string escape_unsafe_bytes(const std::string& address) {
    return encode(address, [](unsigned char c) { return c > ' ' && c < 127; });
}

std::string game_page_address(const std::string& info_url) {
    std::string path = info_url;
    while (!path.empty() && (path.front() == '/' || path.front() == '\\')) path.erase(path.begin());
    return std::string(kSiteRoot) + "/" + escape_unsafe_bytes(path);
}

std::string help_page_address(const std::string& base_folder) {
    std::string folder = base_folder;
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    return "file://" + percent_encode(folder + kHelpPagePath);
}

}  // namespace frontend
