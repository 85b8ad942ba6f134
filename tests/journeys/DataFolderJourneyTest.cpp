/*
 * Starts the app on a returning user's data folder that has been spoilt in some way, and checks
 * that what the user owns outlives the run. The fixture makes the folder once and keeps a copy,
 * and PutBack restores it so that cases in a loop do not inherit each other's changes. Files takes
 * a snapshot for comparing bytes, and Play is a run that gives the app reason to save. The
 * spoiling takes three forms: reads that fail, files of 4 GiB, and links planted where drafts are
 * written.
 */
#include <gmock/gmock.h>

#include "support/Belongings.h"
#include "support/ReadFaults.h"

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// A returning user's data folder, made once per test and put back before each case.
class DataFolderJourney : public testing::Test {
protected:
    // The copy must be taken after Make has filled the folder and before a test starts the app on
    // it.
    DataFolderJourney() {
        made = Belongings::Make(phone);
        fs::copy(phone.folder / "data", intact.Path(), fs::copy_options::recursive);
    }

    // The folder is removed first, both to drop files that a case has added and because copy
    // without an overwrite option fails on a file that exists.
    void PutBack() {
        fs::remove_all(phone.folder / "data");
        fs::copy(intact.Path(), phone.folder / "data", fs::copy_options::recursive);
    }

    /// Every file of the data folder, with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(phone.folder / "data")) {
            const std::string name = entry.path().lexically_relative(phone.folder.Path());
            // Names start with "data/", as the cases write them. Files of 1 GiB or more are
            // skipped, since the rest are held in memory whole.
            if (entry.is_regular_file() && fs::file_size(entry) < (1 << 30)) files[name] = phone.folder.Read(name);
        }
        return files;
    }

    /// A run in which the user plays and marks a favourite, which saves all that can be saved. With a profile that
    /// could not be read, the favourite is refused, and the person is told why.
    void Play(bool isProfileRefused = false) {
        Drive& app = phone.Start();
        ArriveHome(app);  // Without the preferences the user is onboarded, and plays all the same.
        app.DoAll({"play raspberry", "tap FavoriteToggle", "until scene InGame"});
        if (isProfileRefused) {
            app.Do("until shown AlertOkButton");
            EXPECT_TRUE(app.ShowsText("Velmora could not read its saved data when it started"));
            EXPECT_TRUE(app.IsShown("NotFavorite"));
        }
        phone.Quit();
    }

    Phone phone;
    Belongings made;
    TempFolder intact;
};

TEST_F(DataFolderJourney, AFileThatCannotBeReadIsLeftWholeForTheNextStart) {
    // With nothing made, the comparisons at the end of each case would hold even if everything had
    // been lost.
    ASSERT_EQ(made.slimes.size(), 1);
    ASSERT_EQ(made.favourites.size(), 2);
    // A fault in keys.json is expected to leave playerData.dat untouched as well, though that file
    // itself is not made to fail.
    const struct {
        std::vector<std::string> files;
        long at;
        int code;
        /// What this run cannot save.
        std::vector<std::string> untouched;
    } cases[] = {
        {{"keys.json"}, 1, EIO, {"data/keys.json", "data/network/playerData.dat"}},
        {{"playerData.dat"}, 1, EIO, {"data/network/playerData.dat"}},
        {{"keys.json"}, 0, EACCES, {"data/keys.json", "data/network/playerData.dat"}},
        {{"playerData.dat"}, 0, EACCES, {"data/network/playerData.dat"}},
        {{"prefs.json"}, 0, EACCES, {"data/prefs.json"}},
    };
    for (const auto& [files, at, code, untouched] : cases) {
        SCOPED_TRACE(files.front() + " " + std::strerror(code));
        PutBack();
        const auto before = Files();
        {
            // The faults live only in this block, so the second Play runs after they are gone.
            const ReadFaults faults({.folder = phone.folder / "data", .files = files, .at = at, .code = code});
            // The refusal is expected just where the profile is listed as untouched, so not in the
            // prefs.json case.
            Play(std::ranges::count(untouched, "data/network/playerData.dat") > 0);
            // Without a read that was really struck, the case would pass and prove nothing.
            EXPECT_THAT(faults.Struck(), Not(IsEmpty()));
        }
        const auto after = Files();
        // at() throws if the file has vanished, so a deletion fails the test too.
        for (const std::string& file : untouched) EXPECT_EQ(after.at(file), before.at(file)) << file;
        // The run may add files, but none whose name ends in "-1".
        for (const auto& [file, bytes] : after) EXPECT_TRUE(before.contains(file) || !file.ends_with("-1")) << file;

        Play();
        EXPECT_EQ(Belongings::Of(phone).slimes, made.slimes);
        // A superset is enough, because Play toggles raspberry: a first run that saved it and a
        // second that takes it off again are both fine.
        EXPECT_THAT(Belongings::Of(phone).favourites, testing::IsSupersetOf(made.favourites));
        EXPECT_EQ(Belongings::Of(phone).consent, made.consent);
    }
}

