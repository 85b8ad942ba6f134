/*
 * Opens a trigger on the play screen and returns once it can be played. The command downloads the
 * bundles it needs, supplies a photo where one is called for, and then either picks the trigger on
 * the open play screen or loads the scene with it. Last it waits until the trigger is reported
 * active, nothing covers the screen and its sound is ready. Each wait goes through `Driver::Until`
 * and so fails with a `CommandError` after its time limit.
 */
#include <algorithm>

#include "app/files/AppFilesManager.h"
#include "app/preferences/StatisticsManager.h"
#include "app/state/GameConstants.h"
#include "content/bundles/BundlesManager.h"
#include "content/bundles/FmodBundles.h"
#include "content/catalogue/DataCommutator.h"
#include "content/config/ConfigReader.h"
#include "content/download/ContentLoader.h"
#include "content/profile/PlayerProfileController.h"
#include "content/settings/TriggerInGameSettings.h"
#include "drive/Driver.h"
#include "engine/assets/Resources.h"
#include "engine/di/Scenes.h"
#include "engine/render/Graphics.h"
#include "engine/render/SceneFade.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/gallery/Gallery.h"
#include "platform/storage/Files.h"
#include "scenes/ads/PromoTemplates.h"
#include "screens/selection/SelectTriggerController.h"
#include "screens/windows/GUIManagerBase.h"
#include "services/analytics/AnalyticsTable.h"

using namespace Engine;
using namespace Tessavo::BundlesSystem;

