// The help page the build ships in the arcade's Config folder, as a reader
// sees it: tags gone, the few entities the page uses decoded, runs of white
// space made one space. Each program's tests check that the page's section
// for that program names its menus and its version line as the program
// shows them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/build_paths.h"

namespace brindle_test {

// The page's text from the heading with the given id up to the next
// second-level heading; empty when the page or the section is missing.
inline std::string help_section(const std::string& id) {
    std::ifstream in(std::string(build_dir()) + "/arcade/Config/help.html", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string html = ss.str();
    const size_t start = html.find("<h2 id=\"" + id + "\"");
    if (start == std::string::npos) return "";
    const size_t end = html.find("<h2", start + 1);
    const std::string part = html.substr(start, end == std::string::npos ? std::string::npos : end - start);

    std::string text;
    bool in_tag = false;
    for (size_t i = 0; i < part.size(); ++i) {
        const char c = part[i];
        if (in_tag) {
            if (c == '>') in_tag = false;
            continue;
        }
        if (c == '<') {
            in_tag = true;
            text += ' ';
            continue;
        }
        if (c == '&') {
            const size_t semi = part.find(';', i);
            const std::string entity = semi == std::string::npos ? "" : part.substr(i, semi - i + 1);
            const char* plain = entity == "&lt;" ? "<" : entity == "&gt;" ? ">" : entity == "&amp;" ? "&" : nullptr;
            if (plain) {
                text += plain;
                i = semi;
                continue;
            }
        }
        text += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    }
    std::string out;
    for (char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// A menu item as the page names it: the text before the value the item
// shows after ": ", if any.
inline std::string item_name(const std::string& shown) { return shown.substr(0, shown.find(": ")); }

// The section names every one of the items.
template <typename Items>
void expect_help_names(const std::string& section_id, const Items& items) {
    const std::string section = help_section(section_id);
    ASSERT_FALSE(section.empty()) << "no section " << section_id << " in the shipped help page";
    for (const std::string& item : items)
        EXPECT_NE(section.find(item), std::string::npos) << "the help page's " << section_id << " section misses \""
                                                         << item << "\"";
}

// The page's table of versions pairs the program's name with the version
// line exactly as the program shows it.
inline void expect_help_version(const std::string& program, const std::string& version_line) {
    const std::string versions = help_section("versions");
    ASSERT_FALSE(versions.empty()) << "no versions section in the shipped help page";
    EXPECT_NE((versions + " ").find(program + " " + version_line + " "), std::string::npos)
        << "the help page does not give " << program << "'s version line \"" << version_line << "\"";
}

}  // namespace brindle_test
