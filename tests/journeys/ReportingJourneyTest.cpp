/*
 * Takes the app through short journeys and then compares the two records it leaves: the journals
 * in its data folder and the events posted to a test host, whose address the fixture puts into the
 * settings. Consent is varied through a stored preference, the switch, an unreadable preferences
 * file and a full disk, and each time the records must stay silent for as long as it is refused.
 * Other tests disturb the address or the files themselves. Where a test needs the finished records
 * it first ends the run, as the app may still be writing them.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>
#include <optional>

#include "fixtures/TestHost.h"
#include "support/FullDisk.h"
#include "support/Phone.h"

using namespace testing;
using nlohmann::json;

namespace {

class Reporting : public Test {
protected:
    Reporting() { phone.settings["analytics"]["url"] = host.Url() + "/events"; }

    Drive& StartTestScene() { return phone.Start({"--dev", "--scene", "Reporting"}); }

    static std::vector<std::string> Names(const std::vector<json>& events) {
        std::vector<std::string> names;
        for (const json& event : events) names.push_back(event["name"]);
        return names;
    }

    // Picks one service's events in the order they were posted and takes the service's name out of
    // each, so that the result can be compared directly with that service's journal.
    std::vector<json> Posted(const std::string& service) const {
        std::vector<json> events;
        for (const std::string& body : host.Posts()) {
            json event = json::parse(body);
            // The erase both strips the field and, by returning 1, lets the condition hold. A body
            // without the field gets a null one from the lookup, fails the comparison and is
            // dropped.
            if (event["service"] == service && event.erase("service")) events.push_back(event);
        }
        return events;
    }

    // Declared before the phone and so destroyed after it: the host is still there while the phone
    // is torn down.
    TestHost host;
    Phone phone;
};

TEST_F(Reporting, JournalsAndPostsAJourneysEventsInOrder) {
    phone.Start().DoAll({"until scene MainScene", "play gold", "wait 1"});
    phone.Quit();

    std::vector<std::string> names = Names(phone.Journal("analytics"));
    const std::string expected[] = {"login", "finish_init_modules", "start_session", "activate_material_event"};
    // Events besides these four may come and go without failing the test, but a repeated one of
    // the four stays in and does fail it.
    std::erase_if(names, [&](const std::string& name) { return std::ranges::count(expected, name) == 0; });
    EXPECT_THAT(names, UnorderedElementsAreArray(expected));
    // The match above ignores order. Only the first two events have a fixed place.
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 2), ElementsAre("login", "finish_init_modules"));

    const auto attributed = phone.Journal("attribution");
    EXPECT_THAT(Names(attributed), UnorderedElementsAre("launch", "start_session", "activate_material_event"));
    // Attribution carries the count as text, while the analytics journal holds it as a number.
    EXPECT_TRUE(attributed.back()["parameters"]["count_unviewed_free"].is_string());
    // Whole vectors are compared, so a lost, doubled or reordered post fails as well as a changed
    // one.
    for (const char* service : {"analytics", "social", "attribution"})
        EXPECT_EQ(Posted(service), phone.Journal(service));
}

TEST_F(Reporting, RecordsAndPostsNothingWithoutConsent) {
    phone.SetPreference("#TestedValue", 0);
    StartTestScene().DoAll({"tap CountUpButton", "tap ErrorButton", "wait 1"});
    phone.Quit();
    EXPECT_FALSE(std::filesystem::exists(phone.folder / "data/analytics"));
    EXPECT_THAT(host.Posts(), IsEmpty());
}

TEST_F(Reporting, FollowsTheConsentSwitchWithinARun) {
    // One sum over the three journals and the posts, so that an event reaching any of these places
    // changes it.
    const auto recorded = [this] {
        return phone.Journal("analytics").size() + phone.Journal("social").size() +
               phone.Journal("attribution").size() + host.Posts().size();
    };
    Drive& app = phone.Start();
    app.DoAll({"tap SettingsTab", "tap AnalyticsSwitch", "wait 1"});
    const size_t atRefusal = recorded();
    app.DoAll({"play gold", "wait 1", "tap SettingsButton", "wait 1"});
    EXPECT_EQ(recorded(), atRefusal);

    // Exactly one toy event may be there: silver's. Gold was played while the switch was off, and
    // if its event were held back and delivered now, the count would be two.
    app.DoAll({"tap AnalyticsSwitch", "play silver", "wait 1"});
    for (const char* service : {"analytics", "social", "attribution"}) {
        EXPECT_THAT(Names(phone.Journal(service)), Contains("activate_material_event").Times(1)) << service;
    }
}

TEST_F(Reporting, RecordsAndPostsNothingWhenTheStoredConsentCannotBeRead) {
    // A folder in the file's place exists but cannot be read as a file, which is a different case
    // from a preference that was never stored.
    std::filesystem::remove(phone.folder / "data/prefs.json");
    std::filesystem::create_directories(phone.folder / "data/prefs.json");
    Drive& app = phone.Start();
    app.DoAll({"until shown DeclineButton", "tap DeclineButton", "play gold", "wait 1"});
    phone.Quit();
    EXPECT_FALSE(std::filesystem::exists(phone.folder / "data/analytics"));
    EXPECT_THAT(host.Posts(), IsEmpty());
}

TEST_F(Reporting, AConsentThatCannotBeSavedIsToldAndRefusedForTheRestOfTheRun) {
    const std::string settings = phone.folder.Write("settings.json", phone.settings.dump());
    // The optional lets the app be started inside the block and outlive it, and lets the test end
    // the run before it looks at the posts.
    std::optional<Drive> app;
    {
        const FullDisk full;  // For the whole of the app's run, which inherits it.
        app.emplace(std::vector<std::string>{"--data-dir", phone.folder / "data", "--settings", settings});
    }
    app->DoAll({"until scene MainScene", "tap SettingsTab"});
    // The first tap withdraws consent and the second gives it back. Neither can be saved, so the
    // toy played after each must go unreported. The last tap of the round reopens the settings for
    // the next flip.
    for (const char* flip : {"withdrawn", "given"}) {
        app->DoAll({"tap AnalyticsSwitch", "until shown AlertOkButton"});
        EXPECT_TRUE(app->ShowsText("Not saved yet: analytics stay off for now")) << flip;
        EXPECT_TRUE(app->ShowsText("There is no room left on this device")) << flip;
        app->DoAll(
            {"tap AlertOkButton", "until gone AlertOkButton", "play pink_slime", "wait 1", "tap SettingsButton"});
    }
    app.reset();
    // Other events may have been posted before the first flip, so only the toy's is ruled out.
    for (const std::string& body : host.Posts()) EXPECT_NE(json::parse(body)["name"], "activate_material_event");
}

TEST_F(Reporting, CountsEachToyAsUnopenedUntilItsFirstOpeningEver) {
    phone.Start().DoAll({"play pink_slime", "play gold", "play pink_slime", "wait 1"});
    phone.Start().DoAll({"play gold", "play cat", "wait 1"});
    phone.Quit();
    std::vector<int> unopened;
    for (const json& event : phone.Journal("analytics")) {
        if (event["name"] != "activate_material_event") continue;
        const json& counts = event["parameters"];
        // The two counts are added so that it does not matter which of them a toy lowers.
        unopened.push_back(counts["count_unviewed_free"].get<int>() + counts["count_unviewed_ads"].get<int>());
    }
    const int first = unopened.at(0);
    // If the first event says 50, gold then gives 49 and pink_slime again 49. After the restart
    // gold still gives 49, as its opening was remembered, and cat gives 48.
    EXPECT_THAT(unopened, ElementsAre(Gt(40), first - 1, first - 1, first - 1, first - 2));
}

TEST_F(Reporting, GoesOnAndQuitsWhileTheAddressStalls) {
    host.Break("events", TestHost::Fault::Stall);
    StartTestScene().DoAll({"tap CountUpButton", "tap CountUpButton", "tap CountDownButton", "wait 1"});
    phone.Quit();
    // Up, up and down from 0 end at 1. The journal must have this last event although no post gets
    // through.
    EXPECT_EQ(phone.Journal("social").back(),
              json::parse(R"({"name": "test_event", "parameters": {"test_value": 1}})"));
}

TEST_F(Reporting, WritesAndReadsNoLogOrJournalThroughALinkOrAPipe) {
    namespace fs = std::filesystem;
    const fs::path data = phone.folder / "data";
    // Links to the files, and then links in place of their folders.
    const std::vector<std::vector<std::string>> setups = {
        {"Log/logError.txt", "Log/logErrorBackup.txt", "analytics/analytics.jsonl", "analytics/social.jsonl",
         "analytics/attribution.jsonl", "analytics/crashes.jsonl"},
        {"Log", "analytics"}};
    for (const auto& names : setups) {
        fs::remove_all(data);
        std::map<std::string, fs::path> targets;
        for (const std::string& name : names) {
            // The number of targets so far names the folder, as in outside/0 and outside/1, so
            // each link leads to a folder holding a single file.
            const fs::path target = phone.folder.Write("outside/" + std::to_string(targets.size()) + "/kept", "kept\n");
            const bool isFolder = name.find('/') == name.npos;
            fs::create_directories((data / name).parent_path());
            fs::create_symlink(isFolder ? target.parent_path() : target, data / name);
            targets[name] = target;
        }
        Drive& app = StartTestScene();
        app.DoAll({"tap CountUpButton", "tap ErrorButton", "frames 2"});
        EXPECT_ANY_THROW(app.Try("tap CrashButton"));
        app.Kill();
        phone.Start().Do("wait 2");  // The error log is the entry scene's.
        phone.Quit();
        for (const auto& [name, target] : targets) {
            // The text shows a write through a link to the file; the count of entries shows a new
            // file made through a link to the folder.
            EXPECT_EQ(phone.folder.Read(target.lexically_relative(phone.folder.Path())), "kept\n") << name;
            EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), {}), 1) << name;
        }
    }

    // Pipes, which would hold the start up for good if they were opened as files.
    fs::remove_all(data);
    const char* pipes[] = {"Log/logError.txt", "analytics/analytics.jsonl", "analytics/crashes.jsonl"};
    for (const char* name : pipes) {
        fs::create_directories((data / name).parent_path());
        ASSERT_EQ(mkfifo((data / name).c_str(), 0644), 0);
    }
    phone.Start().Do("wait 2");
    phone.Quit();
    for (const char* name : pipes) EXPECT_TRUE(fs::is_fifo(data / name)) << name;
}

TEST_F(Reporting, StartsOnALogAndAJournalGrownHugeAndKeepsTheNewestOfThem) {
    constexpr uintmax_t HUGE = uintmax_t(4) << 30;
    const std::string newest = "{\"name\":\"newest\",\"parameters\":{}}\n";
    for (const char* name : {"data/Log/logError.txt", "data/analytics/analytics.jsonl"}) {
        // Lengthening a file this way fills it with zeros, which take next to no room where the
        // file system keeps sparse files. The line appended next is the only real content, at the
        // very end.
        std::filesystem::resize_file(phone.folder.Write(name, ""), HUGE);
        std::ofstream(phone.folder / name, std::ios::app) << newest;
    }
    phone.Start().DoAll({"until scene MainScene", "wait 1"});
    phone.Quit();
    const std::string backup = phone.folder.Read("data/Log/logErrorBackup.txt");
    // 16 MiB of the old log at most, and one line break added after it.
    EXPECT_LE(backup.size(), (16 << 20) + 1);
    EXPECT_TRUE(backup.ends_with(newest + '\n'));
    EXPECT_LE(std::filesystem::file_size(phone.folder / "data/analytics/analytics.jsonl"), 256 << 10);
    EXPECT_THAT(Names(phone.Journal("analytics")), Contains("login"));
}

TEST_F(Reporting, RecordsErrorsAndCrashes) {
    Drive& app = StartTestScene();
    app.DoAll({"tap ErrorButton", "frames 2"});
    EXPECT_ANY_THROW(app.Try("tap CrashButton"));
    app.Kill();
    // The app was killed and never quit, so both entries must have reached the disk by themselves.
    EXPECT_THAT(Names(phone.Journal("crashes")), ElementsAre("error", "crash"));
}

}  // namespace
