/*
 * Turns sprite text files into SpriteSets. load_grid_file reads the whole file and hands its text
 * to parse_grid_text. The parser walks the text line by line, keeping a running palette, and
 * builds one Canvas per sprite block. Any malformed line ends the parse with std::runtime_error
 * carrying the file name and the line number. The at lookup reports a missing name the same way.
 */
#include "grid.h"
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assets {

const Canvas& SpriteSet::at(const std::string& name) const {
    auto it = sprites.find(name);
    if (it == sprites.end()) throw std::runtime_error(file + ": no sprite named " + name);
    return it->second;
}

SpriteSet load_grid_file(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    return parse_grid_text(ss.str(), path);
}

SpriteSet parse_grid_text(const std::string& text, const std::string& file_name) {
    SpriteSet set;
    set.file = file_name;
    std::map<char, Rgba> palette;
    // '.' maps to the all-zero transparent colour, and the colour check below refuses to redefine
    // it.
    palette['.'] = Rgba{};
    std::istringstream in(text);
    std::string line;
    int line_no = 0;
    // line_no is captured by reference, so errors name whichever line was read last, grid rows
    // included.
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(file_name + ":" + std::to_string(line_no) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++line_no;
        // Stripping a trailing '\r' lets files with CRLF line ends parse.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string word;
        // Blank lines and lines whose first word begins with '#' are skipped; any words after the
        // expected values on a line are ignored.
        if (!(words >> word) || word[0] == '#') continue;
        if (word == "colour") {
            std::string key;
            int r = -1, g = -1, b = -1;
            if (!(words >> key >> r >> g >> b) || key.size() != 1 || key == "." ||
                r < 0 || g < 0 || b < 0 || r > 255 || g > 255 || b > 255)
                fail("expected: colour <char> <r> <g> <b> with values 0-255");
            // rgb makes the entry opaque; redefining a key changes only the sprites read after it.
            palette[key[0]] = rgb(r, g, b);
        } else if (word == "sprite") {
            std::string name;
            int w = 0, h = 0;
            if (!(words >> name >> w >> h) || w <= 0 || h <= 0 || w > 4096 || h > 4096)
                fail("expected: sprite <name> <width> <height>");
            // A repeated sprite name is an error rather than a replacement.
            if (set.sprites.count(name)) fail("sprite " + name + " defined twice");
            Canvas c(w, h);
            for (int y = 0; y < h; ++y) {
                // Grid rows are read directly, so a '#' line or a blank line inside a grid counts
                // as a row and fails the width check.
                if (!std::getline(in, line)) fail("sprite " + name + " ends early");
                ++line_no;
                if (!line.empty() && line.back() == '\r') line.pop_back();
                // Leading spaces indent the grid in the file; they are not pixels.
                size_t start = line.find_first_not_of(' ');
                std::string row = start == std::string::npos ? "" : line.substr(start);
                while (!row.empty() && row.back() == ' ') row.pop_back();
                // Length is checked after trimming spaces at both ends; a space inside a row fails
                // as an unknown character, since a palette key can never be a space.
                if (static_cast<int>(row.size()) != w)
                    fail("row of sprite " + name + " is " + std::to_string(row.size()) + " wide, not " + std::to_string(w));
                for (int x = 0; x < w; ++x) {
                    auto it = palette.find(row[static_cast<size_t>(x)]);
                    if (it == palette.end()) fail(std::string("unknown palette character '") + row[static_cast<size_t>(x)] + "'");
                    c.set(x, y, it->second);
                }
            }
            set.sprites.emplace(name, std::move(c));
        } else {
            fail("unknown line: " + word);
        }
    }
    return set;
}

}  // namespace assets
