// The settings record's file, Config/settings.cfg: 18 little-endian 32-bit
// integers, the same file every game reads its display and pad settings from.
#include <algorithm>

#include "frontend/globals.h"
#include "platform/file.h"
#include "platform/text.h"

namespace frontend {

using namespace platform;

namespace {

const char* const kSettingsPath = "Config/settings.cfg";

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
// damaged or foreign file held; the calibration stays as written.
void clamp_values() {
    settings.s_val = std::clamp(settings.s_val, 0, kTopVolumeStep);
    settings.m_val = std::clamp(settings.m_val, 0, kTopVolumeStep);
    settings.d_win = std::clamp(settings.d_win, 0, 1);
    settings.b_drp = std::clamp(settings.b_drp, 0, 1);
    settings.a_skin = std::clamp(settings.a_skin, 0, 1);
    settings.g_dpth = std::clamp(settings.g_dpth, 0, 1);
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
        return;
    }
    settings_tag& s = settings;
    in.ReadInt();  // reserved
    s.b_drp = in.ReadInt();
    s.d_win = in.ReadInt();
    s.a_skin = in.ReadInt();
    s.s_val = in.ReadInt();
    s.m_val = in.ReadInt();
    s.cur_game = in.ReadInt();
    in.ReadInt();  // reserved
    s.gp_l = static_cast<float>(in.ReadInt());
    s.gp_r = static_cast<float>(in.ReadInt());
    s.gp_u = static_cast<float>(in.ReadInt());
    s.gp_d = static_cast<float>(in.ReadInt());
    s.gp1_l = static_cast<float>(in.ReadInt());
    s.gp1_r = static_cast<float>(in.ReadInt());
    s.gp1_u = static_cast<float>(in.ReadInt());
    s.gp1_d = static_cast<float>(in.ReadInt());
    s.g_dpth = in.ReadInt();
    s.bbr = in.ReadInt();
    in.Close();
    clamp_values();
}

void settings_tag::save_file() {
    if (settings_unreadable) return;
    TStream out = OpenFileForWriting(kSettingsPath);
    if (!out) return;
    const settings_tag& s = settings;
    out.WriteInt(0);
    out.WriteInt(s.b_drp);
    out.WriteInt(s.d_win);
    out.WriteInt(s.a_skin);
    out.WriteInt(s.s_val);
    out.WriteInt(s.m_val);
    out.WriteInt(s.cur_game);
    out.WriteInt(0);
    // The calibration goes through the file as whole numbers, truncated.
    for (float v : {s.gp_l, s.gp_r, s.gp_u, s.gp_d, s.gp1_l, s.gp1_r, s.gp1_u, s.gp1_d}) out.WriteInt(TruncateToInt(v));
    out.WriteInt(s.g_dpth);
    out.WriteInt(s.bbr);
    out.Close();
}

}  // namespace frontend
