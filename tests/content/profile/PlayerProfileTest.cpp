/*
 * Checks that the player's profile survives restarts, damage and lost passwords. The profile lies
 * protected in network/playerData.dat, and its password in keys.json, which has a second copy. A
 * typical test makes a change, quits, spoils one of these files and starts again, then looks at
 * the profile and at what was left on disk. Damage and unreadability are held apart: a damaged
 * profile is salvaged and a copy put aside, while one that cannot be read is left untouched and
 * refuses changes.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "app/files/AppFilesManager.h"
#include "app/startup/DataFolder.h"
#include "content/profile/PlayerProfileController.h"
#include "support/AppTest.h"

using namespace testing;
using nlohmann::json;
using namespace Velmora::Scripts::PlayerProfile;
using Tessavo::ApplicationUtils::AppFilesManager;

namespace {

class Profile : public AppTest {
protected:
    // Looked up at each call, so a test may restart the app between two uses.
    static PlayerProfileController& Player() { return Get<PlayerProfileController>(); }

    // Reads through the protection, so a value also proves that the file's password is still
    // known. A failure becomes nullopt.
    static std::optional<std::string> Read(const std::string& name) {
        auto text = AppFilesManager::ReadTextFromFileWithProtection(AppFilesManager::DataPathForFile(name));
        return text ? std::optional(std::move(*text)) : std::nullopt;
    }
};

TEST_F(Profile, IsOnDiskAfterEveryChangeAndComesBackWhole) {
    // The fields are filled with distinct values so that one lost in saving shows up in the
    // comparison. The name holds a two-byte UTF-8 letter.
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
    // Repeats are treated differently: the unlocked entry is kept once, while the favourite is
    // added twice, so the single removal below still leaves one "gold".
    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(Player().AddUnlockedTrigger("gold_IsAvailibleFor_1"));
        ASSERT_TRUE(Player().AddTriggerToFavorite("gold"));
    }
    ASSERT_TRUE(Player().RemoveTriggerFromFavorite("gold"));

    const SaveData expected{{slime}, {"gold_IsAvailibleFor_1"}, {"gold"}};
    // Read while the app is still running, which shows that the changes were written without
    // waiting for it to quit.
    EXPECT_EQ(*SaveData::Parse(*Read("playerData.dat")), expected);
    Start();
    EXPECT_EQ(Player().CurrentSaveData(), expected);
}

TEST_F(Profile, ThatIsDamagedKeepsWhatCanBeReadAndACopyAsideWithItsPassword) {
    // Builds the expected container; without a force it keeps the default of TriggerSettings.
    const auto slime = [](std::string id, std::string bank, std::optional<float> force = {}) {
        TriggerContainer container{.Id = std::move(id), .BankName = std::move(bank)};
        container.TriggerSettings.force = force.value_or(container.TriggerSettings.force);
        return container;
    };
    // Salvage works at the smallest level possible. A cut list keeps the entries before the cut,
    // and a list of the wrong type is dropped without touching its neighbours. A wrong field falls
    // back to its default, so "one" keeps its bank but not its name or colour. An entry whose Id
    // is not text, or that is no object, is dropped whole.
    const struct {
        std::string text;
        SaveData kept;
    } cases[] = {
        {R"({"FavoriteTriggers": ["gold")", {.FavoriteTriggers = {"gold"}}},
        {R"({"FavoriteTriggers": "gold", "UnlockedTriggers": ["gold_IsAvailibleFor_1"]})",
         {.UnlockedTriggers = {"gold_IsAvailibleFor_1"}}},
        {R"({"FavoriteTriggers": ["gold", 5, null, "pink"]})", {.FavoriteTriggers = {"gold", "pink"}}},
        {R"({"CreativeTriggersList": [{"Id": "one", "Name": 5, "BankName": "syrup", "Color": "red"},)"
         R"( {"Id": 7}, "junk", {"Id": "two", "TriggerSettings": {"force": 2}, "DecorationIDs": [1]}],)"
         R"( "FavoriteTriggers": ["two"]})",
         {.CreativeTriggersList = {slime("one", "syrup"), slime("two", "", 2)}, .FavoriteTriggers = {"two"}}},
        // Numbers that their fields cannot hold, which would otherwise come out as some other number.
        {R"({"CreativeTriggersList": [{"Id": "one", "BuilderVersion": 2e26, "Intensive": 1e300,)"
         R"( "Color": {"r": -1e39, "g": 1}, "BankName": "syrup"}]})",
         {.CreativeTriggersList = {[&] {
              TriggerContainer kept = slime("one", "syrup");
              // Colour channels are judged one by one: -1e39 is beyond the range of a float and
              // gives way to the default, while g stays.
              kept.Color.g = 1;
              return kept;
          }()}}},
    };
    Start();
    int number = 0;
    for (const auto& [text, kept] : cases) {
        SCOPED_TRACE(text);
        Quit();
        // The app has quit, so the test opens the data folder itself to write a protected file,
        // and lets go of it before the next start.
        if (const auto folder = Velmora::DataFolder::Open(data.Path())) {
            ASSERT_TRUE(AppFilesManager::WriteTextIntoFileWithProtection(text, data / "network/playerData.dat"));
        }
        Start();
        EXPECT_EQ(Player().CurrentSaveData().ToJson(), kept.ToJson());
        // The copies are numbered across the cases, one for each damaged start, and hold the text
        // exactly as it was.
        EXPECT_EQ(Read("playerData.dat.damaged-" + std::to_string(++number)), text);
        Start();
        EXPECT_EQ(Player().CurrentSaveData().ToJson(), kept.ToJson()) << "what was kept is whole on the disk";
        // The salvaged profile was written back, so a second start finds nothing damaged and puts
        // no further copy aside.
        EXPECT_EQ(Read("playerData.dat.damaged-" + std::to_string(number + 1)), std::nullopt);
    }
}

TEST_F(Profile, OutlivesDamageToThePasswords) {
    Start();
    ASSERT_TRUE(Player().AddTriggerToFavorite("gold"));
    Quit();
    const std::string password = json::parse(data.Read("keys.json"))["cryptodata:playerData.dat"];
    // The closing brace is left out on purpose, so that each text below can go on from here.
    const std::string kept = fmt::format(R"({{"cryptodata:playerData.dat": "{}")", password);
    // Being a raw string, the second text holds literal backslashes, and JSON has no \x escape.
    // The third is valid JSON, but with a value that is not a string. The fourth ends in real
    // control bytes.
    const std::string damaged[] = {
        kept + R"(, "anonymousId": "cut)",
        kept + R"(, "anonymousId": "\xFF\xFE"})",
        R"({"extra": {"nested": [1]}, )" + kept.substr(1) + "}",
        kept + ", \"binary\": \x01\x02\x03",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        data.Write("keys.json", text);
        Start();
        EXPECT_THAT(Player().GetFavoritesList(), ElementsAre("gold"));
        Quit();
        EXPECT_TRUE(std::filesystem::exists(data / "network/playerData.dat"));
    }
    // Each of the four starts put its own copy aside, so the last text is under number 4.
    EXPECT_THAT(data.Read("keys.json.damaged-4"), damaged[3]);

    data.Write("keys.json", fmt::format(R"({{"cryptodata:playerData.dat": {}}})", password));
    Start();
    EXPECT_THAT(Player().GetFavoritesList(), ElementsAre("gold")) << "a password stored as a number";
}

TEST_F(Profile, WhosePasswordDamageChangedOpensWithTheOneInTheKeysSecondCopy) {
    Start();
    ASSERT_TRUE(Player().AddTriggerToFavorite("gold"));
    Quit();
    const std::string keys = data.Read("keys.json");
    const std::string password = json::parse(keys)["cryptodata:playerData.dat"];
    // Replaces one byte in a fresh copy of the keys, so the damages do not add up.
    const auto changed = [&](size_t at, std::string by) { return std::string(keys).replace(at, 1, by); };
    // The store keeps a byte that is no UTF-8 as it keeps a file name's.
    const struct {
        // With a changed digit the store still parses, and the password proves wrong only when the
        // profile is opened with it. The digit becomes 7, or 8 if it was 7, so it really differs.
        // The changed name hides the password from a lookup.
        const char* what;
        std::string damaged;
    } cases[] = {
        {"a changed digit", changed(keys.find(password) + 3, password[3] == '7' ? "8" : "7")},
        {"a byte that is no UTF-8", changed(keys.find(password) + 3, "\xE9")},
        {"a changed letter of its name", changed(keys.find("playerData.dat"), "q")},
    };
    for (const auto& [what, damaged] : cases) {
        SCOPED_TRACE(what);
        data.Write("keys.json", damaged);
        Start();
        EXPECT_THAT(Player().GetFavoritesList(), ElementsAre("gold"));
        EXPECT_FALSE(Player().TakeDamage().has_value()) << "nothing is lost, so nothing is told";
        Quit();
        // Parsing throws on invalid JSON, so this also requires the whole store to be readable
        // again.
        EXPECT_EQ(json::parse(data.Read("keys.json"))["cryptodata:playerData.dat"], password) << "the store is mended";
        EXPECT_FALSE(std::filesystem::exists(data / "network/playerData.dat.damaged-1"));
    }
}

TEST_F(Profile, ThatCannotBeReadIsLeftAsItIsAndNoChangeIsSaved) {
    const std::string files[] = {"network/playerData.dat", "keys.json"};
    Start();
    ASSERT_TRUE(Player().AddTriggerToFavorite("gold"));
    Quit();
    // Holds the healthy profile and keys, from which each case is restored at its end.
    const TempFolder saved;
    for (const std::string& file : files)
        std::filesystem::copy(data / file, saved / std::filesystem::path(file).filename());

    // The causes are a directory in the file's place and files of 129 MiB and 9 MiB. An unreadable
    // keys.json is not taken for a missing one, which would be replaced from the second copy.
    const struct {
        std::string file;
        std::function<void(const std::filesystem::path&)> spoil;
    } cases[] = {
        {files[0],
         [](const auto& path) {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         }},
        {files[0], [](const auto& path) { std::filesystem::resize_file(path, 129 << 20); }},
        {files[1], [](const auto& path) { std::filesystem::resize_file(path, 9 << 20); }},
    };
    for (const auto& [file, spoil] : cases) {
        SCOPED_TRACE(file);
        spoil(data / file);
        const auto before = std::filesystem::status(data / file).type();
        // A directory is recorded as 0, which skips the comparison of sizes further down.
        const auto size = std::filesystem::is_regular_file(data / file) ? std::filesystem::file_size(data / file) : 0;
        Start();
        EXPECT_THAT(Player().GetFavoritesList(), IsEmpty());
        const auto refused = Player().AddTriggerToFavorite("pink");
        EXPECT_THAT(refused.Error(), HasSubstr("could not be read"));
        // The refused change must not linger in memory either, where it would look saved until the
        // next start.
        EXPECT_THAT(Player().GetFavoritesList(), IsEmpty());
        Quit();
        EXPECT_EQ(std::filesystem::status(data / file).type(), before);
        if (size != 0) {
            EXPECT_EQ(std::filesystem::file_size(data / file), size);
        }
        // Nothing was proved damaged, so no copy may have been put aside anywhere in the data
        // folder.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
            EXPECT_THAT(entry.path().string(), Not(HasSubstr("damaged")));
        }

        // The path may be a directory by now, so it is cleared before the healthy file is copied
        // back.
        std::filesystem::remove_all(data / file);
        std::filesystem::copy(saved / std::filesystem::path(file).filename(), data / file);
        Start();
        EXPECT_THAT(Player().GetFavoritesList(), ElementsAre("gold"));
        Quit();
    }
}

TEST_F(Profile, WhosePasswordIsLostComesBackFromTheKeysSecondCopyAndIsNeverKeptAsideWithoutOne) {
    Start();
    ASSERT_TRUE(Player().AddTriggerToFavorite("gold"));
    Quit();
    const std::string bytes = data.Read("network/playerData.dat");
    std::filesystem::remove(data / "keys.json");
    Start();
    EXPECT_THAT(Player().GetFavoritesList(), ElementsAre("gold"));
    Quit();

    // Both copies have to go, since the step before showed that the second alone brings the
    // password back.
    for (const char* file : {"keys.json", "keys.json.last-good"}) std::filesystem::remove(data / file);
    Start();
    EXPECT_THAT(Player().GetFavoritesList(), IsEmpty()) << "no password is left anywhere";
    Quit();
    EXPECT_FALSE(std::filesystem::exists(data / "network/playerData.dat.damaged-1")) << "nothing could open it";
}

}  // namespace
