// The backdrop is drawn layer by layer only when its scene changes and kept
// for the frames after: every frame must still show exactly the scene the
// layers draw for the state of that frame, and leave the drawing state as
// they leave it.
#include <functional>
#include <vector>

#include "harness.h"
#include "rockburst/media.h"

using namespace rockburst;
namespace pt = platform::testing;

namespace {

std::vector<unsigned> screen() {
    std::vector<unsigned> px;
    px.reserve(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) px.push_back(pt::ReadPixel(x, y));
    return px;
}

// What the drawing leaves in force for whoever draws next.
struct DrawingState {
    int blend, r, g, b;
    float alpha, rotation, xs, ys, txt_xs, txt_ys;
    bool operator==(const DrawingState&) const = default;
};

DrawingState drawing_state() {
    DrawingState s{};
    s.blend = platform::GetBlendMode();
    platform::GetDrawColour(s.r, s.g, s.b);
    s.alpha = platform::GetDrawAlpha();
    s.rotation = platform::GetDrawRotation();
    platform::GetDrawScale(s.xs, s.ys);
    s.txt_xs = draw->txt_xs;
    s.txt_ys = draw->txt_ys;
    return s;
}

// The scene drawn from scratch by the backdrop's steps: the clear colour of
// the mode, the background as two eye pairs at 80 %, the stars, the moon, the
// planet and, when asked, the dark veil.
void draw_layers(int overlay) {
    using namespace platform;
    if (mode_3d != 0) {
        SetClearColour(10, 10, 20);
    } else {
        SetClearColour(0, 0, 0);
    }
    ClearBackBuffer();
    SetDrawColour(255, 255, 255);
    draw->sip(kLightBlend, 0.8f, 0, 1.0f, 1.0f);
    draw->i3d(img_bkgr, 0, 0, 0, -10.0f, 0, 2);
    SetDrawColour(180, 180, 230);
    for (auto e = star_list.ObjectEnumerator(); e.HasNext();) e.NextObject()->update();
    draw_moon();
    draw_planet();
    if (overlay != 0) {
        SetBlendMode(kAlphaBlend);
        SetDrawAlpha(0.7f);
        SetDrawColour(0, 0, 5);
        FillRectangle(0, 0, 640, 480);
        SetDrawAlpha(1.0f);
        SetDrawColour(255, 255, 255);
    }
    SetDrawAlpha(1.0f);
}

// Something the drawing before the backdrop may leave behind.
void scribble() {
    using namespace platform;
    SetBlendMode(kShadeBlend);
    SetDrawColour(10, 200, 30);
    SetDrawAlpha(0.3f);
    SetDrawTransform(33, 2.0f, 0.5f);
    FillRectangle(100, 100, 200, 100);
}

class BackdropTest : public RockburstTest {};

TEST_F(BackdropTest, EveryFrameShowsTheSceneOfItsStateAfterEachChange) {
    struct Step {
        const char* what;
        std::function<void()> change;
        int overlay;
    };
    auto mode = [](int m) {
        return [m] {
            mode_3d = m;
            load_save_3d_mode(0);
        };
    };
    const Step steps[] = {
        {"2D", mode(0), 0},
        {"2D under the veil", [] {}, 1},
        {"2D unveiled again", [] {}, 0},
        {"M\\G", mode(1), 0},
        {"R\\G", mode(2), 0},
        {"R\\G under the veil", [] {}, 1},
        {"R\\C: another left eye", mode(3), 0},
        {"R\\B", mode(4), 0},
        {"eye colours changed in the same mode", [] { draw->slc(200, 5, 5, 5, 80, 5); }, 0},
        {"a star moved",
         [] {
             auto e = star_list.ObjectEnumerator();
             e.NextObject()->x += 40;
         },
         0},
        {"another planet picture", [] { img_planet = img_ufo; }, 0},
        {"back to 2D", mode(0), 0},
        {"a star moved in 2D",
         [] {
             auto e = star_list.ObjectEnumerator();
             auto s = e.NextObject();
             s->y += 30;
         },
         0},
    };
    std::vector<unsigned> before;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        draw_layers(step.overlay);
        const std::vector<unsigned> want = screen();
        const DrawingState want_state = drawing_state();
        ASSERT_NE(want, before) << "the change shows on the screen";
        before = want;
        // The first frame after the change, and the ones after it.
        for (int frame = 0; frame < 3; ++frame) {
            scribble();
            draw_backdrop(step.overlay);
            EXPECT_TRUE(drawing_state() == want_state) << "frame " << frame;
            EXPECT_TRUE(screen() == want) << "frame " << frame;
        }
    }
}

}  // namespace