namespace {

Container& Services() {
    // Asked anew at each use, because the container belongs to the active scene and `Open` may
    // change that.
    return Scenes::ActiveRoot().Context();
}

bool IsInPlayScene() {
    // The name alone is not enough while a change of scene is still under way.
    return Scenes::ActiveName() == GameConstants::INGAME_SCENE && !Scenes::IsChanging();
}

/// The play screen is up, with nothing over it.
bool IsReadyToPlay() {
    // Has to come first, as the window manager below is taken from the active scene's services.
    if (!IsInPlayScene()) return false;
    const auto& windows = Services().Get<GUIManagerBase>();
    const BaseGUIScreen* screen = windows.ActiveScreen();
    // A screen whose group does not block raycasts is not taking touches yet.
    if (!screen || screen->ScreenType() != ScreenTypes::TriggersInGame || !screen->ParentCanvasGroup().blocksRaycasts)
        return false;
    // A single active child among the popups means that something lies over the screen.
    const auto isUp = [](const auto& popup) { return popup->ActiveSelf(); };
    return std::ranges::none_of(windows.popupsParent->Children(), isUp) && !SceneFade::IsShowing();
}

/// The bundles that a trigger needs, which are none for a user-made slime.
std::vector<std::string> BundlesOf(const std::string& id) {
    using namespace Velmora::Scripts::PlayerProfile;
    const auto& slimes = Services().Get<PlayerProfileController>().GetCreativeTriggersList();
    if (std::ranges::count(slimes, id, &TriggerContainer::Id) > 0) return {};

    auto& configs = Services().Get<Tessavo::ApplicationUtils::ConfigReader>();
    const auto catalogue =
        configs.LoadConfigWithCheckDownloadedOrLoadLocal<TriggersDataConfig>(TriggersDataConfig::FILE_NAME);
    // With no catalogue to read, the list is empty and the search ends in the error below.
    for (const TriggerSettingsDTO& record : catalogue.value_or(TriggersDataConfig()).triggerSettings) {
        if (record.Id != id) continue;
        std::vector<std::string> bundles;
        // A trigger that is not embedded has a bundle under its own id, and its sound bank is a
        // second one. An embedded trigger without a bank needs nothing.
        if (record.StorageType != StorageType::Embeded) bundles.push_back(id);
        if (!record.BankName.empty()) bundles.push_back(record.BankName);
        return bundles;
    }
    throw CommandError("there is no trigger " + id);
}

void Download(Driver& driver, const std::string& bundle) {
    auto& bundles = Services().Get<BundlesManager>();
    if (bundles.IsBundleExistAndValid(bundle)) return;
    Services().Get<ContentLoader>().AddToQueueForDownloads(bundle + BundlesManager::BundleExtension,
                                                           bundles.GetBundleVersionInConfig(bundle));
    // The time limit holds for each bundle, not for all of them together.
    driver.Until([&] { return bundles.IsBundleExistAndValid(bundle); }, "the download of " + bundle);
}

/// Stands for the person's pick, unless they have made one.
void PickSamplePhoto(Platform::IGallery& gallery) {
    if (TriggerInGameSettingsPhoto::IsAvailableSavedTexture(gallery)) return;
    const auto photo = Resources::Load<Texture>("sample_photo");
    const RenderTexture copy(photo->Width(), photo->Height());
    // Lasts until the function returns, so both the drawing and the capture happen while `copy` is
    // the target.
    const Graphics::TargetScope target(&copy);
    Material material(Shader::Unlit(), Blend::Opaque);
    material.SetMainTexture(photo);
    Graphics::DrawQuads(material, std::array{Graphics::Quad()});

    const std::string path = Tessavo::ApplicationUtils::AppFilesManager::RootPath() + "/sample_photo.png";
    if (const auto saved = Platform::Files::Replace(path, Graphics::Capture().EncodePng()); !saved)
        throw CommandError(saved.Error());
    // The path is recorded only after the file has been written, so a failed write leaves the
    // setting as it was.
    if (const auto saved = TriggerInGameSettingsPhoto::SetPhotoTexturePath(path); !saved) {
        throw CommandError(saved.Error());
    }
}

void Open(Driver& driver, const std::string& id) {
    // On an open play screen the trigger is chosen through the selection controller, and the scene
    // is not loaded again.
    if (IsReadyToPlay()) {
        const TriggerRecord trigger = Services().Get<DataCommutator>().GetTriggerUISettingsWithId(id);
        return Services().Get<SelectTriggerController>().TriggerClickProcessed(trigger, {});
    }
    // Set before the load, so that the new scene finds the choice already made.
    StatisticsManager::ActiveTriggerId = id;
    StatisticsManager::AvailableTriggerIds.clear();
    // The entry scene may ask for a scene of its own in the same frame.
    do {
        Scenes::Load(GameConstants::INGAME_SCENE);
        driver.Frames();
    } while (!IsInPlayScene());
}

bool HasItsSound(const std::string& id) {
    const std::string& bank = Services().Get<DataCommutator>().GetTriggerUISettingsWithId(id)->bankName;
    auto& banks = Services().Get<FmodBundles>();
    // Without a bank, or with one that has no bundle, there is nothing to wait for. Otherwise the
    // wait would run into its limit.
    return bank.empty() || !banks.IsBankBundleExist(bank) || banks.IsBankReadyForUse(bank);
}

const Driver::Command play("play", [](Driver& driver, Arguments& arguments, Json&) {
    const std::string id = arguments.Rest();
    // Done before the scene opens. An unknown id throws here, with nothing changed yet.
    for (const std::string& bundle : BundlesOf(id)) Download(driver, bundle);
    if (id == GameConstants::PHOTO_SLIME) PickSamplePhoto(*driver.GetDevice().gallery);
    // Marks both dialogs as already shown, since a popup over the screen would keep
    // `IsReadyToPlay` false.
    StatisticsManager::SetIsWhisperAlertPopupShowed(true);
    StatisticsManager::SetIsRateAppDialogShowed(true);

    Open(driver, id);
    // Looked up only after `Open`, because the popup belongs to the scene that is active now.
    Scenes::ActiveRoot().GetInChildren<PromoPopup>()->SetEnabled(false);
    const auto shown = AnalyticsTable::StringParam(Params::LastActivatedTriggerId);
    // `Until` tests before it runs a frame. If the same trigger was already open, the condition
    // could hold from the last time, so the new request first gets a frame to take effect.
    driver.Frames();
    driver.Until([&] { return shown->Value == id && IsReadyToPlay() && HasItsSound(id); }, id);
});

}  // namespace
