// The particles of every hit: small spinning shards that fall away.
#pragma once

namespace skyraid {

class particle_tag {
public:
    float x = 0;
    float y = 0;
    float scale = 0;  // remaining life, 0.002 less per frame
    float xstp = 0;
    float ystp = 0;
    int rotation = 0;

    // count particles at (x, y), all with the same life.
    static int create_it(float x, float y, float life, int count);
    static int update_all();
    static int erase_all();
    int update();
};

}  // namespace skyraid
