/*
 * Runs the downloader against a local test host, once for each storage provider, and checks what
 * ends up stored, what is reported and how often the host is asked. A test sets what the host
 * serves or how it misbehaves, queues a name and version, and waits until the loader is done with
 * it. The success and failure events fill two lists of names, while the host keeps its own record
 * of requests, so the tests can tell a silent retry from none. Limits and pauses are shortened on
 * the running loader, hence after the start.
 */
#include "content/download/ContentLoader.h"

#include <fmt/core.h>

#include <cerrno>

#include "app/network/NetworkController.h"
#include "app/preferences/AppPlayerPrefs.h"
#include "content/config/ConfigReader.h"
#include "engine/text/Localization.h"
#include "fixtures/TestHost.h"
#include "platform/device/Device.h"
#include "platform/device/Reachability.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"
#include "support/TestBundle.h"

using namespace testing;
using namespace Tessavo::ApplicationUtils;
using Tessavo::BundlesSystem::ContentLoader;
using Fault = TestHost::Fault;

namespace {

/// By storage provider: one answers at once, the other from its own thread.
class Downloads : public AppTest, public WithParamInterface<const char*> {
protected:
    // The list is served and the events are subscribed to before any start, because downloads
    // begin while the app starts and their events would otherwise be missed.
    Downloads() {
        host.Serve("assetsConfig.json", R"({"AllDynamicContent": []})");
        ContentLoader::ContentLoadSuccessEvent.Add(this, [this](const std::string& name) { stored.push_back(name); });
        ContentLoader::ContentLoadFailEvent.Add(this, [this](const std::string& name) { failed.push_back(name); });
    }

    // May be called more than once in a test: each further call starts the app again on the data
    // left by the run before.
    void StartOnHost() {
        Start(fmt::format(R"({{"storage": {{"provider": "{}", "url": "{}"}}}})", GetParam(), host.Url()));
        Settle();
    }

    // Returns once the loader no longer counts the name as downloading, whether it was stored or
    // failed, so callers must check the outcome themselves.
    void Fetch(const std::string& name, int version) {
        Get<ContentLoader>().AddToQueueForDownloads(name, version);
        Settle();
        ASSERT_TRUE(Until([&] { return !Get<ContentLoader>().IsDownloadingContent(name); }));
    }

    // Counts over the host's whole life, so a test that fetches a name repeatedly compares with a
    // count taken earlier.
    long TimesAsked(const std::string& name) const { return std::ranges::count(host.Requests(), name); }

    /// A good file of that name, different for each version.
    static std::string Content(const std::string& name, int version) {
        if (name.ends_with(".txt")) return fmt::format("Key,English\nGreeting,Hello {}\n", version);
        if (name.ends_with(".json")) return fmt::format(R"({{"triggerSettings": [{{"Id": "toy{}"}}]}})", version);
        // The letter follows the version: version 1 is filled with 'b', version 2 with 'c'. An old
        // copy can thus be told from a new one by its bytes.
        return TestBundle("{}", {{"payload", std::string(2000, char('a' + version))}});
    }

    std::optional<std::string> StoredCopy(const std::string& name) {
        // Bundles are compared as the raw bytes on disk, whereas the other files are read back
        // through ConfigReader.
        return name.ends_with(".vidnet3d") ? data.Read("network/" + name) : Get<ConfigReader>().Load<std::string>(name);
    }

    static constexpr const char* FILES[] = {"toy.vidnet3d", "triggersDataConfig.json", "localization.txt"};

