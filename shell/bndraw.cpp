#include "shell/bndraw.h"

#include "shell/save_report.h"
#include "shell/shell.h"

#include "platform/draw.h"
#include "platform/file.h"
#include "platform/font.h"
#include "platform/text.h"

namespace shell {

using namespace platform;

int bndraw_tag::slc(int lr, int lg, int lb, int rr, int rg, int rb) {
    leye_r = lr;
    leye_g = lg;
    leye_b = lb;
    reye_r = rr;
    reye_g = rg;
    reye_b = rb;
    return 0;
}

int bndraw_tag::sip(int blend, float alpha, float rot, float xs, float ys) {
    SetBlendMode(blend);
    SetDrawAlpha(alpha);
    SetDrawTransform(rot, xs, ys);
    txt_xs = xs;
    txt_ys = ys;
    return 0;
}

int bndraw_tag::i3d(const TImage& img, float x, float y, int frame, float eye, float rot_offset, int count) {
    // The rotation is noted as a whole number; with a rotation offset the
    // call leaves it at that whole number.
    const int base = TruncateToInt(GetDrawRotation());
    if (mode_3d != 0) {
        for (int i = 0; i < count; ++i) {
            // Light blend: the two tinted copies add up on the screen.
            SetBlendMode(kLightBlend);
            SetDrawColour(leye_r, leye_g, leye_b);
            if (rot_offset != 0) SetDrawRotation(static_cast<float>(base) + rot_offset);
            DrawImageFrame(img, x - eye, y, frame);
            SetDrawColour(reye_r, reye_g, reye_b);
            if (rot_offset != 0) SetDrawRotation(static_cast<float>(base) - rot_offset);
            DrawImageFrame(img, x + eye, y, frame);
        }
    } else {
        DrawImageFrame(img, x, y, frame);
    }
    if (rot_offset != 0) SetDrawRotation(static_cast<float>(base));
    return 0;
}

int bndraw_tag::t3d(const std::string& text, float x, float y, float eye, int centre, int count) {
    if (centre != 0) {
        // Centred by the scales last given to sip, not the current ones.
        x = x - static_cast<float>(MeasureTextWidth(text)) * txt_xs / 2;
        y = y - static_cast<float>(TImageFont::Height()) * txt_ys / 2;
    }
    if (mode_3d != 0) {
        for (int i = 0; i < count; ++i) {
            SetBlendMode(kLightBlend);
            SetDrawColour(leye_r, leye_g, leye_b);
            DrawTextAt(text, x - eye, y);
            SetDrawColour(reye_r, reye_g, reye_b);
            DrawTextAt(text, x + eye, y);
        }
    } else {
        DrawTextAt(text, x, y);
    }
    return 0;
}

namespace {

const char* const kModeFile = "Data\\anaglyph3d.dat";
// Largest eye offset taken from the file, either way: the screen's width.
constexpr int kMaxHolo = 640;
// The values in hand when the file could not be read at start-up.
int mode_at_start = 0;
int holo_at_start = 0;

// Eye colours of the 3D modes 1 to 4: left red, green, blue, right red,
// green, blue.
constexpr int kEyeColours[4][6] = {
    {140, 4, 40, 4, 100, 20},
    {4, 100, 20, 140, 4, 10},
    {4, 80, 60, 140, 4, 10},
    {4, 20, 140, 140, 4, 20},
};

}  // namespace

int load_save_3d_mode(int action) {
    if (action == 1) {
        // Only a file that opens is read; a folder of that name or a file
        // that cannot be opened leaves the values as they are.
        mode_file_unreadable = false;
        if (GetPathType(kModeFile) == PathType::File) {
            if (TStream in = OpenFileForReading(kModeFile)) {
                if (config().holo_in_mode_file) holo = in.ReadInt();
                mode_3d = in.ReadInt();
                TIO::Close(in);
                // A damaged or foreign file may hold any number; only 0 to 4
                // are modes (the menus show a label for each), and an eye
                // offset beyond the screen's width is none the menu gives
                // (it would also overflow the menu's steps).
                if (mode_3d < 0 || mode_3d > 4) mode_3d = 0;
                if (holo < -kMaxHolo || holo > kMaxHolo) holo = 0;
            } else {
                mode_file_unreadable = true;
                mode_at_start = mode_3d;
                holo_at_start = holo;
            }
        }
    } else if (action == 2) {
        // A file that was there at start-up but could not be read is kept
        // as it is; that is told when the player changed the mode (or the
        // eye offset) since.
        if (mode_file_unreadable) {
            if (mode_3d != mode_at_start || holo != holo_at_start) {
                note_failed_save(name_in_arcade(kModeFile), kKeptUnread);
            }
        } else {
            TStream out = OpenFileForWriting(kModeFile);
            if (config().holo_in_mode_file) out.WriteInt(holo);
            out.WriteInt(mode_3d);
            check_save(name_in_arcade(kModeFile), TIO::Close(out));
        }
    }
    if (mode_3d >= 1 && mode_3d <= 4 && draw) {
        const int* c = kEyeColours[mode_3d - 1];
        draw->slc(c[0], c[1], c[2], c[3], c[4], c[5]);
    }
    return 0;
}

}  // namespace shell
