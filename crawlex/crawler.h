// The crawler: a chain of segments winding down through the mushroom field.
#pragma once

namespace crawlex {

class crawlex_tag {
public:
    int x = 0;
    int y = 0;
    int rot = 0;
    int head = 0;
    int pvdir = 0;
    int phdir = 0;
    int dst = 0;
    int ftmr = 0;
    int fctr = 0;

    // Appends a new crawler of seg_count segments to crawler_list.
    static int new_spawn();
    // One frame of one segment.
    int update();
    // Updates every segment; advances the stage when none is left.
    static int update_all();
    static int destroy_all();
};

}  // namespace crawlex
