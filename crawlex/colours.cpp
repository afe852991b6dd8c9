/*
 * Picks a random colour scheme and sets the draw colour from a colour id. pick_colours fills four
 * pairs of ids, each pair with two different ids. set_colour later turns those ids into tints from
 * the sheet's table.
 */
#include "crawlex/colours.h"

#include "crawlex/globals.h"
#include "crawlex/sheet.h"
#include "platform/draw.h"
#include "platform/text.h"

namespace crawlex {

using namespace platform;

namespace {

int random_colour_id() { return TruncateToInt(RandomBetween(5.0f, 0.0f) + 1.0f); }

// Both ids are drawn anew in every attempt until they differ.
void pick_pair(int& first, int& second) {
    do {
        first = random_colour_id();
        second = random_colour_id();
    } while (first == second);
}

}  // namespace

int set_colour(int id) {
    if (id >= 1 && id <= sheet::kTintCount) {
        // Ids count from 1, so id 1 reads the table's first tint.
        const sheet::Tint& c = sheet::kTints[id - 1];
        SetDrawColour(c.r, c.g, c.b);
    }
    return 0;
}

int pick_colours() {
    pick_pair(p1_col, p2_col);
    pick_pair(mush_col_a, mush_col_b);
    pick_pair(crawl_col_a, crawl_col_b);
    pick_pair(insect_col_a, insect_col_b);
    return 0;
}

}  // namespace crawlex
