/*
 * Puts the app through seeded chance, with random taps, kills, damaged files and failing reads,
 * and checks that it survives and that the user's belongings do too. The tests that damage files
 * or fail reads let one run build up data, keep a copy of it, and restore from that copy before
 * each trial. The round number seeds the app's chance as well as the damage and the moment of a
 * kill, so a failing round can be run again by its number. Environment variables set the number of
 * rounds and the length of the monkey's run.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <fstream>
#include <iostream>
#include <set>
#include <thread>

#include "support/Belongings.h"
#include "support/Phone.h"
#include "support/ReadFaults.h"
#include "support/Vandal.h"

#include "app/files/CryptoManager.h"
#include "content/profile/SaveData.h"

using nlohmann::json;

namespace {

// Keeps every byte, as encrypted and damaged files need. A file that cannot be opened gives an
// empty string rather than an error.
std::string TempFolderRead(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// `scripts/soak` asks for more than the little that every test run does.
int Amount(const char* variable, int usual) {
    // The usual amount stands in only for an unset variable; a set one is taken as atoi reads it.
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : usual;
}

/// The parameter is the round, which seeds all chance.
class Soak : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        phone.folder.Write("pictures/photo.png", Engine::Bitmap(60, 80, {200, 90, 160, 255}).EncodePng());
        // Each card spreads a value over two lines in its own way. In the first, a leading space
        // continues the number, giving +44 5550100. In the second, the = at the line's end is a
        // soft break, so that the bytes C3 and AB join into one UTF-8 letter.
        phone.folder.Write(
            "contacts/friends.vcf",
            "BEGIN:VCARD\nVERSION:3.0\nN:Moss;Ada\nTEL;TYPE=CELL:+44 555\n 0100\nEND:VCARD\n"
            "BEGIN:VCARD\nVERSION:2.1\nFN;ENCODING=QUOTED-PRINTABLE:Zo=C3=\n=AB\nTEL:5550101\nEND:VCARD\n");
    }

    Drive& Start(std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--seed", std::to_string(GetParam())});
        return phone.Start(std::move(options));
    }

    /// Stops before the tap that saves it.
    static void MakeSlime(Drive& app) {
        // Callers tap NextButton once more to save. The test of kills sends that tap by itself, so
        // that it can end the app in the middle of it.
        app.DoAll({"until scene MainScene", "tap MySlimesTab", "tap CreateButton", "until scene SlimeCreation",
                   "tap NextButton", "tap SoundTab", "tap NextButton"});
    }

    /// Goes on whatever is missing or refused on the way, and waits for nothing.
    static void Visit(Drive& app, const std::string& toy) {
        if (!app.IsShown("HomeTab") || !app.IsShown(toy)) return;
        // The answer is ignored, so a refused tap does not end the visit.
        app.Try("tap " + toy);
        app.Do("frames 30 0.1");
        app.Swipe({270, 420}, {300, 700}, 20);
        app.Do("frames 5 0.1");
        for (const std::string way : {"AlertOkButton", "BackButton"}) {
            if (app.IsShown(way)) app.Try("tap " + way);
            app.Do("frames 10 0.1");
        }
    }

    void Damage(const std::string& file) { phone.folder.Write(file, vandal.Damage(phone.folder.Read(file))); }

    Phone phone{Phone::User::Returning};
    Vandal vandal{unsigned(GetParam())};
};

TEST_P(Soak, AMonkeyBreaksNothing) {
    static constexpr const char* MODULES[] = {"IsUseFirebase",
                                              "isEnableAnalytics",
                                              "isEnableAds",
                                              "isEnableLocalPush",
                                              "isEnableFabricCrashlytics",
                                              "isEnableCloudStorage",
                                              "isEnableRemoteConfig",
                                              "isEnableRemoteLocalizationFromConfig",
                                              "isEnableAppsFlyer",
                                              "isEnableFireBase",
                                              "isEnableFacebook"};
    // Unsigned on purpose of the subtraction below: for rounds 0 and 1 of each twenty it wraps to
    // a huge number, which fails the comparison and leaves all modules on. Round 2 turns off the
    // first module, round 5 the fourth and round 12 the last; 13 to 19 again turn off none.
    const size_t round = GetParam();
    // Even rounds begin with no data at all, odd ones with a returning user's.
    if (round % 2 == 0) std::filesystem::remove_all(phone.folder / "data");
    if (const size_t off = round % 20 - 2; off < std::size(MODULES)) phone.settings["modules"][MODULES[off]] = false;

    Drive& app = Start();
    if (round % 10 == 9) app.Do("draw on");
    app.Do(fmt::format("monkey {}", Amount("VELMORA_SOAK_FRAMES", 1000)));
    phone.Quit();
    // Surviving is not enough: a single logged error fails the round.
    EXPECT_EQ(phone.folder.Read("data/Log/logError.txt"), "");
}

TEST_P(Soak, AKillWhileSavingOrDownloadingLosesNoSlime) {
    static constexpr const char* REMOTE_TOYS[] = {"raccoon", "leather", "grey_slime", "coyote", "blue_textile"};
    std::mt19937 chance(GetParam());
    const auto killDuring = [&](Drive& app, const std::string& command) {
        app.Send(command);
        // The upper bound doubles from 1 ms up to 128 ms by chance, and the wait is drawn below
        // it; a shift of 3, for instance, gives less than 8 ms. Short waits are thus tried about
        // as often as long ones, and the kill can land early or late in the work.
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % (1000 << chance() % 8)));
        app.Kill();
    };
    const auto lists = [](Drive& app, int number) {
        app.DoAll({"until scene MainScene", "tap MySlimesTab", "wait 0.5"});
        return app.ShowsText(fmt::format("Slime #{}", number));
    };

    Drive& first = Start();
    MakeSlime(first);
    first.DoAll({"tap NextButton", "tap ShareCloseButton"});
    MakeSlime(first);
    // The first slime was saved in full and must survive everything that follows. This one is
    // killed during its saving, so it may be there afterwards or not.
    killDuring(first, "tap NextButton");

    Drive& second = Start();
    EXPECT_TRUE(lists(second, 1));
    // Either answer is right here, but it has to stay the same after the next kill.
    const bool secondWasSaved = lists(second, 2);
    const std::string play = std::string("play ") + REMOTE_TOYS[GetParam() % std::size(REMOTE_TOYS)];
    killDuring(second, play);

    Drive& third = Start();
    EXPECT_TRUE(lists(third, 1));
    EXPECT_EQ(lists(third, 2), secondWasSaved);
    // The same toy whose download was cut off must now play without an error, so a partial file
    // must not pass for a whole one.
    third.Do(play);
    EXPECT_EQ(third.Errors(), 0);
}

TEST_P(Soak, DamagedFilesCrashNothing) {
    static constexpr const char* TOYS[] = {"grey_slime", "leather", "raspberry"};
    Drive& owner = Start({"--dev"});  // Where files are plain, so that damage reaches their parsers.
    MakeSlime(owner);
    owner.DoAll({"tap NextButton", "tap ShareCloseButton", "until scene MainScene"});
    // Made favourites so that the damaged runs can look for them under FavoritesTab.
    for (const std::string toy : TOYS) owner.DoAll({"play " + toy, "tap FavoriteToggle"});
    owner.Do("play user_photo_slime");
    phone.Quit();

    // The made slime's Id serves as its button's name further down. The file can be parsed here
    // because this run keeps it plain.
    const std::string slime =
        json::parse(phone.folder.Read("data/network/playerData.dat"))["CreativeTriggersList"][0]["Id"];
    const TempFolder intact;
    std::filesystem::copy(phone.folder.Path(), intact.Path(), std::filesystem::copy_options::recursive);

    // Damage to one group would hide that to another: no catalogue, no bundle is opened.
    const std::vector<std::string> groups[] = {{".vidnet3d"},
                                               {"playerData.dat", ".png", ".vcf", "localization.txt"},
                                               {"Config.json", "ConfigCache.json"},
                                               {"prefs.json", "keys.json", ".jsonl"}};
    for (const auto& endings : groups) {
        SCOPED_TRACE(endings.front());
        // Each file is restored before it may be damaged, so a group does not inherit the last
        // one's damage. Files that a run has added are left where they are.
        for (const auto& file : std::filesystem::recursive_directory_iterator(intact.Path())) {
            if (!file.is_regular_file()) continue;
            const std::string name = file.path().lexically_relative(intact.Path());
            phone.folder.Write(name, intact.Read(name));
            if (std::ranges::any_of(endings, [&](const auto& ending) { return name.ends_with(ending); })) Damage(name);
        }
        const json link = vandal.Damage("velmora://start?OnBrd=1&OnBrdAn=0&Cover=heart");
        // Damage can leave bytes that are not UTF-8, on which dump would throw by default. The
        // replace handler swaps them for the replacement character, so the link stays damaged but
        // the settings stay valid.
        phone.settings["deepLink"] = json::parse(link.dump(-1, ' ', false, json::error_handler_t::replace));

        Drive& app = Start({"--dev"});
        app.Do("frames 40 0.1");
        // Limited to three, so that an alert that keeps coming back cannot hold the test for good.
        for (int alerts = 0; alerts < 3 && app.IsShown("AlertOkButton"); ++alerts) {  // What damage cost, told.
            app.Try("tap AlertOkButton");
            app.Do("frames 10 0.1");
        }
        for (const std::string& toy : {std::string(TOYS[0]), std::string(TOYS[1]), std::string(TOYS[2]), slime}) {
            const std::string tab = toy == slime ? "MySlimesTab" : "FavoritesTab";
            if (app.IsShown(tab)) app.DoAll({"tap " + tab, "frames 5 0.1"});
            Visit(app, toy);
        }
        for (const std::string step :
             {"HomeTab", "InviteButton", "InviteAcceptButton", "AccessContinueButton", "AllowButton"}) {
            if (app.IsShown(step)) app.Try("tap " + step);
            app.Do("frames 10 0.1");
        }
        app.Do("monkey 200");
        phone.Quit();
    }
}

/// Where damage at a place of a file reaches in the text that the app reads from it.
struct Span {
    size_t from = 0;
    size_t to = std::string::npos;
    // Both ranges leave out their end, so ranges that only touch do not meet: 16 to 32 misses 32
    // to 40 but meets 31 to 40.
    bool Meets(size_t start, size_t end) const { return start < to && from < end; }
};

TEST_P(Soak, DamageAtARandomPlaceOfAUsersFileCostsOnlyThatPart) {
    // Even rounds damage plain files and odd rounds encrypted ones.
    const bool isPlain = GetParam() % 2 == 0;
    const std::vector<std::string> options = isPlain ? std::vector<std::string>{"--dev"} : std::vector<std::string>{};
    // A refusal, stored before the first start. No damage below may turn it into consent.
    phone.SetPreference("#TestedValue", 0);
    Drive& owner = Start(options);
    ArriveHome(owner);
    for (int slime = 0; slime < 2; ++slime) {
        MakeSlime(owner);
        owner.DoAll({"tap NextButton", "tap ShareCloseButton", "until scene MainScene"});
    }
    for (const std::string toy : {"grey_slime", "honey", "raspberry"})
        owner.DoAll({"play " + toy, "tap FavoriteToggle"});
    phone.Quit();
    const TempFolder intact;
    std::filesystem::copy(phone.folder / "data", intact.Path(), std::filesystem::copy_options::recursive);
    // Gives the profile's plain text from a folder. The password comes from that same folder's
    // keys, since the phone's may no longer be the one in the copy.
    const auto profileText = [&](const std::filesystem::path& folder) {
        const std::string bytes = TempFolderRead(folder / "network/playerData.dat");
        if (isPlain) return bytes;
        // The store keeps a damaged byte of a value as it is, and no password of the app's holds such a byte.
        std::string stored = TempFolderRead(folder / "keys.json");
        std::ranges::replace_if(
            stored, [](char c) { return (unsigned char)c >= 0x80; }, '?');
        const json keys = json::parse(stored);
        const std::string password = keys.value("cryptodata:playerData.dat", "");
        return *Tessavo::ApplicationUtils::CryptoManager::DecryptString(bytes, password);
    };
    const std::string text = profileText(intact.Path());
    const auto made = *Velmora::Scripts::PlayerProfile::SaveData::Parse(text);

    std::mt19937 chance(GetParam());
    for (const std::string file : {"prefs.json", "keys.json", "network/playerData.dat"}) {
        for (const std::string how : {"cut", "flip", "zeros"}) {
            std::filesystem::remove_all(phone.folder / "data");
            std::filesystem::copy(intact.Path(), phone.folder / "data", std::filesystem::copy_options::recursive);
            std::string bytes = phone.folder.Read("data/" + file);
            // The place is always inside the file, and the length, from 1 to 64, matters only for
            // zeros.
            const size_t at = chance() % bytes.size(), length = 1 + chance() % 64;
            SCOPED_TRACE(fmt::format("{} {} at {} of {}", file, how, at, bytes.size()));
            Span span{at, how == "cut" ? std::string::npos : how == "flip" ? at + 1 : at + length};
            if (how == "cut") bytes.resize(at);
            // The mask is between 1 and 255 and never 0, so the byte is sure to change.
            if (how == "flip") bytes[at] = char(bytes[at] ^ (1 + chance() % 255));
            if (how == "zeros")
                std::fill(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + length), '\0');
            phone.folder.Write("data/" + file, bytes);
            if (!isPlain) {  // A changed block garbles itself and one byte of the next.
                // A flip at 100 spans 100 to 101 and widens to 96 to 128: its own block of 16 and
                // the whole of the next. An open end stays as it is, because adding to npos would
                // wrap round to a small number.
                span = {span.from / 16 * 16, span.to == std::string::npos ? span.to : (span.to + 15) / 16 * 16 + 16};
            }

            Drive& app = Start(options);
            const bool isHome = ArriveHome(app);
            app.Do("frames 30");
            for (int alerts = 0; alerts < 3 && app.IsShown("AlertOkButton"); ++alerts) app.Try("tap AlertOkButton");
            // Playing a toy gives the app something to report, which puts the refusal to the test.
            app.Try("play gold");
            phone.Quit();
            EXPECT_FALSE(std::filesystem::exists(phone.folder / "data/analytics")) << "the refusal holds";
            // A damaged byte may be kept in a value, as a file name's would be, but is no JSON of this test's.
            std::string stored = phone.folder.Read("data/prefs.json");
            std::ranges::replace_if(
                stored, [](char c) { return (unsigned char)c >= 0x80; }, '?');
            const json answer = json::parse(stored).value("#TestedValue", json());
            // The answer may be lost or garbled by the damage, but it must not read as a yes.
            EXPECT_TRUE(answer != 1 && answer != "1");

            const auto found = Velmora::Scripts::PlayerProfile::SaveData::Parse(profileText(phone.folder / "data"));
            ASSERT_TRUE(found) << "the profile is whole again on disk";
            std::vector<std::string> expectedSlimes, foundSlimes, expectedFavourites;
            // The slimes are found in the text by their indentation, and the loop below walks text
            // and list in step. The start therefore has to move on for a slime that is not
            // expected, too.
            size_t slimeStart = text.find("\n\t\t{");
            // Damage before the first slime may break the list's opening, and then none of the
            // slimes is expected back. Damage to either of the other files excuses no loss.
            const bool isListWhole = file != "network/playerData.dat" || !span.Meets(0, slimeStart);
            for (const auto& slime : made.CreativeTriggersList) {
                const size_t end = text.find("\n\t\t}", slimeStart) + 4;
                if (file != "network/playerData.dat" || (isListWhole && !span.Meets(slimeStart, end))) {
                    expectedSlimes.push_back(slime.Id);
                }
                slimeStart = text.find("\n\t\t{", end);
            }
            const size_t favouritesAt = text.find("\"FavoriteTriggers\"");
            for (const std::string& favourite : made.FavoriteTriggers) {
                const size_t place = text.find("\"" + favourite + "\"", favouritesAt);
                // The line with the list's name has to be whole, and so does the entry with the
                // separators around it. For honey at 500 that is 497 to 509: three characters
                // before its opening quote and two after its closing one.
                if (file != "network/playerData.dat" || (!span.Meets(favouritesAt - 2, text.find('\n', favouritesAt)) &&
                                                         !span.Meets(place - 3, place + favourite.size() + 4))) {
                    expectedFavourites.push_back(favourite);
                }
            }
            for (const auto& slime : found->CreativeTriggersList) foundSlimes.push_back(slime.Id);
            // Parts that were hit may survive as well, so more than expected is fine and less is
            // not.
            EXPECT_THAT(foundSlimes, testing::IsSupersetOf(expectedSlimes));
            EXPECT_THAT(found->FavoriteTriggers, testing::IsSupersetOf(expectedFavourites));
            EXPECT_TRUE(isHome || file == "prefs.json") << "only the preferences hold the onboarding's end";
            std::cout << fmt::format("Round {}, {} {} at {}: {} of {} slimes and {} of {} favourites kept\n",
                                     GetParam(), file, how, at, foundSlimes.size(), made.CreativeTriggersList.size(),
                                     found->FavoriteTriggers.size(), made.FavoriteTriggers.size());
        }
    }
}

TEST_P(Soak, AReadThatFailsAtAnyPointOfAStartLosesNothing) {
    const int rounds = Amount("VELMORA_SOAK_ROUNDS", 16);  // Every test run samples one read in this many.
    const Belongings made = Belongings::Make(phone);
    const TempFolder intact;
    std::filesystem::copy(phone.folder / "data", intact.Path(), std::filesystem::copy_options::recursive);

    std::vector<long> faulted;
    int losses = 0;
    // With 16 rounds, round 0 fails reads 1, 17, 33 and so on, and round 2 fails 3, 19, 35, so
    // that together they cover each read once. The loop ends only at the break below.
    for (long read = GetParam() + 1;; read += rounds) {
        SCOPED_TRACE(read);
        std::filesystem::remove_all(phone.folder / "data");
        std::filesystem::copy(intact.Path(), phone.folder / "data", std::filesystem::copy_options::recursive);
        {
            // Lasts for this one run. The start after the block reads undisturbed and shows what
            // was really lost on disk.
            const ReadFaults faults({.folder = phone.folder / "data", .at = read});
            Drive& app = Start();
            ArriveHome(app);  // Or not: the run goes on whatever it meets.
            // The toggle is tapped only if the toy did open. It can add a favourite, which is why
            // the check below asks that the old ones be included, not that the lists be equal.
            if (app.Try("play raspberry")["ok"] == true) app.Try("tap FavoriteToggle");
            phone.Quit();
            if (faults.Struck().empty()) break;  // The start made fewer reads.
        }
        faulted.push_back(read);

        Drive& app = Start();
        EXPECT_TRUE(ArriveHome(app)) << "the user is a stranger";
        phone.Quit();
        const Belongings found = Belongings::Of(phone);
        const bool isWhole = found.slimes == made.slimes && found.consent == made.consent &&
                             std::ranges::includes(std::set(found.favourites.begin(), found.favourites.end()),
                                                   std::set(made.favourites.begin(), made.favourites.end()));
        EXPECT_TRUE(isWhole) << testing::PrintToString(found) << " in place of " << testing::PrintToString(made);
        losses += !isWhole;
    }
    std::cout << fmt::format("Round {}: faulted reads {}, losses {}\n", GetParam(), fmt::join(faulted, " "), losses);
    // Only round 0 starts at the very first read and so must strike one. A later round may begin
    // past the last read and rightly fault nothing.
    EXPECT_FALSE(faulted.empty() && GetParam() == 0) << "the faults do not reach the app's reads";
}

// The variable also sets the step between failed reads, but with another default. Unset, it gives
// a single round that samples one read in 16; set, it gives as many rounds as the step is long,
// which leaves no gap.
INSTANTIATE_TEST_SUITE_P(Round, Soak, testing::Range(0, Amount("VELMORA_SOAK_ROUNDS", 1)));

}  // namespace
