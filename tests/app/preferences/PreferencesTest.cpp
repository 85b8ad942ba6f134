/*
 * Checks that the two stores, prefs.json and keys.json, keep their values through restarts,
 * damage, unreadable files and a full disk. Most tests follow one pattern: quit, spoil a file
 * while no run is open, start again, and look at both the values in memory and the files left
 * behind. A damaged file is replaced from its second copy or from the values that can still be
 * read, and the original is set aside. A file that cannot be read at all is left in place and
 * never saved over, while the run goes on in memory.
 */
#include <fmt/core.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "app/preferences/StatisticsManager.h"
#include "app/startup/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/storage/KeyValueStore.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"

using namespace testing;
using nlohmann::json;
using std::filesystem::perms;
using Tessavo::ApplicationUtils::AppPlayerPrefs;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

using Preferences = AppTest;

/// A stored value as JSON, or null.
json Stored(const Platform::KeyValueStore& store, const std::string& key) {
    // The types are tried in turn, and a getter of the wrong type gives none. JSON compares
    // numbers by value, so an expected 0.0 matches whether it comes back as an int or as a float.
    if (const auto number = store.Get<int>(key)) return *number;
    if (const auto number = store.Get<float>(key)) return *number;
    if (const auto text = store.Get<std::string>(key)) return *text;
    return nullptr;
}

TEST_F(Preferences, SurviveARestartWhichIsCounted) {
    Start();
    EXPECT_EQ(StatisticsManager::SessionsCount(), 1);
    AppPlayerPrefs::SetString("text", "caf\xC3\xA9 \"quoted\"");
    // A float without a fraction must still be readable as a float after its trip through the
    // file.
    AppPlayerPrefs::SetFloat("whole float", 2);
    AppPlayerPrefs::SetBool("flag", false);
    AppPlayerPrefs::SetInt(GamePrefs::IS_TAPTIC_ENABLED, 2);
    AppPlayerPrefs::SetInt("gone", 1);
    AppPlayerPrefs::DeleteKey("gone");

    // A file name need not be UTF-8, and is kept with its bytes as they are.
    AppPlayerPrefs::SetString("AndroidSelectedImagePath", "/pictures/caf\xE9\x01.jpg");

    // Starting again stands for a restart, so what follows is read back from the file and not from
    // the first run's memory.
    Start();
    EXPECT_EQ(StatisticsManager::SessionsCount(), 2);
    EXPECT_EQ(AppPlayerPrefs::GetString("text"), "caf\xC3\xA9 \"quoted\"");
    EXPECT_EQ(AppPlayerPrefs::GetString("AndroidSelectedImagePath"), "/pictures/caf\xE9\x01.jpg");
    // Bytes that are not UTF-8 are a legitimate value, and must not be taken for damage.
    EXPECT_FALSE(Device().preferences->MayHaveLostValues());
    EXPECT_EQ(AppPlayerPrefs::GetFloat("whole float"), 2);
    EXPECT_FALSE(AppPlayerPrefs::GetBool("flag", true));
    EXPECT_FALSE(StatisticsManager::IsTapticEnabled()) << "only 1 is true";
    EXPECT_FALSE(AppPlayerPrefs::HasKey("gone"));
    // A value of another type counts as absent: the text is not converted, and the caller's
    // default comes back.
    EXPECT_EQ(AppPlayerPrefs::GetInt("text", 7), 7);
}

