// Colour schemes: the five tint colours and the random draw of the eight
// colour ids at every reset.
#pragma once

namespace crawlex {

// Sets the draw colour of id 1 to 5; any other id leaves the colour as it is.
int set_colour(int id);
// Draws a new scheme into p1_col .. insect_col_b.
int pick_colours();

}  // namespace crawlex
