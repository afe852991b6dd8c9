// The four insects: spider, scorpion, flea and mosquito.
#pragma once

namespace crawlex {

class insect_tag {
public:
    float x = 0;
    float y = 0;
    int state = 0;
    int typ = 0;
    float rot = 0;
    float xstp = 0;
    float ystp = 0;
    int ftmr = 0;
    int fctr = 0;
    int tmr = 0;
    int dist = 0;

    // Creates the four insects into insects.
    static int init();
    // Sends every insect off the field with a fresh first wait.
    static int reset_all();
    // One frame of all four insects.
    static int update_all();
};

}  // namespace crawlex