    TestHost host;
    std::vector<std::string> stored;
    std::vector<std::string> failed;
};

INSTANTIATE_TEST_SUITE_P(, Downloads, Values("Firebase", "AWS"), [](const auto& info) { return info.param; });

TEST_P(Downloads, LeaveTheOldCopyAtEveryFaultAndSucceedAtALaterTry) {
    StartOnHost();
    for (const std::string name : FILES) {
        int version = 1;
        std::string good = Content(name, version);
        host.Serve(name, good);
        Fetch(name, version);

        // One round: a newer version fails to arrive, the old copy must still be there and valid,
        // then the same version arrives properly and becomes the old copy of the next round. The
        // version is raised before fetchBadly runs, so the callbacks, which hold it by reference,
        // ask for the new one.
        const auto survives = [&](const char* fault, const std::function<void()>& fetchBadly) {
            SCOPED_TRACE(name + ": " + fault);
            const std::string next = Content(name, ++version);
            host.Serve(name, next);
            failed.clear();
            fetchBadly();
            // Contains, not ElementsAre, leaves room for a name that is reported by more than one
            // attempt.
            EXPECT_THAT(failed, Contains(name));
            EXPECT_EQ(StoredCopy(name), good);
            EXPECT_TRUE(ContentLoader::IsValidAsset(name, version - 1));

            // A fault stays in force until it is replaced, so it has to be lifted before the good
            // fetch.
            host.Break(name, Fault::None);
            host.Serve(name, good = next);
            Fetch(name, version);
            EXPECT_EQ(StoredCopy(name), good);
            EXPECT_TRUE(ContentLoader::IsValidAsset(name, version));
        };
        const std::pair<const char*, Fault> faults[] = {{"404", Fault::NotFound},    {"500", Fault::ServerError},
                                                        {"204", Fault::NoContent},   {"cut body", Fault::CutBody},
                                                        {"dropped", Fault::Dropped}, {"login page", Fault::LoginPage}};
        for (const auto& [what, fault] : faults) {
            survives(what, [&, fault = fault] {
                host.Break(name, fault);
                Fetch(name, version);
            });
        }
        survives("cut file served whole", [&] {
            // The response itself is complete, so only the content can give the cut away. The text
            // file is reduced to "Key,Engl", its header without a line end; the others lose their
            // last nine bytes.
            host.Serve(name, good.substr(0, name.ends_with(".txt") ? 8 : good.size() - 9));
            Fetch(name, version);
        });
        // This parses as JSON, so a check of the syntax alone would let it replace the good
        // config.
        survives("a server's own JSON", [&] {
            host.Serve(name, R"({"error": "busy"})");
            Fetch(name, version);
        });
        survives("full disk", [&] {
            // The disk is full only while this object lives, so the good fetch that follows can be
            // written.
            const FullDisk full;
            Fetch(name, version);
        });
    }
}

TEST_P(Downloads, GiveUpOnAStalledServerAndRunOnceAtATime) {
    StartOnHost();
    host.Serve("toy.vidnet3d", Content("toy.vidnet3d", 1));
    host.Break("toy.vidnet3d", Fault::Stall);
    Get<ContentLoader>().limits.stall = std::chrono::seconds(1);
    Get<ContentLoader>().AddToQueueForDownloads("toy.vidnet3d", 1);
    // The request must have reached the host before the fault is lifted, or it would be answered
    // normally and never stall.
    ASSERT_TRUE(Until([&] { return TimesAsked("toy.vidnet3d") == 1; }));

    host.Break("toy.vidnet3d", Fault::None);
    bool isAskedAgain = false;  // A stall is not tried again by itself, but by the next tap.
    ASSERT_TRUE(Until([&] {
        // The condition is evaluated again and again, and exchange lets only the first evaluation
        // after the failure queue the file. The final count of two requests depends on that.
        if (!failed.empty() && !std::exchange(isAskedAgain, true)) {
            Get<ContentLoader>().AddToQueueForDownloads("toy.vidnet3d", 1);
        }
        Wait(0.2f);
        return !stored.empty();
    }));
    Settle();
    EXPECT_THAT(failed, ElementsAre("toy.vidnet3d"));
    EXPECT_EQ(TimesAsked("toy.vidnet3d"), 2);
}

TEST_P(Downloads, EndForGoodPastTheirDeadlineOrTheDisksReserveAndStartAgainWhenNextAsked) {
    StartOnHost();
    ContentLoader& loader = Get<ContentLoader>();
    const std::string name = "toy.vidnet3d";
    host.Serve(name, Content(name, 1));
    struct Case {
        const char* what;
        std::function<void(bool)> cause;
        int code;
        long requests;  ///< Made by the failing attempt.
    };
    // Calling cause with true sets the trouble up and with false takes it away. A dripping server
    // keeps sending, so the total limit has to end it rather than the stall limit. No disk has the
    // largest uintmax_t free, so the second case fails before any request is made.
    const Case cases[] = {
        {"a server that drips",
         [&](bool on) {
             host.Break(name, on ? Fault::Drip : Fault::None);
             loader.limits.total = std::chrono::seconds(on ? 1 : 300);
         },
         ETIMEDOUT, 1},
        {"a disk above its reserve",
         [&](bool on) { loader.reserveBytes = on ? std::numeric_limits<uintmax_t>::max() : 0; }, ENOSPC, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const long asked = TimesAsked(name);
        failed.clear();
        stored.clear();
        test.cause(true);
        Fetch(name, 1);
        EXPECT_THAT(failed, ElementsAre(name));
        EXPECT_EQ(loader.LastFailureCode(name), test.code);
        EXPECT_EQ(TimesAsked(name), asked + test.requests);

        test.cause(false);
        Fetch(name, 1);
        EXPECT_THAT(stored, ElementsAre(name));
    }
}

TEST_P(Downloads, AskedForInARunThatStartedOfflineSignInAgainThoughNoChangeOfNetworkWasSeen) {
    // The test shares this object with the device, so it can switch the network on later without
    // the app being told. It has to be fitted before the start, which must take place offline.
    const auto network = std::make_shared<Platform::SwitchedReachability>(false);
    fitDevice = [network](Platform::Device& device) { device.reachability = network; };
    StartOnHost();
    Get<Tessavo::Network::NetworkController>().Dispose();  // Its poll would see the network come back.
    network->state = Platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    host.Serve("toy.vidnet3d", Content("toy.vidnet3d", 1));
    Fetch("toy.vidnet3d", 1);
    EXPECT_THAT(stored, Contains("toy.vidnet3d"));
    EXPECT_THAT(failed, IsEmpty());
}

TEST_P(Downloads, DoNotHoldUpQuitting) {
    StartOnHost();
    // With an hour allowed for a stall, no timeout can end the request during the test; quitting
    // has to. It must not be reported as a failure either.
    Get<ContentLoader>().limits.stall = std::chrono::hours(1);
    host.Break("toy.vidnet3d", Fault::Stall);
    Get<ContentLoader>().AddToQueueForDownloads("toy.vidnet3d", 1);
    ASSERT_TRUE(Until([&] { return TimesAsked("toy.vidnet3d") == 1; }));
    Quit();
    EXPECT_THAT(failed, IsEmpty());
}

TEST_P(Downloads, TryAFailingServerAgainAfterGrowingPausesDropItAfterEightAndLaterGiveItSevenMore) {
    StartOnHost();
    ContentLoader& loader = Get<ContentLoader>();
    loader.firstRetrySeconds = 0.1f;
    loader.longestRetrySeconds = 0.4f;
    const std::string name = "busy.vidnet3d";
    host.Break(name, Fault::ServerError);
    // The failures are not cleared between the two rounds, so each counts from where it began: 1
    // to 8, then 9 to 15.
    for (const int tries : {8, 7}) {
        const long asked = TimesAsked(name);
        const size_t failedBefore = failed.size();
        loader.AddToQueueForDownloads(name, 1);
        for (int attempt = 1; attempt <= tries; ++attempt) {
            ASSERT_TRUE(Until([&] { return failed.size() == failedBefore + attempt; }));
            EXPECT_EQ(TimesAsked(name), asked + attempt);
            if (attempt == tries) break;
            // Nothing is asked before the pause has passed, however quick the server is to fail.
            const float pause = std::min(0.1f * float(1 << (attempt - 1)), 0.4f);
            Frames(int(pause * 60) - 1);
            EXPECT_EQ(TimesAsked(name), asked + attempt) << attempt;
        }
        // Far longer than the 0.4 second cap, so a further try would have shown by now.
        Wait(2);
        EXPECT_EQ(TimesAsked(name), asked + tries);
    }
}

TEST_P(Downloads, FetchADamagedFileOnceForEachTimeThatItIsAskedFor) {
    StartOnHost();
    ContentLoader& loader = Get<ContentLoader>();
    host.Serve("toy.vidnet3d", "<html>Sign in to this network</html>");
    for (int asked = 1; asked <= 2; ++asked) {
        Fetch("toy.vidnet3d", 1);
        // Leaves time for a retry to show itself. Unlike a server error, damaged content must not
        // be asked for again until the next call.
        Wait(60);
        EXPECT_EQ(TimesAsked("toy.vidnet3d"), asked);
        EXPECT_EQ(loader.LastFailureCode("toy.vidnet3d"), ContentLoader::DAMAGED);
    }
    EXPECT_THAT(failed, ElementsAre("toy.vidnet3d", "toy.vidnet3d"));
}

TEST_P(Downloads, BringTheListedFilesUpToDateAtStartAndNothingThatCouldHarm) {
    // Builds a list in which only localization.txt is fit to be fetched. The other names include
    // the player's own save file, a preference key, paths that leave or go below the folder, and
    // an empty name. The items end in commas, so the valid entry has to come last.
    const auto list = [this](int version) {
        std::string items;
        for (const char* name : {"playerData.dat", "#TestedValue", "../up.json", "a/b.json", "", "odd #1?.txt"}) {
            items += fmt::format(R"({{"AssetName": "{}", "Version": 7}},)", name);
        }
        host.Serve("assetsConfig.json",
                   fmt::format(R"({{"AllDynamicContent": [{} {{"AssetName": "localization.txt", "Version": {}}}]}})",
                               items, version));
        host.Serve("localization.txt", Content("localization.txt", version));
    };
    host.Serve("odd #1?.txt", "odd");
    list(1);
    StartOnHost();
    EXPECT_THAT(stored, ElementsAre("localization.txt"));
    // The host serves none of the refused names but the odd one, so trying them would have been
    // reported here.
    EXPECT_THAT(failed, IsEmpty());
    EXPECT_EQ(TimesAsked("odd #1?.txt"), 0);  // The app reads no such text.
    EXPECT_FALSE(AppPlayerPrefs::HasKey("#TestedValue"));
    EXPECT_EQ(Engine::Localization::Translate("Greeting"), "Hello 1");

    stored.clear();
    // The listed version is unchanged, so a second start must store nothing; raising it to 2 below
    // brings exactly one download.
    StartOnHost();
    EXPECT_THAT(stored, IsEmpty());

    list(2);
    StartOnHost();
    EXPECT_THAT(stored, ElementsAre("localization.txt"));
    EXPECT_EQ(Engine::Localization::Translate("Greeting"), "Hello 2");
}

TEST_P(Downloads, TellAFilesSizeWithoutFetchingIt) {
    StartOnHost();
    host.Serve("toy.vidnet3d", std::string(1234, 'x'));
    std::map<std::string, std::pair<bool, int>> sizes;
    for (const std::string name : {"toy.vidnet3d", "missing.vidnet3d"}) {
        // The name is captured by copy because the answer may come after the loop variable is
        // gone.
        Get<ContentLoader>().GetSizeOfAsset(name, {this, [&, name](bool isKnown, int size) {
                                                       sizes[name] = {isKnown, size};
                                                   }});
    }
    Settle();
    // The map is sorted by name, so the missing file comes first whatever the order of the
    // answers.
    EXPECT_THAT(sizes, ElementsAre(Pair("missing.vidnet3d", Pair(false, 0)), Pair("toy.vidnet3d", Pair(true, 1234))));
}

}  // namespace
