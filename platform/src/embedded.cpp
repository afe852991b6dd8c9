// The registry of files compiled into the program.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "platform/file.h"

namespace platform {
namespace {

// Names match without regard to case or slash direction.
std::string Key(const std::string& name) {
    std::string k = name;
    for (char& c : k) {
        c = (c == '\\') ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return k;
}

struct Entry {
    const unsigned char* data;
    std::size_t size;
};

std::map<std::string, Entry>& Registry() {
    static std::map<std::string, Entry> registry;
    return registry;
}

}  // namespace

void RegisterEmbeddedFile(const std::string& name, const void* data, std::size_t size) {
    Registry()[Key(name)] = Entry{static_cast<const unsigned char*>(data), size};
}

bool FindEmbeddedFile(const std::string& name, const unsigned char*& data, std::size_t& size) {
    auto it = Registry().find(Key(name));
    if (it == Registry().end()) return false;
    data = it->second.data;
    size = it->second.size;
    return true;
}

}  // namespace platform
