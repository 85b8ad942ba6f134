/*
 * Runs the catalogue of toys inside a started app, with the user's profile on one side and the
 * bundles on the other. Entering a scene binds the catalogue's services, and its lists can be read
 * once they report being filled. Changes made to the profile before that are picked up while
 * filling; later ones go through the catalogue, which has to keep the profile in step. Full
 * settings are asked for by id and answered later through a callback.
 */
#include "content/catalogue/DataCommutator.h"

#include "app/debug/EditorPopupHelper.h"
#include "content/bundles/BundlesManager.h"
#include "content/bundles/FmodBundles.h"
#include "content/bundles/IconsLoader.h"
#include "content/catalogue/TriggerNames.h"
#include "content/profile/PlayerProfileController.h"
#include "content/settings/TriggerSettings.h"
#include "platform/device/Device.h"
#include "play/touch/TouchManager.h"
#include "scenes/toys/ToyContext.h"
#include "services/haptics/TapticEngine.h"
#include "support/AppTest.h"

using namespace Engine;
using namespace testing;
using Tessavo::BundlesSystem::BundlesManager;
using Velmora::Scripts::PlayerProfile::PlayerProfileController;

namespace {

class Catalogue : public AppTest {
protected:
    Catalogue() { Start(); }

    // The services are looked up on each call, so a test that enters another scene does not go on
    // using an object of the old one.
    static PlayerProfileController& Player() { return Get<PlayerProfileController>(); }
    static DataCommutator& Toys() { return Get<DataCommutator>(); }

    // May be called again within a test; the new scene then takes the place of the current one,
    // along with whatever that was still loading.
    void EnterScene() {
        LoadScene([](SceneObject&, Container& container) {
            container.BindNewComponent<TouchManager>("TouchManager");
            container.Bind<Brenquil::VibrationPlugin::DI::TapticEngine, Platform::Device>();
            container.Bind<Velmora::Scripts::Triggers::IconsLoader, BundlesManager>();
            Velmora::InstallToys(container);
        });
    }

    void Fill() {
        // The lists are filled over some frames, so reading them right after the scene has loaded
        // would be too early.
        EnterScene();
        ASSERT_TRUE(Until([] { return Toys().IsTriggersContentFilled(); }));
    }

    static std::vector<std::string> Ids(const TriggerUISettingsList& list) {
        std::vector<std::string> ids;
        for (const auto& record : list) ids.push_back(record->id);
        return ids;
    }

    /// Those that ship in bundles.
    static std::vector<TriggerSettingsDTO> Shipped() {
        auto records = Toys().TriggerSettingsDTOs();
        std::erase_if(records, [](const auto& record) { return record.StorageType != StorageType::BundleEmbeded; });
        return records;
    }

    void Load(const std::string& id) {
        // The id is copied into the callback because the answer comes after this call has
        // returned. Null settings are kept as an empty text, which tells a failed load from one
        // that was never answered.
        const auto keep = [this, id](std::shared_ptr<TriggerSettings> got) {
            answers.emplace_back(id, got ? got->id : "");
        };
        Toys().LoadTriggerSettingsWithID(id, {this, keep});
    }

