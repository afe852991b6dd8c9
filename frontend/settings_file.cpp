// The settings record's file, Config/settings.cfg: 18 little-endian 32-bit
// integers, the same file every game reads its display and pad settings from.
#include <algorithm>

#include <array>

#include "frontend/game_records.h"
#include "frontend/globals.h"
#include "platform/file.h"
#include "platform/text.h"
#include "shell/save_report.h"

namespace frontend {

using namespace platform;

namespace {

const char* const kSettingsPath = "Config/settings.cfg";
constexpr int kFields = 18;

// The file's integers for the record as it stands.
std::array<int, kFields> record() {
    const settings_tag& s = settings;
    std::array<int, kFields> f{};
    int n = 0;
    f[n++] = 0;
    f[n++] = s.b_drp;
    f[n++] = s.d_win;
    f[n++] = s.a_skin;
    f[n++] = s.s_val;
    f[n++] = s.m_val;
    f[n++] = s.cur_game;
    f[n++] = 0;
    // The calibration goes through the file as whole numbers, truncated.
    for (float v : {s.gp_l, s.gp_r, s.gp_u, s.gp_d, s.gp1_l, s.gp1_r, s.gp1_u, s.gp1_d}) f[n++] = TruncateToInt(v);
    f[n++] = s.g_dpth;
    f[n++] = s.bbr;
    return f;
}

// The record as it stood when the file could not be read at start-up.
std::array<int, kFields> record_at_start{};

// The values of a new file; the pad calibration keeps the record's start
// values.
void set_defaults() {
    settings.bbr = 255;
    settings.d_win = 1;
    settings.b_drp = 0;
    settings.a_skin = 0;
    settings.g_dpth = 1;
    settings.s_val = kTopVolumeStep;
    settings.m_val = kTopVolumeStep;
    settings.cur_game = 0;
}

// Values that index a table or give a colour are kept in range, whatever a
// damaged or foreign file held; the calibration stays as written. The two
// display codes keep the meaning the games give them: any `d_win` but 0 is
// a window, any `g_dpth` but 1 is 16 bits.
void clamp_values() {
    settings.s_val = std::clamp(settings.s_val, 0, kTopVolumeStep);
    settings.m_val = std::clamp(settings.m_val, 0, kTopVolumeStep);
    settings.d_win = settings.d_win != 0 ? 1 : 0;
    settings.b_drp = std::clamp(settings.b_drp, 0, 1);
    settings.a_skin = std::clamp(settings.a_skin, 0, 1);
    settings.g_dpth = settings.g_dpth == 1 ? 1 : 0;
    settings.bbr = std::clamp(settings.bbr, 0, 255);
    settings.cur_game = std::max(settings.cur_game, 0);
}

}  // namespace

int settings_tag::file_exists() { return GetPathType(kSettingsPath) != PathType::None ? 1 : 0; }

void settings_tag::create_file() {
    settings_unreadable = false;
    set_defaults();
    save_file();
}

void settings_tag::load_file() {
    TStream in = OpenFileForReading(kSettingsPath);
    settings_unreadable = false;
    if (!in) {
        // A folder of that name, or a file we may not read: the defaults
        // stand in memory, and nothing on disk is touched, now or at exit
        // (the file may hold the player's settings when it reads again).
        settings_unreadable = GetPathType(kSettingsPath) == PathType::File;
        set_defaults();
        record_at_start = record();
        return;
    }
    // A file cut short keeps the defaults for the values it does not hold,
    // as the games do (the calibration those the record starts with): a
    // calibration read as 0 would take a centred stick for a held direction.
    set_defaults();
    int f[kFields] = {};
    int n = 0;
    while (n < kFields && in.Eof() == 0) f[n++] = in.ReadInt();
    settings_tag& s = settings;
    // Integers 1 and 8 are reserved.
    int* const ints[8] = {nullptr, &s.b_drp, &s.d_win, &s.a_skin, &s.s_val, &s.m_val, &s.cur_game, nullptr};
    for (int i = 0; i < n && i < 8; ++i)
        if (ints[i]) *ints[i] = f[i];
    float* const calibration[] = {&s.gp_l, &s.gp_r, &s.gp_u, &s.gp_d, &s.gp1_l, &s.gp1_r, &s.gp1_u, &s.gp1_d};
    for (int i = 8; i < n && i < 16; ++i) *calibration[i - 8] = static_cast<float>(f[i]);
    if (n > 16) s.g_dpth = f[16];
    if (n > 17) s.bbr = f[17];
    in.Close();
    clamp_values();
}

int settings_tag::save_file(bool box) {
    const std::string name = arcade_file_name(kSettingsPath);
    if (settings_unreadable) {
        // Kept as it is; told once the player changed a setting since.
        if (record() == record_at_start) return 1;
        shell::note_failed_save(name, shell::kKeptUnread, box);
    } else {
        TStream out = OpenFileForWriting(kSettingsPath);
        for (int v : record()) out.WriteInt(v);
        if (shell::check_save(name, out.Close(), box)) return 1;
    }
    shell::tell_failed_saves();
    return 0;
}

}  // namespace frontend
