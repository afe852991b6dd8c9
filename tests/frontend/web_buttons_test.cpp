// The console's "Info" and "Games" buttons: a click opens the centred game's
// own page (or the site's home page) in the browser and zooms the console
// out; "Info" with no game at the centre opens nothing.
#include <gtest/gtest.h>

#include "frontend/globals.h"
#include "frontend/web.h"
#include "game_folders.h"
#include "harness.h"
#include "platform/platform.h"

using namespace frontend;
namespace pt = platform::testing;

namespace {

// Button centres on the bar (five buttons 71 pixels wide from x 268).
constexpr int kGamesX = 268 + 71 * 1 + 35;
constexpr int kInfoX = 268 + 71 * 2 + 35;
constexpr int kBarY = 440;

void click_at(FrontendHarness& h, int x, int y) {
    pt::MoveMouseTo(x, y);
    h.frame();
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
}

}  // namespace

TEST(WebButtons, InfoOpensThePageOfTheGameAtTheCentre) {
    FrontendHarness h;
    h.copy_sounds();
    game_folders::add_game(h, "Crawlex", "Crawlex");
    game_folders::add_game(h, "Rock Burst", "Rockburst");
    // A page path written already escaped, with a query.
    h.write_bytes("Rock Burst/data/info.dat", "Rockburst\r\ngames/Rock%20Burst.html?lang=en\r\ngame\r\n");
    auto fields = FrontendHarness::default_fields();
    fields[6] = 0;  // the first game at the centre
    h.write_settings(fields);
    h.start_quick();
    ASSERT_EQ(game_state, kStateGameSelect);
    ASSERT_EQ(cur_folder, "Crawlex");

    pt::ClearSoundLog();
    const std::size_t pages = pt::WebPageLog().size();
    click_at(h, kInfoX, kBarY);
    ASSERT_EQ(pt::WebPageLog().size(), pages + 1);
    EXPECT_EQ(pt::WebPageLog().back(), std::string(kSiteRoot) + "/games/Crawlex.html");
    EXPECT_EQ(FrontendHarness::cues_of("alert_open.ogg"), 1);
    EXPECT_EQ(reload_images, 1);
    EXPECT_EQ(game_state, kStateGameSelect) << "the game select stays";

    // The next game, whose page path reaches the opener as written.
    h.frame_with_key(platform::kKeyRight);
    h.frames(30);
    ASSERT_EQ(cur_folder, "Rock Burst");
    click_at(h, kInfoX, kBarY);
    ASSERT_EQ(pt::WebPageLog().size(), pages + 2);
    EXPECT_EQ(pt::WebPageLog().back(), std::string(kSiteRoot) + "/games/Rock%20Burst.html?lang=en");
    EXPECT_EQ(game_state, kStateGameSelect);

    // "Games" opens the site's home page and asks whether to rescan.
    click_at(h, kGamesX, kBarY);
    ASSERT_EQ(pt::WebPageLog().size(), pages + 3);
    EXPECT_EQ(pt::WebPageLog().back(), kHomePage);
    EXPECT_EQ(game_state, kStateUpdateConfirm);
}

TEST(WebButtons, InfoWithNoGameAtTheCentreOpensNothing) {
    FrontendHarness h;
    h.start_quick();
    ASSERT_EQ(game_state, kStateGameSelect);
    ASSERT_EQ(game_count, 0);
    const std::size_t pages = pt::WebPageLog().size();
    click_at(h, kInfoX, kBarY);
    EXPECT_EQ(pt::WebPageLog().size(), pages);
    EXPECT_EQ(game_state, kStateGameSelect);
}