    /// What was asked for, and what came.
    std::vector<std::pair<std::string, std::string>> answers;
};

TEST_F(Catalogue, ListsEveryNamedToyWithATitleAndAnIcon) {
    EnterScene();  // Left again while its icons are still loading.
    Fill();
    std::vector<std::string> named;
    for (const auto& constant : Velmora::Settings::TriggerNames::FIELDS) named.emplace_back(constant.value);
    EXPECT_THAT(Ids(Toys().GetAllTriggerScrollSlotSettings()), UnorderedElementsAreArray(named));
    for (const auto& record : Toys().GetAllTriggerScrollSlotSettings()) {
        EXPECT_NE(record->mainTitleName, "") << record->id;
        // Casting to a reference throws if a record is of another type, so the type is checked
        // along with the icon.
        EXPECT_TRUE(dynamic_cast<EmbededTriggerUISettings&>(*record).uiIconSprite) << record->id;
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Catalogue, KeepsFavouritesAndTheUsersSlimesInStepWithTheProfile) {
    // Stored before the catalogue exists, so these entries test the filling; the favourites added
    // after it test the updates.
    ASSERT_TRUE(Player().AddTrigger({.BuilderVersion = 2, .Id = "mine"}));
    ASSERT_TRUE(Player().AddTriggerToFavorite("mine"));
    ASSERT_TRUE(Player().AddTriggerToFavorite("gold"));
    Fill();
    ASSERT_TRUE(Toys().AddToFavorites("cat"));
    // Adding a favourite twice succeeds but must not list it twice.
    ASSERT_TRUE(Toys().AddToFavorites("cat"));
    // An unknown id is accepted as well, but leaves an error and appears neither in the list nor
    // in the profile.
    ASSERT_TRUE(Toys().AddToFavorites("nonsense"));
    // The shipped toy comes before the user's slime although the slime was made a favourite first;
    // cat, added after the filling, goes last.
    EXPECT_THAT(Ids(Toys().GetFavoriteTriggerScrollSlotSettings()), ElementsAre("gold", "mine", "cat"));
    EXPECT_THAT(errors, ElementsAre("Can't find UI setting for id: nonsense"));

    // Removes the slime mine, which must also vanish from the favourites and from the profile, or
    // a favourite would point at nothing.
    ASSERT_TRUE(Toys().RemoveTrigger(Toys().GetUserTriggerScrollSlotSettings().front()->id));
    EXPECT_THAT(Toys().GetUserTriggerScrollSlotSettings(), IsEmpty());
    EXPECT_THAT(Ids(Toys().GetFavoriteTriggerScrollSlotSettings()), ElementsAre("gold", "cat"));
    EXPECT_THAT(Player().GetFavoritesList(), ElementsAre("gold", "cat"));
    EXPECT_EQ(Toys().CreativeTriggerCount(), 0);
}

TEST_F(Catalogue, MigratesOldSlimesAndPlaysEachWithItsOwnValues) {
    const SoundItem sounds = SoundsLibrary::FromResources().soundItems.back();
    // This slime has sounds but no bank. Filling must find the library item with the same sounds,
    // take over its bank, clear the old list and raise the version from 1 to 2.
    ASSERT_TRUE(Player().AddTrigger({.BuilderVersion = 1, .Id = "old", .TouchAudioEventInfos = sounds.audioInfos}));
    ASSERT_TRUE(
        Player().AddTrigger({.BuilderVersion = 1, .Id = "banked", .DecorationIDs = {"hearts"}, .BankName = "syrup"}));
    Fill();
    const auto& old = Player().GetCreativeTriggersList().front();
    EXPECT_EQ(old.BuilderVersion, 2);
    EXPECT_THAT(old.TouchAudioEventInfos, IsEmpty());

    EXPECT_EQ(Toys().GetTriggerSettingsWithId("old")->soundBank, sounds.soundBank);
    // A slime that already names its bank keeps it, and its decorations reach the settings that
    // the game plays with.
    const auto banked = Toys().GetTriggerSettingsWithId("banked");
    EXPECT_EQ(banked->soundBank, "syrup");
    EXPECT_THAT(banked->InGameSettingsAs<TriggerInGameSettings3D>()->decorationPresetIds, ElementsAre("hearts"));
}

TEST_F(Catalogue, AnswersOnlyTheLatestRequestOnceAndThenLoadsItsSounds) {
    Fill();
    const auto toys = Shipped();
    const std::string &decoded = toys[0].Id, &slow = toys[1].Id;
    // Loaded once in advance, so that below it can be answered faster than the slow one, which is
    // new.
    Load(decoded);
    Settle();
    answers.clear();

    // Three requests in a row, of which the last two are for the same toy. One answer must come:
    // the slow toy has been overtaken, and the repeated request may not be answered twice.
    for (const std::string& id : {slow, decoded, decoded}) Load(id);
    Settle();
    EXPECT_THAT(answers, ElementsAre(Pair(decoded, decoded)));
    EXPECT_TRUE(Get<FmodBundles>().HasBankLoaded(toys[0].BankName));
    // The overtaken toy's bundle was opened for nothing and must close once the two seconds of
    // grace have passed.
    Wait(2.1f);
    EXPECT_FALSE(Get<BundlesManager>().IsLoadedBundle(slow));

    answers.clear();
    Load(slow);
    // A cancelled request gets no answer at all, whereas a missing toy is answered with nothing in
    // it. The final list therefore has one entry.
    Toys().CancelTriggerSettingsLoad();
    Settle();
    Load("missing");
    Settle();
    EXPECT_THAT(answers, ElementsAre(Pair("missing", "")));
}

TEST_F(Catalogue, DropsItsLoadsWhenTheSceneIsLeftOrTheAppQuits) {
    Fill();
    const auto toys = Shipped();
    // Leaves the scene at two moments: at once after the request, and one frame later, when the
    // loading may have got further.
    for (int frames = 0; frames < 2; ++frames) {
        Load(toys[frames].Id);
        Frames(frames);
        Fill();
    }
    Load(toys[2].Id);
    Frames();
    Quit();
    // The collected answers belong to the test and outlive the app, so a callback made while
    // quitting would show up here.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
