// The frame the settings pages share: rows 30 pixels apart from 40 pixels
// below the heading, picked by the pointer's height, highlighted inside the
// page's hover box, clicked with the left button or the first pad's button 0.
#pragma once
#include <string>
#include <vector>

namespace frontend {

struct PageRows {
    int top = 0;          // y of row 0
    int row = 0;          // the pointer's row (may match no row)
    int box_left = 0;     // the hover box, both edges included
    int box_width = 0;
};

// The rows of the page whose heading stands at panel_y.
PageRows page_rows();
// Draws row i, red when the pointer is on it inside the hover box, else yellow.
void draw_page_row(const PageRows& rows, int i, const std::string& text);
// A click this frame (left button, or else pad 0's button 0); the mouse
// states are cleared when there was one.
bool page_clicked();
// An item at (320, y) centred, hot over its own width from y to y + 30:
// red and clickable while the pointer is on it, else yellow. True on a click.
bool page_item(const std::string& text, int y);
// A label of a table, or "" for an index outside it.
const std::string& label_at(const std::vector<std::string>& table, int index);
// Opens a settings page.
void show_page(int page, int y, const std::string& title);

}  // namespace frontend
