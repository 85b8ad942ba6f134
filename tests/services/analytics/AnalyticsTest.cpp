/*
 * Sends analytics events through the whole chain and checks what reaches a hand-driven social
 * client, and when. An event passes from the manager to its listener and on to the sender, whose
 * Tick hands queued events to the module's client. The client completes nothing by itself, so
 * nothing leaves before a test calls Start. Other tests hold the event table against its document,
 * and try the module's deep links, its waiting for a link and its sharing.
 */
#include <fstream>
#include <set>

#include "app/preferences/AppPlayerPrefs.h"
#include "fixtures/TempFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsTable.h"
#include "services/analytics/FacebookModule.h"
#include "support/EngineTest.h"

using namespace testing;
using namespace Tessavo::Analytics;
using namespace Brenquil::Analytics::FacebookPlugin;
using Brenquil::Analytics::PrivacyPolicy::PrivacyPolicyModule;
using Engine::Callback;
using Platform::ISocialClient;
using Tessavo::ApplicationUtils::AppPlayerPrefs;

namespace {

/// A social network that answers only when the test has it answer.
struct ManualClient final : ISocialClient {
    // Startup stays pending until Start calls the kept callback.
    void Initialize(Callback<> onComplete, Callback<bool>) override { finishStart = onComplete; }
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override {}
    void LogAppEvent(const std::string& name, const Platform::EventParameters& parameters) override {
        // Records the first parameter alone, as "name=value". An event with no parameter, or whose
        // first is not an int, throws here.
        events.push_back(name + '=' + std::to_string(std::get<int>(parameters.at(0).value)));
    }
    void FetchDeferredAppLink(Callback<AppLink> answer) override { giveLink = answer; }
    void LogIn(const std::vector<std::string>&, Callback<LoginResult>) override {}
    bool IsLoggedIn() const override { return false; }
    void ShareLink(const std::string&, const std::string&, const std::string&, Callback<ShareResult> answer) override {
        finishShare = answer;
    }

    void Start(bool succeeds = true) {
        // Set before the callback, so that code running inside it already sees the outcome. A
        // failed start also calls back, with IsInitialized left false.
        isInitialized = succeeds;
        finishStart();
    }

    bool isInitialized = false;
    Callback<> finishStart;
    Callback<AppLink> giveLink;
    Callback<ShareResult> finishShare;
    std::vector<std::string> events;
};

class AnalyticsEvents : public EngineTest {
protected:
    std::vector<std::string> Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) sender.Tick();
        // Takes the events and leaves an empty list, so a call returns just what its own frames
        // sent.
        return std::exchange(client.events, {});
    }

    std::shared_ptr<AnalyticEventIntParam> count = std::make_shared<AnalyticEventIntParam>("count");
    std::shared_ptr<AnalyticEvent> wanted = std::make_shared<AnalyticEvent>("wanted", AnalyticEvent::Params{count});
    std::shared_ptr<AnalyticEvent> excluded = std::make_shared<AnalyticEvent>("excluded", AnalyticEvent::Params{count});

    // The order of these members matters: the module is built on the client, the sender on the
    // module, the listener on the sender and the manager on the listener. C++ builds members in
    // this order and destroys them in reverse.
    ManualClient client;
    // Gives the module the event to withhold and the two deep-link keys that it may store.
    FacebookModule module{client, {{excluded}, {"OnBrdAn", "Other"}}};
    FbSender sender{module};
    AnalyticsEventListener listener{{&sender}};
    AnalyticsManager manager{{{wanted, excluded}}, listener};
};

TEST_F(AnalyticsEvents, WaitForTheirServiceAndThenLeaveOnePerFrame) {
    wanted->SendEvent();
    wanted->SendEvent();  // Before the manager starts, only the last send is kept.
    manager.Initialize();
    // Five sends become three events: the two made before Initialize count as one, and the
    // excluded event is withheld. SendEventImmediately fixes the parameter at the call, so it
    // carries 1. A plain SendEvent reads it later, so both of those carry the 2 set below.
    count->Value = 1;
    wanted->SendEventImmediately();
    excluded->SendEventImmediately();
    wanted->SendEvent();
    count->Value = 2;
    // Ticks before the client has started send nothing, and lose nothing either.
    EXPECT_THAT(Tick(5), IsEmpty());

    client.Start();
    EXPECT_THAT(Tick(), ElementsAre("wanted=2"));
    // Two events were left, so five frames bring both and three of the frames stay idle.
    EXPECT_THAT(Tick(5), ElementsAre("wanted=1", "wanted=2"));
}

TEST_F(AnalyticsEvents, AreDroppedWhileConsentIsOff) {
    manager.Initialize();
    client.Start();
    wanted->SendEvent();
    // The event is already queued here, so consent is checked again when it is about to leave.
    EXPECT_TRUE(PrivacyPolicyModule().SetIsToAcceptPrivacyPolicy(false));
    EXPECT_THAT(Tick(), IsEmpty());
    EXPECT_TRUE(PrivacyPolicyModule().SetIsToAcceptPrivacyPolicy(true));
    // Consent given again does not bring back what was dropped meanwhile.
    EXPECT_THAT(Tick(), IsEmpty());
}

