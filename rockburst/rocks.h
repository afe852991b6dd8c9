// Rocks that drift, spin, wrap and split when hit, and the ship's shots.
#pragma once

namespace rockburst {

class astro_tag {
public:
    float x = 0;
    float y = 0;
    float angle = 0;
    float scale = 0;
    float speed = 0;
    int rotation = 0;

    // Appends count rocks of the given scale and speed: with flag 1 at
    // (x, y), with flag 0 just above the top edge.
    static int create_new(int flag, int count, float x, float y, float scale, float speed);
    // Every rock back to the top (y -14) on a new heading.
    static int reset_all();
    static int erase_all();
    // Moves, draws and wraps the rock, then tests it against the shots, the
    // UFO's shot, the ship and the UFO.
    int update();

    // Half the box a shot must be strictly inside to hit a rock of this scale.
    static int half_width(float scale);
    static int half_height(float scale);
    // Points for a player shot on a rock of this scale.
    static int points(float scale);

private:
    // Particles and fragments of a hit, then the rock leaves rock_list.
    void split();
};

class shot_tag {
public:
    float x = 0;
    float y = 0;
    float angle = 0;
    int distance = 0;

    // A shot whose 3x3 dot is centred on (x, y), on heading angle.
    static int create_new(float x, float y, float angle);
    static int erase_all();
    int update();

    // Updates a shot lives for.
    static constexpr int kLifetime = 111;
};

// True when (px, py) lies strictly inside the box of half-sizes hw, hh
// around (cx, cy): a point on the edge misses.
bool inside_box(float px, float py, float cx, float cy, int hw, int hh);

}  // namespace rockburst
