// The sample set: one sheet of four 16x16 frames, one effect and one loop.
// It shows each way of making assets and gives the tests a small, known
// target.
#include <cmath>
#include <stdexcept>
#include "grid.h"
#include "ogg_write.h"
#include "png_write.h"
#include "programs.h"
#include "synth.h"

namespace assets {

namespace {

// Frame i of the sample sheet sits at (1 + 17 i, 1), with a see-through
// 1-pixel gap around every frame.
constexpr int kCell = 16;

Canvas orb() {
    Canvas c(kCell, kCell);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(y) - 7.5f;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > 7.0f) continue;
            float light = 1.0f - std::sqrt((dx + 3) * (dx + 3) + (dy + 3) * (dy + 3)) / 12.0f;
            c.set(x, y, grey(60 + static_cast<int>(195.0f * std::max(0.0f, light))));
        }
    return c;
}

Canvas ring() {
    Canvas c(kCell, kCell);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(y) - 7.5f;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > 4.0f && d < 7.5f) c.set(x, y, grey(d < 5.5f ? 230 : 150));
        }
    return c;
}

}  // namespace

void make_sample(const std::string& src_dir, const std::string& out_dir) {
    SpriteSet grids = load_grid_file(src_dir + "/sample.grid");
    Canvas sheet(1 + 4 * (kCell + 1), kCell + 2);
    const Canvas* frames[4] = {&grids.at("gem"), &grids.at("heart"), nullptr, nullptr};
    Canvas o = orb(), r = ring();
    frames[2] = &o;
    frames[3] = &r;
    for (int i = 0; i < 4; ++i) {
        if (frames[i]->width() != kCell || frames[i]->height() != kCell)
            throw std::runtime_error(grids.file + ": frame " + std::to_string(i) + " is not 16x16");
        sheet.paste(*frames[i], 1 + (kCell + 1) * i, 1);
    }
    write_png(out_dir + "/sample_sheet.png", sheet);

    Effect blip{"blip", {}, loudness::kHit};
    Voice v;
    v.length = 0.25f;
    v.wave = Wave::Square;
    v.f0 = 330.0f;
    v.f1 = 990.0f;
    blip.voices.push_back(v);
    write_ogg(out_dir + "/blip.ogg", render_effect(blip), 1);

    Song song;
    song.name = "loop";
    song.bpm = 120.0f;
    song.steps = 32;  // two bars of sixteenths: 4 seconds
    Instrument bass;
    bass.wave = Wave::Triangle;
    bass.volume = 0.5f;
    Instrument lead;
    lead.wave = Wave::Square;
    lead.volume = 0.2f;
    lead.lowpass = 0.4f;
    lead.release = 0.3f;  // rings past the loop's end and is folded onto its start
    song.parts.push_back({bass, "C2:4 G2:4 A2:4 F2:4", false});
    song.parts.push_back({lead, "E4:2 G4:2 C5:4 - D5 C5 B4 A4:4 G4:8 C5:8", false});
    song.parts.push_back({Instrument{}, "k - h - s - h - k - h k s - h h", true});
    write_ogg(out_dir + "/loop.ogg", render_song(song), 2);
}

}  // namespace assets