TEST_F(DataFolderJourney, AHugeFileInTheDataFolderIsNeverReadWholeNorWrittenOver) {
    const struct {
        std::string file;
        bool isTheUsers;
    } cases[] = {
        {"keys.json", true},
        {"prefs.json", true},
        {"network/playerData.dat", true},
        {"network/triggersDataConfig.json", false},
        {"remoteConfigCache.json", false},
        {"Log/logError.txt", false},
        {"analytics/analytics.jsonl", false},
    };
    // The cast comes before the shift because 4 << 30 does not fit in a 32-bit int.
    constexpr uintmax_t HUGE = uintmax_t(4) << 30;
    for (const auto& [file, isTheUsers] : cases) {
        SCOPED_TRACE(file);
        PutBack();
        const fs::path path = phone.folder / "data" / file;
        fs::create_directories(path.parent_path());
        // resize_file needs a file that exists. Growing an empty one takes hardly any disk space
        // where the file system supports sparse files.
        phone.folder.Write("data/" + file, "");
        fs::resize_file(path, HUGE);
        Drive& app = phone.Start();
        // ArriveHome stands first so that it runs in every case. Its result is waived for
        // prefs.json, without which the user is onboarded.
        EXPECT_TRUE(ArriveHome(app) || file == "prefs.json");
        app.Do("frames 30");
        phone.Quit();
        EXPECT_TRUE(!isTheUsers || fs::file_size(path) == HUGE) << "the user's file is left for a later look";
    }
}

TEST_F(DataFolderJourney, ADraftIsNeverWrittenThroughALinkPlantedInItsPlace) {
    const std::string drafts[] = {"prefs.json.tmp", "keys.json.tmp", "network/playerData.dat.tmp",
                                  "network/raccoon.vidnet3d.tmp"};
    const TempFolder outside;
    for (const std::string& draft : drafts) {
        const std::string name = fs::path(draft).filename();
        // The link for keys.json.tmp points at nothing, so writing through it would create a file;
        // the others point at a file whose text would change.
        const fs::path target = draft.starts_with("keys") ? outside / "missing" : outside.Write(name, "outside");
        fs::create_symlink(target, phone.folder / "data" / draft);
    }
    Drive& app = phone.Start();
    ASSERT_TRUE(ArriveHome(app));
    app.DoAll({"play raccoon", "tap FavoriteToggle", "until scene InGame"});
    phone.Quit();

    // Walks whatever is there now, so a file newly created outside is caught as well as a changed
    // one.
    for (const auto& entry : fs::directory_iterator(outside.Path())) {
        EXPECT_EQ(outside.Read(entry.path().filename()), "outside") << entry.path();
    }
    EXPECT_FALSE(fs::exists(outside / "missing"));
    // The links must not get in the way of saving either: both the favourite and the toy's file
    // have to arrive.
    EXPECT_THAT(Belongings::Of(phone).favourites, testing::Contains("raccoon"));
    EXPECT_TRUE(fs::is_regular_file(phone.folder / "data/network/raccoon.vidnet3d"));
}

}  // namespace
