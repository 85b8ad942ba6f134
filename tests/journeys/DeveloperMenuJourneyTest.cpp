#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "support/Phone.h"

using nlohmann::json;

namespace {

/// Five fingers held on the home screen's title, where nothing can be tapped, open the menu.
void OpenMenu(Drive& app) {
    for (int finger = 0; finger < 5; ++finger) app.Do(fmt::format("down {} {} 900", finger, 30 + 30 * finger));
    app.Do("wait 3.3");
    for (int finger = 0; finger < 5; ++finger) app.Do(fmt::format("up {}", finger));
    app.Do("frames 3");
}

/// A press on one of the menu's buttons, which are laid out on an 800 by 600 grid of the screen.
void Press(Drive& app, float row) {
    const Engine::Vec2 centre = Engine::Vec2(140, row + 10) * Engine::Vec2(540.0f / 800, 960.0f / 600);
    app.DoAll({fmt::format("down 0 {} {}", centre.x, 960 - centre.y), "frames 3", "up 0", "wait 1"});
}

TEST(DeveloperMenuJourney, ItsButtonsPressNothingBeneathAndItsResetLeavesNoProfileBehind) {
    constexpr float RESET = 120, CLOSE = 270;
    Phone phone;
    phone.folder.Write("data/network/playerData.dat", json{{"FavoriteTriggers", {"honey", "gold"}}}.dump());
    Drive& app = phone.Start({"--dev"});
    app.DoAll({"until scene MainScene", "wait 1"});

    OpenMenu(app);
    Press(app, CLOSE);  // Over the pink slime.
    EXPECT_EQ(app.Scene(), "MainScene");
    app.Do("tap FavoritesTab");
    EXPECT_TRUE(app.IsShown("honey")) << "the menu is closed, and the home screen takes taps again";

    app.Do("tap HomeTab");
    OpenMenu(app);
    Press(app, RESET);  // Over the rainbow slime.
    Press(app, CLOSE);
    EXPECT_EQ(app.Scene(), "MainScene");
    phone.Quit();
    const char* profile = "data/network/playerData.dat";
    if (std::filesystem::exists(phone.folder / profile)) {
        EXPECT_THAT(phone.folder.Read(profile), testing::Not(testing::HasSubstr("honey")));
    }
}

}  // namespace
