/*
 * Checks which of two copies a config is read from: the one saved through
 * ContentLoader::SaveTextData or the one built into the adapter. Each test changes the saved copy,
 * the preference beside it or the adapter, then reads the config again through a new ConfigReader
 * and looks at what came out. A saved copy that turns out useless must also lose its valid mark,
 * which IsValidAsset reports.
 */
#include "content/config/ConfigReader.h"

#include <fmt/core.h>

#include "app/files/AppFilesManager.h"
#include "app/preferences/AppPlayerPrefs.h"
#include "content/config/AssetsConfig.h"
#include "content/download/ContentLoader.h"
#include "platform/device/Device.h"
#include "platform/storage/KeyValueStore.h"
#include "support/AppTest.h"

using namespace Tessavo::ApplicationUtils;
using namespace Tessavo::BundlesSystem;

namespace {

class Configurations : public AppTest {
protected:
    Configurations() { Start(R"({"modules": {"isEnableCloudStorage": false}})"); }

    // A failed ASSERT_TRUE returns from this function only, so the calling test would run on.
    static void Download(const std::string& text) { ASSERT_TRUE(ContentLoader::SaveTextData(text, "list.json", 1)); }

    // A ConfigReader is built at each call, so a change to the adapter counts from the next read.
    // An empty list makes at(0) throw.
    std::string FirstName() const {
        const auto config = ConfigReader(adapter).LoadConfigWithCheckDownloadedOrLoadLocal<AssetsConfig>("list.json");
        return config->AllDynamicContent.at(0).AssetName;
    }

    ServerConfigFilesAdapter adapter{.allConfigs = {{"LIST", R"({"AllDynamicContent": [{"AssetName": "built in"}]})"}}};
};

TEST_F(Configurations, ComeFromTheDownloadedCopyUnlessSafeModeDistrustsItsVersion) {
    EXPECT_EQ(FirstName(), "built in");
    Download(R"({"AllDynamicContent": [{"AssetName": "downloaded", "Version": null, "Unknown": 1}]})");
    adapter.isSafeModeForLaunch = true;
    EXPECT_EQ(FirstName(), "downloaded");

    // Overwrites the app version recorded for the saved copy. Safe mode then refuses the copy but
    // leaves the file in place, as the last read shows once safe mode is off.
    AppPlayerPrefs::SetString("list.json_AppVer.", "0.9");
    EXPECT_EQ(FirstName(), "built in");
    adapter.isSafeModeForLaunch = false;
    EXPECT_EQ(FirstName(), "downloaded");
}

TEST_F(Configurations, FallBackToTheBuiltInCopyWhateverIsWrongWithTheDownloadedOne) {
    // Covers text that does not parse, valid JSON of the wrong shape, numbers too big for the
    // field, and deep nesting. 4294967297 is 2^32 + 1, so cut to 32 bits it would pass for version
    // 1.
    const std::string bad[] = {"",
                               "{",
                               "null",
                               R"({"AllDynamicContent": {}})",
                               R"({"AllDynamicContent": [1]})",
                               R"({"AllDynamicContent": [{"Version": "one"}]})",
                               R"({"AllDynamicContent": [{"Version": 1e30}]})",
                               R"({"AllDynamicContent": [{"Version": 4294967297}]})",
                               std::string(100'000, '[') + std::string(100'000, ']')};
    for (const std::string& text : bad) {
        Download(text);
        // Without this, errors.at(0) could still show the message of the round before.
        errors.clear();
        EXPECT_EQ(FirstName(), "built in") << text.substr(0, 50);
        EXPECT_EQ(errors.at(0), "Don't panic, next exception is processed!");
    }
}

TEST_F(Configurations, ADownloadedTableTooLargeToImportIsForgottenAndTheBuiltInOneStands) {
    adapter.allConfigs.push_back({"localization", "Key,English\nhello,Hello"});
    std::string table = "Key";
    // Gives 10,000 columns: Key and L1 to L9999.
    for (int column = 1; column < 10'000; ++column) table += fmt::format(",L{}", column);
    ASSERT_TRUE(ContentLoader::SaveTextData(table + "\nhello,Hi", "localization.txt", 3));
    const auto text = ConfigReader(adapter).LoadConfigWithCheckDownloadedOrLoadLocal<std::string>("localization.txt");
    EXPECT_EQ(text, "Key,English\nhello,Hello");
    EXPECT_FALSE(ContentLoader::IsValidAsset("localization.txt", 3)) << "it is fetched again";
}

TEST_F(Configurations, ADownloadedCopyOfNoUseIsForgottenSoThatItIsFetchedAgain) {
    const auto path = AppFilesManager::DataPathForFile("list.json");
    const struct {
        std::string trouble;
        std::function<void()> cause;
        bool isForgotten;
    } cases[] = {
        {"damaged", [] { Download("{"); }, true},
        {"password lost", [&] { Device().secureStore->Delete("cryptodata:list.json"); }, true},
        {"bytes spoilt", [&] { EXPECT_TRUE(Platform::Files::Replace(path, std::string(32, 'x'))); }, true},
        {"huge", [&] { std::filesystem::resize_file(path, 129 << 20); }, true},
        {"stored by another version", [&] { adapter.isSafeModeForLaunch = true; }, true},
        {"unreadable for now",
         [&] {
             // A directory in the file's place blocks reading without proving the content bad, so
             // the valid mark must stay.
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         },
         false},
    };
    for (const auto& [trouble, cause, isForgotten] : cases) {
        SCOPED_TRACE(trouble);
        adapter.isSafeModeForLaunch = false;
        std::filesystem::remove_all(path);
        Download(R"({"AllDynamicContent": [{"AssetName": "downloaded"}]})");
        AppPlayerPrefs::SetString("list.json_AppVer.", "0.9");  // Which only safe mode minds.
        cause();
        EXPECT_EQ(FirstName(), "built in");
        EXPECT_EQ(ContentLoader::IsValidAsset("list.json", 1), !isForgotten);
    }
}

}  // namespace