TEST_F(Preferences, ThatAreDamagedAreKeptAsideEachUnderANameOfItsOwn) {
    // In turn: a file cut short, a list where an object belongs, a nested object, and 100,000 open
    // brackets, which would exhaust the stack of a parser that calls itself for each level.
    const std::string damaged[] = {R"({"sessions_count": 9)", "[1]", R"({"a": {"b": 1}})", std::string(100'000, '[')};
    int number = 0;
    for (const std::string& text : damaged) {
        // A run that is still open could save over the text written below.
        Quit();
        data.Write("prefs.json", text);
        data.Write("keys.json", text);
        // Their second copies would make up for the damage.
        for (const char* copy : {"keys.json.last-good", "prefs.json.last-good"}) std::filesystem::remove(data / copy);
        Start();
        // In the first case the 9 is not trusted, because the file ends right after it and it may
        // have been the start of a longer number. The count therefore begins again at 1.
        EXPECT_EQ(StatisticsManager::SessionsCount(), 1);
        // The number goes up with each damaged file, from .damaged-1 to .damaged-4, so that no
        // earlier copy is overwritten.
        const std::string suffix = ".damaged-" + std::to_string(++number);
        EXPECT_EQ(data.Read("prefs.json" + suffix), text);
        EXPECT_EQ(data.Read("keys.json" + suffix), text);
    }
}

TEST_F(Preferences, ThatAreDamagedKeepEveryValueThatCanBeRead) {
    // A value is kept only if it is complete, fits its type and stands at the top level. In the
    // fourth case NaN is not JSON, 1e400 is too large for a float and 99999999999 passes the
    // largest int, 2147483647, yet d, e and f after them are kept. Values inside a nested object
    // or a list are not lifted to the top, and true is kept as 1.
    const struct {
        std::string text;
        json kept;
        // Keys that must be absent altogether, rather than present with a wrong value.
        std::vector<std::string> lost;
    } cases[] = {
        {R"({"a": 1, "b": "two", "c": 3)", {{"a", 1}, {"b", "two"}}, {"c"}},  // The cut may have shortened the last.
        {R"({"a": 1, "b": "tw)", {{"a", 1}}, {"b"}},
        {"{\"a\": 1, \"b\": \"\xFF\", \"c\": 3}", {{"a", 1}, {"c", 3}}, {}},  // A file name's bytes, kept.
        {R"({"a": NaN, "b": 1e400, "c": 99999999999, "d": 0.0, "e": "0", "f": 2})",
         {{"d", 0.0}, {"e", "0"}, {"f", 2}},
         {"a", "b", "c"}},
        {R"({"a": 1, "nested": {"b": [1]}, "c": 3.5, "d": true})", {{"a", 1}, {"c", 3.5}, {"d", 1}}, {"nested", "b"}},
        {R"([{"a": 1}])", json::object(), {"a"}},
        {"\x01\x02\x03", json::object(), {}},
    };
    for (const auto& [text, kept, lost] : cases) {
        SCOPED_TRACE(text);
        Quit();
        data.Write("prefs.json", text);
        data.Write("keys.json", text);
        // Their second copies would make up for the damage.
        for (const char* copy : {"keys.json.last-good", "prefs.json.last-good"}) std::filesystem::remove(data / copy);
        Start();
        Quit();
        // As the next run reads them: a kept string may hold bytes that are no UTF-8.
        Start();
        for (const auto& store : {Device().preferences, Device().secureStore}) {
            for (const auto& [key, value] : kept.items()) EXPECT_EQ(Stored(*store, key), value) << key;
            for (const std::string& key : lost) EXPECT_FALSE(store->Has(key)) << key;
        }
    }
}

TEST_F(Preferences, TheStoresComeBackFromTheirSecondCopiesAndAPipeIsDamageThatNeverWaits) {
    Start();
    // Each key gets a number of its own, from 0 to 234555, so a value that came back under another
    // key would show.
    for (int i = 0; i < 20; ++i) Device().secureStore->Set(fmt::format("cryptodata:file{}.json", i), i * 12345);
    ASSERT_TRUE(Device().secureStore->Save());
    AppPlayerPrefs::SetInt("kept", 7);
    Quit();
    const std::string keys = data.Read("keys.json");
    ASSERT_EQ(data.Read("keys.json.last-good"), keys);
    // Opening a pipe for reading waits until someone writes to it, and nobody does here. A store
    // that simply opened the file would hang the test.
    const auto pipe = [](const std::filesystem::path& path) {
        std::filesystem::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    };
    // Each way of spoiling hits only the main file and leaves keys.json.last-good alone. The
    // flipped case puts the control character 7 at byte 40, which JSON does not allow unescaped.
    const struct {
        std::string name;
        std::function<void(const std::filesystem::path&)> spoil;
    } cases[] = {
        {"cut", [&](const auto& path) { std::filesystem::resize_file(path, keys.size() / 3); }},
        {"flipped", [&](const auto&) { data.Write("keys.json", std::string(keys).replace(40, 1, "\x07")); }},
        {"zeroed", [&](const auto&) { data.Write("keys.json", std::string(keys.size(), '\0')); }},
        {"gone", [](const auto& path) { std::filesystem::remove(path); }},
        {"pipe", pipe},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        spoil(data / "keys.json");
        Start();
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(Device().secureStore->Get<int>(fmt::format("cryptodata:file{}.json", i)), i * 12345);
        }
        EXPECT_FALSE(Device().secureStore->HasLostValuesAtThisStart());
        Quit();
        // Compared as JSON and not as text, so the order and layout of the rewritten file are
        // free. The repaired file is also what the next round spoils.
        EXPECT_EQ(json::parse(data.Read("keys.json")), json::parse(keys)) << "it is whole again";
    }

    // The preferences keep a second copy too, for the consent that they hold.
    pipe(data / "prefs.json");
    Start();
    EXPECT_FALSE(Device().preferences->HasLostValuesAtThisStart());
    EXPECT_EQ(Device().preferences->Get<int>("kept"), 7);
    // A pipe counts as damage and not as unreadable, which is what allows the next save to replace
    // it.
    EXPECT_FALSE(Device().preferences->IsUnreadable());
    AppPlayerPrefs::SetInt("after", 1);
    Quit();
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "prefs.json")) << "a save puts a file in the pipe's place";
    Start();
    // This stays true on a later start whose file is whole, unlike HasLostValuesAtThisStart(),
    // which was false even on the start that met the pipe.
    EXPECT_TRUE(Device().preferences->MayHaveLostValues()) << "a copy of what was there is kept aside";
}

