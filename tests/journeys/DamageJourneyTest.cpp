/*
 * Damages one stored file at a time, starts the app on the result, and checks that the person
 * keeps all that can still be read, is told of a loss, and is never recorded after refusing. The
 * Damage fixture builds a used phone folder and keeps an intact copy. A case then goes through
 * PutBack, the damage, StartDamaged and Found, in that order, and what is found is compared with
 * what was made. The suite runs once with plain files and once with enciphered ones; a last test
 * stands apart and puts a pipe in a toy bundle's place.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>
#include <iostream>

#include "app/files/CryptoManager.h"
#include "content/profile/SaveData.h"
#include "support/Belongings.h"

using nlohmann::json;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Velmora::Scripts::PlayerProfile::SaveData;

namespace {

namespace fs = std::filesystem;

constexpr const char* PROFILE = "data/network/playerData.dat";

/// Where a file is kept as plain text, and where enciphered.
enum class Kept { Plain, Enciphered };

/// A returning user with two slimes and three favourites who refused analytics, made once for each way of keeping
/// files, and put back before each case. Each case damages one file, starts the app, and checks what comes back.
class Damage : public testing::TestWithParam<Kept> {
protected:
    // GoogleTest builds a new fixture for each test, so this whole journey runs again for each
    // one, and no damage carries over between tests.
    Damage() {
        // The refusal is stored before the first start, so no run of this phone ever has consent.
        phone.SetPreference("#TestedValue", 0);
        Drive& app = phone.Start(Options());
        EXPECT_TRUE(ArriveHome(app));
        for (int slime = 0; slime < 2; ++slime) {
            app.DoAll({"until scene MainScene", "tap MySlimesTab", "tap CreateButton", "until scene SlimeCreation",
                       "tap NextButton", "tap SoundTab", "tap NextButton", "tap NextButton", "tap ShareCloseButton",
                       "until scene MainScene"});
        }
        for (const std::string toy : {"grey_slime", "honey", "raspberry"}) {
            app.DoAll({"play " + toy, "tap FavoriteToggle"});
        }
        // The app must have quit before its files are read and copied, so that both see everything
        // it saved.
        phone.Quit();
        made = Found();
        fs::copy(phone.folder / "data", intact.Path(), fs::copy_options::recursive);
    }

    std::vector<std::string> Options() const {
        return GetParam() == Kept::Plain ? std::vector<std::string>{"--dev"} : std::vector<std::string>{};
    }

    // Removes the old folder first, so that copies set aside or analytics left by the last case
    // can't be taken for this one's.
    void PutBack() {
        fs::remove_all(phone.folder / "data");
        fs::copy(intact.Path(), phone.folder / "data", fs::copy_options::recursive);
    }

    /// The profile's text as the app wrote it.
    std::string ProfileText() const {
        const std::string bytes = phone.folder.Read(PROFILE);
        if (GetParam() == Kept::Plain) return bytes;
        const json keys = json::parse(phone.folder.Read("data/keys.json"));
        const std::string password = keys.value("cryptodata:playerData.dat", "");
        return *Tessavo::ApplicationUtils::CryptoManager::DecryptString(bytes, password);
    }

    /// What a later run finds, read as the app reads it.
    Belongings Found() const {
        Belongings found;
        const auto profile = SaveData::Parse(ProfileText());
        // Whatever was damaged, the app must leave behind a profile that parses.
        EXPECT_TRUE(profile) << "the profile on disk is whole";
        if (profile) {
            for (const auto& slime : profile->CreativeTriggersList) found.slimes.push_back(slime.Id);
            found.favourites = profile->FavoriteTriggers;
        }
        // The app takes 1, 1.0 and "1" for consent; anything else stored is a refusal.
        const json answer = phone.Preferences().value("#TestedValue", json());
        // -1 for no answer, 1 for consent, 0 for a refusal. A missing entry and a stored null both
        // give -1, which keeps a lost answer apart from a refusal.
        found.consent = answer.is_null() ? -1 : answer == 1 || answer == "1" ? 1 : 0;
        return found;
    }

    /// Starts on the damaged folder and runs to home, declining analytics if asked. Whether the privacy notice was
    /// shown, the alerts' texts on the way, and whether anything was recorded.
    struct Run {
        bool isNoticeShown = false;
        /// All the texts of each alert.
        std::vector<std::string> alerts;
        bool isRecorded = false;
        // The run ended in the onboarding instead of at home, as can happen when the flag for it
        // is lost.
        bool isOnboarded = false;
    };
    Run StartDamaged() {
        Run run;
        Drive& app = phone.Start(Options());
        // Goes one frame at a time, so that a notice shown only briefly is still seen, and gives
        // up after 900 frames.
        for (int frame = 0; frame < 900 && app.Scene() != "MainScene" && !run.isOnboarded; ++frame) {
            if (app.IsShown("DeclineButton")) {
                run.isNoticeShown = true;
                app.Do("tap DeclineButton");
            }
            app.Do("frames 1");
            run.isOnboarded = app.Scene().starts_with("OnBoarding");
        }
        // Also catches the loop running out of frames with neither reached.
        EXPECT_TRUE(app.Scene() == "MainScene" || run.isOnboarded);
        // Gives alerts time to come up, since the loop below ends as soon as none is shown.
        app.Do("frames 30");
        while (app.IsShown("AlertOkButton")) {
            std::string texts;
            const json tree = app.Do("tree");
            // Gathers the texts of all objects on the screen, so tests look for a part of the text
            // and not for the whole.
            for (const json& object : tree["objects"]) texts += object.value("text", "") + "\n";
            run.alerts.push_back(texts);
            // Waits until the alert is gone; otherwise the same one could be counted twice.
            app.DoAll({"tap AlertOkButton", "until gone AlertOkButton"});
        }
        // A toy is played first, so that a run without analytics covers play as well as the start.
        app.DoAll({"play gold", "wait 1"});
        phone.Quit();
        run.isRecorded = fs::exists(phone.folder / "data/analytics");
        return run;
    }

    Phone phone;
    // What the undamaged folder holds, as read back from disk; the measure for every case.
    Belongings made;
    TempFolder intact;
};

/// Damage to one file, and what must be kept of what the user had.
struct Case {
    std::string name;
    std::string file;
    // Takes the file's bytes and returns the damaged ones.
    std::function<std::string(const std::string&)> damage;
    /// Which of `made`'s slimes and favourites can still be read.
    size_t slimes = 2;
    size_t favourites = 3;
    // Set where the damage replaces readable text, which an enciphered file doesn't hold; empty
    // means both ways.
    std::optional<Kept> only;
};

// Replaces only the first occurrence. It throws if there is none, since a case that changed
// nothing would pass without testing anything.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    if (at == text.npos) throw std::runtime_error(fmt::format("no {} in the file", from));
    return text.replace(at, from.size(), to);
}

// A share of 0.7 keeps the first 700 of 1000 bytes.
std::string CutAt(const std::string& bytes, double share) {
    return bytes.substr(0, size_t(double(bytes.size()) * share));
}

TEST_P(Damage, ToTheProfileCostsOnlyTheDamagedPart) {
    const Case cases[] = {
        // 70 % of the way lies inside the second slime: the first is whole, and the favourites come after it.
        {"cut at 70%", PROFILE, [](const auto& bytes) { return CutAt(bytes, 0.7); }, 1, 0},
        // 30 % of the way lies inside the first slime's feel.
        {"a flipped byte", PROFILE,
         [](std::string bytes) {
             // XOR with a value other than zero always changes the byte, whatever it was, and
             // leaves the length alone.
             bytes[bytes.size() * 3 / 10] ^= 0x5A;
             return bytes;
         }},
        {"invalid UTF-8 in a name", PROFILE, [](const auto& text) { return Replaced(text, "Slime #", "Sl\xFFme #"); },
         2, 3, Kept::Plain},
        {"a comma turned into a semicolon", PROFILE,
         [](const auto& text) { return Replaced(text, "\"BuilderVersion\": 2,", "\"BuilderVersion\": 2;"); }, 2, 3,
         Kept::Plain},
        {"a number too large", PROFILE,
         [](const auto& text) { return Replaced(text, "\"Intensive\": 0.0", "\"Intensive\": 1e400"); }, 2, 3,
         Kept::Plain},
        {"NaN", PROFILE, [](const auto& text) { return Replaced(text, "\"force\": 480.0", "\"force\": NaN"); }, 2, 3,
         Kept::Plain},
        {"an unknown member 65 deep", PROFILE,
         [](const auto& text) {
             // Puts 65 arrays inside one another ahead of a known member, so the reader must get
             // past them to keep the rest of the slime.
             return Replaced(text, "\"BuilderVersion\"",
                             "\"Later\": " + std::string(65, '[') + std::string(65, ']') + ", \"BuilderVersion\"");
         },
         2, 3, Kept::Plain},
        {"zeros", PROFILE, [](const auto& bytes) { return std::string(bytes.size(), '\0'); }, 0, 0},
    };
    for (const Case& damage : cases) {
        if (damage.only && damage.only != GetParam()) continue;
        SCOPED_TRACE(damage.name);
        PutBack();
        // Reads the file just put back, so each case damages the intact bytes and not the last
        // case's.
        phone.folder.Write(damage.file, damage.damage(phone.folder.Read(damage.file)));
        const Run run = StartDamaged();
        const Belongings found = Found();
        std::cout << fmt::format("{}: {} of {} slimes and {} of {} favourites kept\n", damage.name, found.slimes.size(),
                                 made.slimes.size(), found.favourites.size(), made.favourites.size());
        // The counts are a lower limit: with 1, the first slime must be there, and a second is
        // welcome.
        EXPECT_THAT(found.slimes, IsSupersetOf(std::vector(made.slimes.begin(), made.slimes.begin() + damage.slimes)));
        EXPECT_THAT(found.favourites,
                    IsSupersetOf(std::vector(made.favourites.begin(), made.favourites.begin() + damage.favourites)));
        EXPECT_FALSE(run.isRecorded);
        EXPECT_EQ(found.consent, 0);
        ASSERT_EQ(run.alerts.size(), 1) << "the person is told once";
        EXPECT_THAT(run.alerts[0], testing::HasSubstr("damaged"));
        // The alert must fit the loss: one text if nothing is left, another if one of the two
        // slimes is gone.
        if (found.slimes.size() < made.slimes.size()) {
            EXPECT_THAT(run.alerts[0], testing::HasSubstr(found.slimes.empty() ? "none of them" : "One of your"));
        }
        EXPECT_TRUE(fs::exists(phone.folder / (std::string(PROFILE) + ".damaged-1"))) << "a copy is kept";
    }
}

TEST_P(Damage, ToThePreferencesNeverTurnsARefusedConsentOn) {
    // Makes a damage function that swaps the stored refusal for another value; valueOf("7") turns
    // the 0 into 7.
    const auto valueOf = [](std::string replacement) {
        return [replacement](const std::string& text) {
            return Replaced(text, "\"#TestedValue\": 0", "\"#TestedValue\": " + replacement);
        };
    };
    // Replaces everything from the key up to the next comma or line break, which stays. This works
    // without knowing the old value: a count of 3 followed by a comma becomes NaN followed by the
    // same comma.
    const auto after = [](std::string key, std::string replacement) {
        return [key, replacement](const std::string& text) {
            const size_t at = text.find(key);
            const size_t end = text.find_first_of(",\n", at);
            return std::string(text).replace(at, end - at, key + ": " + replacement);
        };
    };
    // None of these sets `only`, as the preferences are searched as plain text in both runs of the
    // suite.
    const Case cases[] = {
        {"cut to 10 bytes", "data/prefs.json", [](const auto& bytes) { return bytes.substr(0, 10); }},
        {"its first byte changed", "data/prefs.json", [](const auto& bytes) { return "x" + bytes.substr(1); }},
        {"zeros", "data/prefs.json", [](const auto& bytes) { return std::string(bytes.size(), '\0'); }},
        {"empty", "data/prefs.json", [](const auto&) { return std::string(); }},
        {"the answer changed", "data/prefs.json", valueOf("7")},
        // Damage that leaves the file's form whole, which only its second copy shows.
        {"the answer turned into consent", "data/prefs.json", valueOf("1")},
        {"a letter of the answer's name changed", "data/prefs.json",
         [](const auto& text) { return Replaced(text, "\"#TestedValue\"", "\"#TestedVal_e\""); }},
        {"the answer as 0.0", "data/prefs.json", valueOf("0.0")},
        {"the answer as \"0\"", "data/prefs.json", valueOf("\"0\"")},
        {"the answer a broken value", "data/prefs.json", valueOf("NaN")},
        {"NaN before the onboarding flag", "data/prefs.json", after("\"count_used_slimes\"", "NaN")},
        {"1e400 before the onboarding flag", "data/prefs.json", after("\"count_used_slimes\"", "1e400")},
        {"invalid UTF-8 before the onboarding flag", "data/prefs.json", after("\"count_used_slimes\"", "\"\xFF\"")},
    };
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.name);
        PutBack();
        phone.folder.Write(damage.file, damage.damage(phone.folder.Read(damage.file)));
        const Run first = StartDamaged();
        EXPECT_FALSE(first.isRecorded);
        EXPECT_TRUE(first.isNoticeShown);
        EXPECT_EQ(Found().slimes, made.slimes);
        // The first start meets the damage; the second meets what the first one wrote, where a
        // wrong repair would show.
        const Run second = StartDamaged();
        std::cout << fmt::format("{}: recorded at that start {}, at the next {}; {} of {} slimes kept\n", damage.name,
                                 first.isRecorded, second.isRecorded, Found().slimes.size(), made.slimes.size());
        EXPECT_FALSE(second.isRecorded) << "the refusal holds at every later start";
        EXPECT_TRUE(second.isNoticeShown) << "as a refusal does";
        // 0 and not -1: the refusal must be on disk again, not merely absent.
        EXPECT_EQ(Found().consent, 0);
    }
}

TEST_P(Damage, ToTheKeysNeverCostsTheProfile) {
    std::vector<Case> cases;
    const size_t size = phone.folder.Read("data/keys.json").size();
    // Cuts at every 8th byte where the profile depends on its key, and only at every 40th where it
    // doesn't. The first cut, at 0, leaves an empty file.
    for (size_t cut = 0; cut < size; cut += GetParam() == Kept::Enciphered ? 8 : 40) {
        cases.push_back({fmt::format("keys cut at {}", cut), "data/keys.json",
                         [cut](const std::string& bytes) { return bytes.substr(0, cut); }});
    }
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.name);
        PutBack();
        phone.folder.Write(damage.file, damage.damage(phone.folder.Read(damage.file)));
        const Run run = StartDamaged();
        EXPECT_FALSE(run.isRecorded);
        const Belongings found = Found();
        std::cout << fmt::format("{}: {} of {} slimes and {} of {} favourites kept\n", damage.name, found.slimes.size(),
                                 made.slimes.size(), found.favourites.size(), made.favourites.size());
        // Equality, not a lower limit as for a damaged profile: losing the keys file may cost
        // nothing at all.
        EXPECT_EQ(found.slimes, made.slimes);
        EXPECT_EQ(found.favourites, made.favourites);
        for (const auto& entry : fs::directory_iterator(phone.folder / "data/network")) {
            EXPECT_FALSE(entry.path().string().ends_with("playerData.dat.damaged-1")) << "no copy without its key";
        }
    }

    // With its second copy damaged too, the profile is left as it is for the run, and the person is told.
    PutBack();
    // With both copies cut to 12 bytes there is no key left to restore.
    for (const char* file : {"data/keys.json", "data/keys.json.last-good"}) {
        phone.folder.Write(file, phone.folder.Read(file).substr(0, 12));
    }
    const std::string profile = phone.folder.Read(PROFILE);
    const Run run = StartDamaged();
    // A plain profile opens without a key, so the alert is expected only for an enciphered one.
    if (GetParam() == Kept::Enciphered) {
        ASSERT_EQ(run.alerts.size(), 1);
        EXPECT_THAT(run.alerts[0], testing::HasSubstr("Your slimes could not be opened"));
    }
    // Compared byte for byte after a run in which a toy was played, so nothing from that run may
    // have been saved over the profile.
    EXPECT_EQ(phone.folder.Read(PROFILE), profile);
}

TEST_P(Damage, APipeInAFilesPlaceIsDamageOfThatFileAndNeverHangsTheStart) {
    for (const std::string file : {"data/prefs.json", "data/keys.json", PROFILE, "data/network/localization.txt",
                                   "data/remoteConfigCache.json"}) {
        SCOPED_TRACE(file);
        PutBack();
        fs::remove(phone.folder / file);
        // Opening a pipe for reading normally blocks until something opens it for writing, which
        // nothing does here. The old file had to go first, because mkfifo fails on a path that
        // exists.
        ASSERT_EQ(mkfifo((phone.folder / file).c_str(), 0600), 0);
        const Run run = StartDamaged();
        EXPECT_FALSE(run.isRecorded);
        // With the profile itself replaced, its slimes are gone, so that case checks only that the
        // app starts and records nothing.
        if (file != PROFILE) {
            EXPECT_EQ(Found().slimes, made.slimes);
        }
    }
}

TEST(DamageJourney, APipeInABundlesPlaceIsSetAsideAndFetchedAgain) {
    Phone phone;
    // Playing the toy once puts its bundle on disk, which the check below confirms before the
    // swap.
    phone.Start().Do("play raccoon");
    phone.Quit();
    const fs::path bundle = phone.folder / "data/network/raccoon.vidnet3d";
    ASSERT_TRUE(fs::is_regular_file(bundle));
    fs::remove(bundle);
    ASSERT_EQ(mkfifo(bundle.c_str(), 0600), 0);
    Drive& app = phone.Start();
    // This play is expected to end in the alert, not in the toy.
    app.Try("play raccoon");
    app.Do("wait 1");
    EXPECT_TRUE(app.ShowsText("This toy could not be opened"));
    app.DoAll({"tap AlertOkButton", "until gone AlertOkButton", "play raccoon"});
    // A regular file where the pipe was shows that the bundle was fetched anew.
    EXPECT_TRUE(fs::is_regular_file(bundle));
}

// Runs each TEST_P for both ways of keeping files, and ends the test's name with the way in words
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Kept, Damage, testing::Values(Kept::Plain, Kept::Enciphered),
                         [](const auto& kept) { return kept.param == Kept::Plain ? "Plain" : "Enciphered"; });

}  // namespace
