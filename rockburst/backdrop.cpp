#include "rockburst/backdrop.h"

#include <array>
#include <tuple>
#include <vector>

#include "platform/platform.h"
#include "rockburst/globals.h"

namespace rockburst {

using namespace platform;

int star_tag::create_all() {
    for (int j = 0; j < 3 * kStarsPerLayer; ++j) {
        auto star = CreateObject<star_tag>();
        star->x = RandomBetween(0, 638);
        star->y = RandomBetween(10, 420);
        star->size = 2 + 2 * (j / kStarsPerLayer);
        star_list.AddLast(star);
    }
    return 0;
}

int star_tag::update() {
    // Nearer layers are larger and stand further out of the screen.
    float scale = 0.3f, eye = -6.0f;
    if (size == 6) {
        scale = 0.5f;
        eye = 4.0f;
    } else if (size == 4) {
        scale = 0.4f;
        eye = -2.0f;
    }
    draw->sip(kLightBlend, 1.0f, 0, scale, scale);
    draw->i3d(img_star, x, y, 0, eye, 0, 2);
    SetDrawScale(1.0f, 1.0f);
    return 0;
}

namespace {

// What the scene is drawn from. Nothing else reaches its pixels: the same
// key draws the same scene.
struct SceneKey {
    int width = 0, height = 0;
    int mode = 0;
    std::array<int, 6> eyes{};  // only in 3D; with 3D off the scene is plain
    TImage bkgr, star, moon, planet;
    std::vector<std::tuple<float, float, int>> stars;
    bool operator==(const SceneKey&) const = default;
};

SceneKey scene_key() {
    SceneKey k;
    k.width = GetGraphicsWidth();
    k.height = GetGraphicsHeight();
    k.mode = mode_3d;
    if (mode_3d != 0 && draw) {
        k.eyes = {draw->leye_r, draw->leye_g, draw->leye_b, draw->reye_r, draw->reye_g, draw->reye_b};
    }
    k.bkgr = img_bkgr;
    k.star = img_star;
    k.moon = img_moon;
    k.planet = img_planet;
    k.stars.reserve(3 * star_tag::kStarsPerLayer);
    for (auto e = star_list.ObjectEnumerator(); e.HasNext();) {
        const auto s = e.NextObject();
        k.stars.emplace_back(s->x, s->y, s->size);
    }
    return k;
}

// The scene never moves: it is drawn layer by layer when first asked for
// and again only when its key changes; every other frame copies the kept
// picture of it onto the screen.
struct SceneCache {
    SceneKey key;
    TImage picture;  // unmasked, so every pixel is copied
};

SceneCache& scene_cache() {
    static SceneCache cache;
    return cache;
}

// The scene, layer by layer, over the cleared screen.
void compose_scene() {
    SetDrawColour(255, 255, 255);
    draw->sip(kLightBlend, 0.8f, 0, 1.0f, 1.0f);
    draw->i3d(img_bkgr, 0, 0, 0, -10.0f, 0, 2);

    SetDrawColour(180, 180, 230);
    for (auto e = star_list.ObjectEnumerator(); e.HasNext();) e.NextObject()->update();

    draw_moon();
    draw_planet();
}

}  // namespace

int draw_backdrop(int overlay) {
    if (mode_3d != 0) {
        SetClearColour(10, 10, 20);
    } else {
        SetClearColour(0, 0, 0);
    }
    ClearBackBuffer();

    SceneCache& cache = scene_cache();
    SceneKey key = scene_key();
    if (cache.picture && key == cache.key) {
        SetBlendMode(kSolidBlend);
        SetDrawColour(255, 255, 255);
        SetDrawTransform(0, 1.0f, 1.0f);
        DrawImageFrame(cache.picture, 0, 0, 0);
        // The drawing state as the layers leave it.
        draw->sip(kLightBlend, 1.0f, 0, 1.0f, 1.0f);
    } else {
        compose_scene();
        if (GetImageWidth(cache.picture) != key.width || GetImageHeight(cache.picture) != key.height) {
            cache.picture = CreateBlankImage(key.width, key.height, 1, 0);
        }
        GrabImageFromScreen(cache.picture, 0, 0, 0);
        cache.key = std::move(key);
    }

    if (overlay != 0) {
        SetBlendMode(kAlphaBlend);
        SetDrawAlpha(0.7f);
        SetDrawColour(0, 0, 5);
        FillRectangle(0, 0, 640, 480);
        SetDrawAlpha(1.0f);
        SetDrawColour(255, 255, 255);
    }
    SetDrawAlpha(1.0f);
    return 0;
}

int draw_moon() {
    SetDrawColour(230, 230, 230);
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    draw->i3d(img_moon, 320, 456, 0, -2.0f, 0, 1);
    SetDrawColour(255, 255, 255);
    return 0;
}

int draw_planet() {
    SetDrawColour(180, 180, 230);
    draw->sip(kLightBlend, 1.0f, 0, 1.0f, 1.0f);
    draw->i3d(img_planet, 200, 120, 0, -6.0f, 0, 1);
    SetDrawColour(255, 255, 255);
    return 0;
}

int draw_title_image() {
    if (game_state != kStateMenu || mode_3d != 0) return 0;
    SetBlendMode(kMaskBlend);
    SetDrawColour(255, 255, 255);
    DrawImageFrame(img_title, 320, 160, 0);
    return 0;
}

}  // namespace rockburst
