#include "app/files/AppFilesManager.h"
#include "content/profile/PlayerProfileController.h"
#include "support/AppTest.h"

using namespace testing;
using namespace Velmora::Scripts::PlayerProfile;
using Tessavo::ApplicationUtils::AppFilesManager;

namespace {

class Profile : public AppTest {
protected:
    static PlayerProfileController& Player() { return Get<PlayerProfileController>(); }

    static std::optional<std::string> Read(const std::string& name) {
        return AppFilesManager::ReadTextFromFileWithProtection(AppFilesManager::DataPathForFile(name));
    }
};

TEST_F(Profile, IsOnDiskAfterEveryChangeAndComesBackWhole) {
    TriggerContainer slime{.BuilderVersion = 2,
                           .Id = "one",
                           .Name = "Gl\xC3\xB6p",
                           .Material = "glossy_material",
                           .Color = {0.1f, 0.2f, 0.3f, 0.4f},
                           .Intensive = 0.25f,
                           .DecorationIDs = {"hearts"},
                           .Vibration = Brenquil::VibrationPlugin::VibrationType::Selection,
                           .TouchAudioEventInfos = {{TriggerAudioType::Tap, "event:/a/tap"}},
                           .BankName = "syrup"};
    slime.TriggerSettings.displacedVertices = {{1, 2, 3}};
    Start();
    ASSERT_TRUE(Player().AddTrigger({.Id = "removed"}));
    ASSERT_TRUE(Player().AddTrigger(slime));
    ASSERT_TRUE(Player().RemoveTrigger("removed"));
    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(Player().AddUnlockedTrigger("gold_IsAvailibleFor_1"));
        ASSERT_TRUE(Player().AddTriggerToFavorite("gold"));
    }
    ASSERT_TRUE(Player().RemoveTriggerFromFavorite("gold"));

    const SaveData expected{{slime}, {"gold_IsAvailibleFor_1"}, {"gold"}};
    EXPECT_EQ(*SaveData::Parse(*Read("playerData.dat")), expected);
    Start();
    EXPECT_EQ(Player().CurrentSaveData(), expected);
}

TEST_F(Profile, ThatCannotBeReadIsKeptAsideWithItsPasswordEveryTime) {
    const std::string unreadable[] = {R"({"FavoriteTriggers": ["gold")", R"({"FavoriteTriggers": "gold"})"};
    Start();
    for (const std::string& text : unreadable) {
        Quit();
        if (const auto folder = Velmora::DataFolder::Open(data.Path())) {
            ASSERT_TRUE(AppFilesManager::WriteTextIntoFileWithProtection(text, data / "network/playerData.dat"));
        }
        Start();
        EXPECT_EQ(Player().CurrentSaveData(), SaveData());
    }
    Start();
    EXPECT_EQ(Read("playerData.dat.unreadable-1"), unreadable[0]);
    EXPECT_EQ(Read("playerData.dat.unreadable-2"), unreadable[1]);
}

TEST_F(Profile, WhosePasswordIsLostIsKeptAsideAsItIs) {
    Start();
    ASSERT_TRUE(Player().AddTriggerToFavorite("gold"));
    Quit();
    const std::string bytes = data.Read("network/playerData.dat");
    std::filesystem::remove(data / "keys.json");
    Start();
    EXPECT_THAT(Player().GetFavoritesList(), IsEmpty());
    Quit();
    EXPECT_EQ(data.Read("network/playerData.dat.unreadable-1"), bytes);
}

}  // namespace
