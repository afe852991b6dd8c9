// The backdrop behind the console's screen, tinted evenly by the brightness
// setting: full brightness shows the picture as it is, lower settings darken
// every channel in proportion, and the console skin over it stays as it is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "frontend/globals.h"
#include "harness.h"

using namespace frontend;
namespace pt = platform::testing;

namespace {

// Where the backdrop shows through the console's screen: the sun and the
// grid below the notice texts; and a piece of the skin's marquee.
struct Area {
    int left, top, right, bottom;
};
constexpr Area kBackdrop{30, 262, 610, 380};
constexpr Area kSkin{20, 10, 620, 95};

std::vector<unsigned> grab(const Area& a) {
    std::vector<unsigned> px;
    for (int y = a.top; y <= a.bottom; ++y)
        for (int x = a.left; x <= a.right; ++x) px.push_back(pt::ReadPixel(x, y));
    return px;
}

struct Frame {
    std::vector<unsigned> backdrop, skin;
};

// The game select's frame with the saved brightness `bbr`.
Frame frame_at(int bbr) {
    FrontendHarness h;
    auto fields = FrontendHarness::default_fields();
    fields[17] = bbr;
    h.write_settings(fields);
    h.start_quick();
    h.frames(2);
    EXPECT_EQ(settings.bbr, bbr);
    EXPECT_EQ(game_state, kStateGameSelect);
    return {grab(kBackdrop), grab(kSkin)};
}

int channel(unsigned p, int shift) { return static_cast<int>(p >> shift & 0xff); }

}  // namespace

TEST(Backdrop, DrawnAtTheChosenBrightness) {
    const Frame full = frame_at(255);
    long lit = 0;
    for (unsigned p : full.backdrop) lit += channel(p, 16) + channel(p, 8) + channel(p, 0) > 90;
    ASSERT_GT(lit, 5000) << "the backdrop shows through the console's screen";

    for (int bbr : {135, 55}) {
        SCOPED_TRACE(bbr);
        const Frame dim = frame_at(bbr);
        ASSERT_EQ(dim.backdrop.size(), full.backdrop.size());
        int off = 0;
        for (std::size_t i = 0; i < full.backdrop.size(); ++i)
            for (int shift : {16, 8, 0}) {
                const int want = channel(full.backdrop[i], shift) * bbr / 255;
                if (std::abs(channel(dim.backdrop[i], shift) - want) > 1) ++off;
            }
        EXPECT_EQ(off, 0) << "every channel darkened by " << bbr << "/255";
        EXPECT_EQ(dim.skin, full.skin) << "the skin is not tinted";
    }
}
