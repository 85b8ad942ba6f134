#include "app/preferences/StatisticsManager.h"
#include "app/startup/DataFolder.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"

using namespace testing;
using std::filesystem::perms;
using Tessavo::ApplicationUtils::AppPlayerPrefs;

namespace {

using Preferences = AppTest;

TEST_F(Preferences, SurviveARestartWhichIsCounted) {
    Start();
    EXPECT_EQ(StatisticsManager::SessionsCount(), 1);
    AppPlayerPrefs::SetString("text", "caf\xC3\xA9 \"quoted\"");
    AppPlayerPrefs::SetFloat("whole float", 2);
    AppPlayerPrefs::SetBool("flag", false);
    AppPlayerPrefs::SetInt(GamePrefs::IS_TAPTIC_ENABLED, 2);
    AppPlayerPrefs::SetInt("gone", 1);
    AppPlayerPrefs::DeleteKey("gone");

    Start();
    EXPECT_EQ(StatisticsManager::SessionsCount(), 2);
    EXPECT_EQ(AppPlayerPrefs::GetString("text"), "caf\xC3\xA9 \"quoted\"");
    EXPECT_EQ(AppPlayerPrefs::GetFloat("whole float"), 2);
    EXPECT_FALSE(AppPlayerPrefs::GetBool("flag", true));
    EXPECT_FALSE(StatisticsManager::IsTapticEnabled()) << "only 1 is true";
    EXPECT_FALSE(AppPlayerPrefs::HasKey("gone"));
    EXPECT_EQ(AppPlayerPrefs::GetInt("text", 7), 7);
}

TEST_F(Preferences, ThatAreDamagedAreKeptAsideEachUnderANameOfItsOwn) {
    const std::string damaged[] = {R"({"sessions_count": 9)", "[1]", R"({"a": {"b": 1}})", std::string(100'000, '[')};
    int number = 0;
    for (const std::string& text : damaged) {
        Quit();
        data.Write("prefs.json", text);
        data.Write("keys.json", text);
        Start();
        EXPECT_EQ(StatisticsManager::SessionsCount(), 1);
        const std::string suffix = ".damaged-" + std::to_string(++number);
        EXPECT_EQ(data.Read("prefs.json" + suffix), text);
        EXPECT_EQ(data.Read("keys.json" + suffix), text);
    }
}

TEST_F(Preferences, StayWholeOnAFullDiskAndAreSavedOnceThereIsRoom) {
    Start();
    Settle();
    const std::string before = data.Read("prefs.json");
    {
        const FullDisk full;
        AppPlayerPrefs::SetInt("kept", 5);
        Settle();
    }
    EXPECT_EQ(data.Read("prefs.json"), before);
    EXPECT_THAT(errors, Contains(HasSubstr("prefs.json")));
    EXPECT_EQ(AppPlayerPrefs::GetInt("kept"), 5);

    Start();
    EXPECT_EQ(AppPlayerPrefs::GetInt("kept"), 5);
}

TEST_F(Preferences, LieInAFolderThatIsPrivateAndHeldByOneRun) {
    std::filesystem::permissions(data.Path(), perms::all);
    Start();
    EXPECT_THAT(Velmora::DataFolder::Open(data.Path()).Error(), HasSubstr("in use"));
    Quit();
    EXPECT_EQ(std::filesystem::status(data.Path()).permissions(), perms::owner_all);
    EXPECT_EQ(std::filesystem::status(data / "keys.json").permissions(), perms::owner_read | perms::owner_write);
}

}  // namespace