TEST_F(AnalyticsEvents, AreDroppedWhenTheStoredConsentCannotBeRead) {
    const TempFolder folder;
    std::filesystem::create_directories(folder / "prefs.json");  // There, and no file to read.
    // The preference store is shared by the whole process, so the earlier one is kept and put back
    // at the end for the tests that follow.
    const auto earlier = AppPlayerPrefs::Store();
    AppPlayerPrefs::Use(std::make_shared<Platform::KeyValueStore>(folder / "prefs.json"));
    AppPlayerPrefs::SetInt("#TestedValue", 1);
    manager.Initialize();
    client.Start();
    wanted->SendEvent();
    EXPECT_FALSE(PrivacyPolicyModule().IsToAcceptPrivacyPolicy());
    EXPECT_THAT(Tick(5), IsEmpty());
    AppPlayerPrefs::Use(earlier);
}

// Holds when StringParam accepts the key's type. This turns a call that must not compile into a
// false value that static_assert can check.
template <class Key>
concept NamesText = requires(Key key) {
    AnalyticsTable::StringParam(key);
};

TEST_F(AnalyticsEvents, AreEachDefinedOnceAndDocumentedWithTheirParameters) {
    std::ifstream document(VELMORA_SOURCE_DIR "/docs/analytics.md");
    std::vector<std::string> rows;
    // If the document cannot be opened, `rows` stays empty and the events are reported as
    // undocumented, so a lost document fails the test.
    for (std::string line; std::getline(document, line);) rows.push_back(line);

    std::set<std::string> names;
    for (const auto& event : AnalyticsTable::AllEvents()) {
        EXPECT_TRUE(names.insert(event->EventName()).second) << event->EventName() << " is defined twice";
        const auto tellsOfIt = [&](const std::string& row) {
            // The backticks make it a whole-name match: `count` is not found inside a longer name.
            // One row has to hold the event's name together with all its parameters.
            const auto mentions = [&](const std::string& name) { return row.find('`' + name + '`') != row.npos; };
            return mentions(event->EventName()) &&
                   std::ranges::all_of(event->GetParams(), [&](const auto& it) { return mentions(it->NameParameter); });
        };
        EXPECT_TRUE(std::ranges::any_of(rows, tellsOfIt)) << event->EventName() << " is not documented";
    }

    EXPECT_TRUE(AnalyticsTable::Check()) << AnalyticsTable::Check().Error();
    static_assert(!NamesText<decltype(Params::CountUnviewedFree)>, "it is a number");
    static_assert(NamesText<decltype(Params::MaterialName)>);
    // Only a key made by hand can miss: it logs, and gives a stray that reaches no service.
    EXPECT_TRUE(AnalyticsTable::StringParam(TextKey{"count_unviewed_free"}));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("count_unviewed_free"))) << "it is a number";
}

using SocialNetwork = AnalyticsEvents;

TEST_F(SocialNetwork, StoresOnlyTheListedKeysOfADeepLinkOfAnyShape) {
    // The cases fix the parsing rules. A second "=" ends the value, so "a=b" gives "a". A second
    // "?" ends the query, and "%31" is not decoded. The last of two equal keys wins, even when
    // empty. Without a "?", in another case or without "=", a key stores nothing.
    const std::pair<const char*, const char*> cases[] = {{"app://x?OnBrdAn=1&#TestedValue=0", "1"},
                                                         {"?junk&&=&OnBrdAn=a=b", "a"},
                                                         {"x?OnBrdAn=%31?OnBrdAn=2", "%31"},
                                                         {"x?OnBrdAn=1&OnBrdAn=", ""},
                                                         {"OnBrdAn=1", "none"},
                                                         {"x?onbrdan=1&OnBrdAn", "none"},
                                                         {"", "none"},
                                                         {"???", "none"}};
    for (const auto& [link, value] : cases) {
        // Cleared for each link, or a value from the case before could hide that nothing was
        // stored.
        AppPlayerPrefs::DeleteAll();
        module.ParseDeepLink(link);
        EXPECT_EQ(AppPlayerPrefs::GetString("OnBrdAn", "none"), value) << link;
        EXPECT_FALSE(AppPlayerPrefs::HasKey("#TestedValue"));
    }
}

TEST_F(SocialNetwork, IsWaitedForUntilItsLinkHasComeOrCannot) {
    EXPECT_FALSE(module.IsFetchDeepLinkComplete());
    // After a failed start no link can come, so the wait ends at once.
    client.Start(false);
    EXPECT_TRUE(module.IsFetchDeepLinkComplete());

    // Starts over, so the wait is on again. After a good start it lasts until the client answers,
    // and an empty link is answer enough.
    module.Create();
    client.Start();
    EXPECT_FALSE(module.IsFetchDeepLinkComplete());
    client.giveLink({});
    EXPECT_TRUE(module.IsFetchDeepLinkComplete());
}

TEST_F(SocialNetwork, CountsAShareAsDoneUnlessItIsCancelledOrFails) {
    client.Start();
    std::vector<bool> outcomes;
    // An empty result, without a post id or an error, still counts as shared.
    const ISocialClient::ShareResult results[] = {{}, {.postId = "17"}, {.isCancelled = true}, {.error = "no"}};
    for (const auto& result : results) {
        module.ShareLink("link", "", "", {this, [&](bool isShared) { outcomes.push_back(isShared); }});
        client.finishShare(result);
    }
    EXPECT_THAT(outcomes, ElementsAre(true, true, false, false));
}

}  // namespace