TEST_F(Preferences, ThatCannotBeReadAreLeftAsTheyAreAndSaySoEvenWhenTheLogIsSilent) {
    const struct {
        std::string file;
        std::function<void(const std::filesystem::path&)> spoil;
        // Part of the message that must reach the standard error stream. Growing a file to 9 MiB
        // puts it over the size that the stores accept.
        std::string why;
    } cases[] = {
        {"prefs.json", [](const auto& path) { std::filesystem::resize_file(path, 9 << 20); }, "larger than"},
        {"keys.json", [](const auto& path) { std::filesystem::resize_file(path, 9 << 20); }, "larger than"},
        {"prefs.json",
         [](const auto& path) {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         },
         "Is a directory"},
    };
    Start();
    AppPlayerPrefs::SetString("kept", "yes");
    Quit();
    const TempFolder saved;
    // Copied after Quit(), when both files are complete, so that each round can end by putting a
    // good file back.
    for (const std::string file : {"prefs.json", "keys.json"}) std::filesystem::copy(data / file, saved / file);

    for (const auto& [file, spoil, why] : cases) {
        SCOPED_TRACE(file + " " + why);
        spoil(data / file);
        const auto spoilt = std::filesystem::status(data / file).type();
        // The capture must begin before Start(), since the complaint is made during the start.
        CaptureStderr();
        Start();
        EXPECT_THAT(GetCapturedStderr(), AllOf(HasSubstr(file), HasSubstr(why)));
        const auto& store = file == "keys.json" ? Device().secureStore : Device().preferences;
        EXPECT_TRUE(store->IsUnreadable());
        store->Set("new", 1);
        // The save is refused, because writing would destroy contents that nobody has been able to
        // look at.
        EXPECT_THAT(store->Save().Error(), HasSubstr(file));
        EXPECT_EQ(store->Get<int>("new"), 1) << "the run goes on in memory";
        Quit();
        // Neither the start nor the quit may replace what lies there, so the directory of the last
        // case is still a directory.
        EXPECT_EQ(std::filesystem::status(data / file).type(), spoilt);
        EXPECT_FALSE(std::filesystem::exists(data / (file + ".damaged-1")));

        // remove_all() takes a directory as well as a file, so one line undoes every case.
        std::filesystem::remove_all(data / file);
        std::filesystem::copy(saved / file, data / file);
        Start();
        EXPECT_EQ(AppPlayerPrefs::GetString("kept"), "yes");
        EXPECT_FALSE(Device().secureStore->IsUnreadable() || Device().preferences->IsUnreadable());
        Quit();
    }
}

TEST_F(Preferences, StayWholeOnAFullDiskAndAreSavedOnceThereIsRoom) {
    Start();
    Settle();
    const std::string before = data.Read("prefs.json");
    {
        // The disk is full only while this object lives. Settle() has to come inside the block, so
        // that the save is tried, and fails, before there is room again.
        const FullDisk full;
        AppPlayerPrefs::SetInt("kept", 5);
        Settle();
    }
    // The failed save must leave the old file whole, neither emptied nor half written.
    EXPECT_EQ(data.Read("prefs.json"), before);
    EXPECT_THAT(errors, Contains(HasSubstr("prefs.json")));
    EXPECT_EQ(AppPlayerPrefs::GetInt("kept"), 5);

    // The value was never set again after the failure, so reading 5 here shows that the app itself
    // saved it once there was room.
    Start();
    EXPECT_EQ(AppPlayerPrefs::GetInt("kept"), 5);
}

TEST_F(Preferences, LieInAFolderThatIsPrivateAndHeldByOneRun) {
    std::filesystem::remove(data.Path());  // The app makes it.
    Start();
    // The running app holds the folder, so even a second opening from the same process is refused.
    EXPECT_THAT(Velmora::DataFolder::Open(data.Path()).Error(), HasSubstr("in use"));
    Quit();
    EXPECT_EQ(std::filesystem::status(data.Path()).permissions(), perms::owner_all);
    EXPECT_EQ(std::filesystem::status(data / "keys.json").permissions(), perms::owner_read | perms::owner_write);
}

}  // namespace
