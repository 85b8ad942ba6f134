/*
 * Checks how the remote configuration is fetched, cached and replaced by defaults. StartOn
 * launches the app with its storage address set to a test host, and Settle runs frames until the
 * fetch is over. The values are then read through the keeper. A second start in one test uses the
 * same data folder, and so meets what the first run left there.
 */
#include <fmt/core.h>

#include "fixtures/TestHost.h"
#include "platform/device/Device.h"
#include "platform/device/Reachability.h"
#include "services/remoteconfig/ABTestController.h"
#include "support/AppTest.h"

using Tessavo::RemoteConfig::RemoteConfigKeeper;

namespace {

class RemoteConfiguration : public AppTest {
protected:
    // Doubled braces are literal ones to fmt; the single pair takes the host's address.
    void StartOn(const TestHost& server) { Start(fmt::format(R"({{"storage": {{"url": "{}/"}}}})", server.Url())); }
    static RemoteConfigKeeper& Keeper() { return Get<RemoteConfigKeeper>(); }

    TestHost host{TestHost::CloudFolder()};
};

TEST_F(RemoteConfiguration, IsEmptyUntilFetchedAndThenCachedForItsHost) {
    host.Serve("remoteConfig.json", R"({"showOnboardingLogic": "withoutOnboarding", "isOnBoardingWithSounds": false})");
    StartOn(host);
    // Read before Settle, while nothing has been fetched: not even the default is given yet.
    EXPECT_EQ(Keeper().GetStringValues("ads_provider"), "");
    Settle();
    EXPECT_EQ(Keeper().GetStringValues("ads_provider"), "AdMob") << "the default";
    EXPECT_FALSE(Keeper().GetBoolValues("isOnBoardingWithSounds"));
    EXPECT_EQ(ABTestController::CurrentLogicKey(), "withoutOnboarding");

    StartOn(host);
    Settle();
    EXPECT_EQ(Keeper().GetStringValues("showOnboardingLogic"), "withoutOnboarding");
    // One request over two runs shows that the second took its values from the cache.
    EXPECT_EQ(std::ranges::count(host.Requests(), "remoteConfig.json"), 1);

    const TestHost another(TestHost::CloudFolder());
    // The cache belongs to the first host, so at another address its value is not used.
    StartOn(another);
    Settle();
    EXPECT_EQ(ABTestController::CurrentLogicKey(), "baseLogic");
}

TEST_F(RemoteConfiguration, BecomesReadyOnItsDefaultsWhenTheFetchFails) {
    for (const auto fault : {TestHost::Fault::NotFound, TestHost::Fault::LoginPage}) {
        host.Break("remoteConfig.json", fault);
        // The cached file is no help either: its object is never closed and "values" is not an
        // object. That leaves the defaults.
        data.Write("remoteConfigCache.json", R"({"values": 1, "fetchedAt": [])");
        StartOn(host);
        Settle();
        EXPECT_TRUE(Keeper().IsFetchComplete());
        EXPECT_TRUE(Keeper().GetBoolValues("isOnBoardingWithSounds"));
    }
}

TEST_F(RemoteConfiguration, TakesTheDefaultInPlaceOfAHostsValueTooLongToBeOne) {
    host.Serve(
        "remoteConfig.json",
        fmt::format(
            R"({{"ads_provider": "{0}", "isOnBoardingWithSounds": "{1}", "showOnboardingLogic": "withoutOnboarding"}})",
            std::string(100000, 'x'), std::string(300, 'x')));
    StartOn(host);
    Settle();
    EXPECT_EQ(Keeper().GetStringValues("ads_provider"), "AdMob");
    EXPECT_TRUE(Keeper().GetBoolValues("isOnBoardingWithSounds")) << "the default";
    // Overlong values are replaced one by one; a good value in the same document is still taken.
    EXPECT_EQ(Keeper().GetStringValues("showOnboardingLogic"), "withoutOnboarding");
}

TEST_F(RemoteConfiguration, RefusesADocumentOfMoreKeysThanAnyConfigurationHas) {
    // Left without its closing brace, so that the loop can append keys; the brace is added when
    // the document is served.
    std::string document = R"({"showOnboardingLogic": "withoutOnboarding")";
    for (int key = 0; key < 20'000; ++key) document += fmt::format(R"(, "key{}": 1)", key);
    host.Serve("remoteConfig.json", document + "}");
    StartOn(host);
    Settle();
    EXPECT_TRUE(Keeper().IsFetchComplete());
    // The whole document is refused, not just the surplus: its valid first key is ignored as well,
    // and no cache is written.
    EXPECT_EQ(ABTestController::CurrentLogicKey(), "baseLogic");
    EXPECT_FALSE(std::filesystem::exists(data / "remoteConfigCache.json"));
}

TEST_F(RemoteConfiguration, AsksNothingOfTheHostInARunThatStartsOffline) {
    // Applied to the device during the start, so it has to be set before StartOn.
    fitDevice = [](Platform::Device& device) {
        device.reachability = std::make_shared<Platform::SwitchedReachability>(false);
    };
    StartOn(host);
    Settle();
    EXPECT_TRUE(Keeper().IsFetchComplete());
    EXPECT_THAT(host.Requests(), testing::IsEmpty());
}

}  // namespace
