/*
 * Downloads remote toys from a local host that can be told to misbehave, and checks what the
 * person sees and what the host was asked for. The fixture points the app's storage at the host
 * before any start. TimesAsked and UntilAsked read the host's list of requests, while Fetches and
 * Alerts drive the screen through a download that works or one that is refused. The settings are
 * changed before the app is started, and the host's faults can also be changed while it runs.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>

#include "fixtures/TestHost.h"
#include "support/Phone.h"

using namespace testing;
using Fault = TestHost::Fault;

namespace {

/// A returning user whose remote toys come from a host on loopback. "kaleidoscope" is one of them.
class DownloadJourney : public Test {
protected:
    DownloadJourney() { phone.settings["storage"]["url"] = host.Url(); }

    Drive& StartAtHome() {
        Drive& app = phone.Start();
        app.Do("until scene MainScene");
        return app;
    }

    long TimesAsked(const std::string& name) const { return std::ranges::count(host.Requests(), name); }

    /// Runs frames until the host has been asked for the file, for at most 30 s.
    bool UntilAsked(Drive& app, const std::string& name) const {
        // The limit is in real time, not in frames. The count is taken again afterwards, so
        // running out of time gives false.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (TimesAsked(name) == 0 && std::chrono::steady_clock::now() < deadline) app.Do("frames 5");
        return TimesAsked(name) > 0;
    }

    /// Taps the toy, lets its download run out and taps it again; gives whether the toy then plays.
    static bool Fetches(Drive& app, const std::string& toy) {
        // The first tap downloads and the second one plays. The name compared is fixed, so only
        // "kaleidoscope" can give true, whatever toy is passed.
        app.DoAll({"tap " + toy, "until gone " + toy + "/Percent", "tap " + toy, "until scene InGame",
                   "until shown BackButton", "until gone InGameSplash"});
        return app.Text("TriggerName") == "Kaleidoscope";
    }

    /// Answers the alert on show, and gives whether it said this.
    static bool Alerts(Drive& app, const std::string& words) {
        app.Do("until shown AlertOkButton");
        // Read before the tap below, which takes the words off the screen.
        const bool says = app.ShowsText(words);
        app.DoAll({"tap AlertOkButton", "until gone AlertOkButton"});
        return says;
    }

    // Declared before the phone, so it is made first and destroyed last, and the app never
    // outlives its host.
    TestHost host{TestHost::CloudFolder()};
    Phone phone;
};

TEST_F(DownloadJourney, ThatOverrunsItsTimeEndsOnTheDownloadMarkAndATapStartsItAgain) {
    host.Break("kaleidoscope.vidnet3d", Fault::Drip);
    // Two seconds, so that a file that only drips in overruns its time.
    phone.settings["storage"]["downloadSeconds"] = 2;
    Drive& app = StartAtHome();
    // The percentage must be seen before its absence is awaited; otherwise the wait could end
    // before the download has begun.
    app.DoAll({"tap kaleidoscope", "until shown kaleidoscope/Percent", "until gone kaleidoscope/Percent",
               "until shown kaleidoscope/DownloadMark"});
    EXPECT_TRUE(Alerts(app, "This toy could not be downloaded"));
    EXPECT_EQ(TimesAsked("kaleidoscope.vidnet3d"), 1) << "it waits for a tap";

    host.Break("kaleidoscope.vidnet3d", Fault::None);
    EXPECT_TRUE(Fetches(app, "kaleidoscope"));
    // The request that failed and the one made by Fetches.
    EXPECT_EQ(TimesAsked("kaleidoscope.vidnet3d"), 2);
}

TEST_F(DownloadJourney, AtStartFetchOnlyTheTextsThatTheListNamesAndBundlesOnlyWhenTapped) {
    nlohmann::json list;
    // Lists extra0.vidnet3d to extra39.vidnet3d, none of which may be fetched, and then the one
    // text that must be.
    for (int bundle = 0; bundle < 40; ++bundle) {
        list["AllDynamicContent"].push_back({{"AssetName", fmt::format("extra{}.vidnet3d", bundle)}, {"Version", 1}});
    }
    list["AllDynamicContent"].push_back({{"AssetName", "localization.txt"}, {"Version", 3}});
    host.Serve("assetsConfig.json", list.dump());
    Drive& app = StartAtHome();
    // Each() holds for an empty list too. Waiting for the text first shows that the list was read,
    // so the lack of bundle requests below means something.
    ASSERT_TRUE(UntilAsked(app, "localization.txt"));
    app.Do("wait 2");
    EXPECT_THAT(host.Requests(), Each(Not(EndsWith(".vidnet3d"))));

    // The served list does not name this toy, yet a tap still fetches it.
    EXPECT_TRUE(Fetches(app, "kaleidoscope"));
}

TEST_F(DownloadJourney, ThatWouldEatIntoTheDisksReserveSaysThereIsNoRoomAndATapLaterTriesAgain) {
    // Taken as megabytes this is about two petabytes, more than the disk under a test has free, so
    // any download would eat into it.
    phone.settings["storage"]["reserveMb"] = INT_MAX;
    Drive& app = StartAtHome();
    app.Do("tap kaleidoscope");
    EXPECT_TRUE(Alerts(app, "There is no room left on this device"));
    app.Do("until shown kaleidoscope/DownloadMark");
    EXPECT_GT(app.Errors(), 0);

    app.Do("tap kaleidoscope");
    EXPECT_TRUE(Alerts(app, "There is no room left on this device"));
    // Even after two taps the host has seen no request for a bundle: the room is checked before
    // anything is asked for.
    EXPECT_THAT(host.Requests(), Each(Not(EndsWith(".vidnet3d"))));
}

TEST_F(DownloadJourney, OfARunThatStartsOfflineBeginOnceTheNetworkReturns) {
    // Not StartAtHome, because the network has to go off before the app is given time to reach
    // home.
    Drive& app = phone.Start();
    app.DoAll({"network off", "until scene MainScene", "wait 4", "tap kaleidoscope"});
    EXPECT_TRUE(Alerts(app, "No connection"));
    EXPECT_THAT(host.Requests(), IsEmpty());

    app.DoAll({"network on", "wait 4"});
    EXPECT_THAT(host.Requests(), Contains("assetsConfig.json")) << "the start's refresh runs late";
    EXPECT_TRUE(Fetches(app, "kaleidoscope"));
}

TEST_F(DownloadJourney, FromAHostThatCannotBeReachedOrWithTheCloudSwitchedOffSayThereIsNoConnection) {
    const std::pair<const char*, nlohmann::json> cases[] = {
        {"a host that nothing answers at", {{"storage", {{"url", "http://127.0.0.1:1"}}}}},
        {"no back end", {{"modules", {{"IsUseFirebase", false}}}}},
        {"no cloud storage", {{"modules", {{"isEnableCloudStorage", false}}}}},
    };
    // Each case patches a fresh copy, so a module switched off in one is on again in the next.
    const nlohmann::json usual = phone.settings;
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        phone.settings = usual;
        // A merge patch replaces only the keys it names: in the two module cases the address still
        // leads to a host that works, so the switch alone must cause the alert.
        phone.settings.merge_patch(change);
        Drive& app = StartAtHome();
        app.Do("tap kaleidoscope");
        EXPECT_TRUE(Alerts(app, "No connection"));
        app.Do("until shown kaleidoscope/DownloadMark");
    }
}

}  // namespace
