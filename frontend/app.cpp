#include "frontend/app.h"

#include "frontend/button_bar.h"
#include "frontend/confirm.h"
#include "frontend/directory.h"
#include "frontend/globals.h"
#include "frontend/initials.h"
#include "frontend/main_menu.h"
#include "frontend/media.h"
#include "frontend/presentation.h"
#include "frontend/settings_pages.h"
#include "frontend/window.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

namespace {

// The arcade's version: in the window's title and on the status line.
constexpr const char* kVersion = "v1.19";

void build_tables() {
    vol_table.clear();
    for (int i = 0; i < kVolumeSteps; ++i) vol_table.push_back(static_cast<float>(i) / 10.0f);
    button_labels = {"Play", "Games", "Info", "Delete", "Menu"};
    vol_labels = {"Off", "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "100%"};
    menu_labels = {"Return To Arcade",           "Update Game Directory",   "Get BackDrops and Skins",
                   "Get Help And Version Info",  "Customize Display Settings", "Sound/Game Pad Settings",
                   "Save Settings And Quit"};
    letters.clear();
    for (char c = 'A'; c <= 'Z'; ++c) letters.emplace_back(1, c);
    version_line = std::string(kVersion) + " - Brindle Arcade - Games, Music and Art Made In-House";
}

// The console over the screen, then the button bar.
void draw_skin() { DrawImageFrame(skin_image, 320, 240, 0); }

void draw_console() {
    draw_skin();
    draw_console_buttons(0);
}

void draw_screen() {
    switch (game_state) {
        case kStateGameSelect:
            // Nothing pressed on another screen, or during a game, acts here.
            if (shown_state != kStateGameSelect) drop_pending_presses();
            draw_game_select();
            draw_skin();
            draw_console_buttons(game_count > 0 ? 1 : 0);
            break;
        case kStateMainMenu:
            draw_main_menu();
            draw_console();
            break;
        case kStateDeleteConfirm: delete_confirm(draw_console); break;
        case kStateUpdateConfirm: update_confirm(draw_console); break;
        case kStateSettings:
            settings_screen();
            draw_console();
            break;
        case kStateInitials:
            enter_initials();
            draw_console();
            break;
        case kStateResetConfirm: reset_confirm(draw_console); break;
        default: draw_console(); break;
    }
}

// What the exit keeps, also when the loop ended while a game ran (in the
// game's folder): the settings, in the arcade's own Config folder. A save
// that fails is told, in a box too where the player is there; 0 then.
int save_settings_at_exit() {
    SetCurrentFolder(start_dir);
    return settings_tag::save_file(true);
}

}  // namespace

void check_config_folder() {
    if (GetPathType("Config") != PathType::Folder) {
        TSystemDriver::Notify("Can't Run - Important files are missing!", 0);
        EndProgram();
    }
}

void start_up() {
    reset_globals();
    register_embedded_files();
    SetAppTitle(std::string("Brindle Arcade - ") + kVersion);
    check_config_folder();
    start_dir = GetCurrentFolder();

    // Without a window to show, the arcade ends at once (the platform has
    // said why), before it writes anything: the settings, which ask nothing
    // of the window, are read, or made with their defaults, once it is open.
    if (OpenDisplay(640, 480, 0, 60, 2) == 0) EndProgram(kExitNoDisplay);
    place_window();
    if (settings_tag::file_exists() == 1) {
        settings_tag::load_file();
    } else {
        settings_tag::create_file();
    }
    SetMaskColour(0, 0, 0);
    SetDefaultImageFlags(kMasked | kGrabbable);

    build_tables();
    star_list = {};
    star_tag::Create();
    game_list = {};
    folder_list = {};

    load_backdrop();
    load_skin();
    load_font();

    music_channel = TAudioDriver::AllocChannel();
    load_sounds();
    CountGamePads();

    settings.snd_vol = vol_table[static_cast<std::size_t>(settings.s_val)];
    settings.mus_vol = vol_table[static_cast<std::size_t>(settings.m_val)];

    wait_pad_release();
    menu_x = PointerX();
    menu_y = PointerY();
    show_logo();
    // Past the splash (a close there ends the arcade without saving), a
    // window system that goes away leaves the settings saved as a close would.
    SetSaveOnLostDisplay(save_settings_at_exit);
    play_music();
    zoom_console(1);

    load_games();
    game_state = kStateGameSelect;
    SetClearColour(2, 5, 10);
}

void run_frame() {
    close_requested = CloseRequested();
    // What was pressed while the question was up was meant for it.
    if (KeyPressCount(kKeyEscape) != 0 && ask("Exit Brindle Arcade?") == 1) quit_flag = 1;

    if (game_running == 1) {
        shown_state = kNoScreen;
        ClearBackBuffer();
        watch_game();
        if (game_running == 1) PresentFrame(kPresentPaced);
    } else {
        ClearBackBuffer();
        status_index = 0;
        draw_backdrop(1);
        const int state = game_state;
        draw_screen();
        shown_state = state;
        draw_status_line(status_index);
        PresentFrame(kPresentVSync);
    }

    pad_pointer();
    pause_when_suspended(1);
}

void shut_down() {
    stop_music();
    zoom_console(0);
    game_tag::remove_all();
    EndProgram(save_settings_at_exit() ? 0 : kExitSaveFailed);
}

void run() {
    start_up();
    do {
        run_frame();
    } while (quit_flag == 0 && close_requested == 0);
    shut_down();
}

}  // namespace frontend
