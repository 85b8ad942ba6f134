#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Tessavo::BundlesSystem {
class BundlesManager;
class ContentLoader;
}  // namespace Tessavo::BundlesSystem
namespace Velmora::Scripts::Triggers {
class IconsLoader;
}

enum class LoadingIconStates { None = 0, Preview = 1, Loading = 2, Complete = 3, Hidden = 4 };

/// Knows whether a slot's trigger and its sounds are on the device, and shows their download.
class TriggerLoadChecker final : public Engine::Component {
public:
    // Each of these may be left empty.
    Engine::Ref<Engine::SceneObject> previewCircle;
    Engine::Ref<Engine::SceneObject> fadeMask;
    Engine::Ref<Engine::Image> loadProgressBar;
    Engine::Ref<Engine::Image> lockImage;
    Engine::Ref<Engine::Image> loadableLabelImage;
    Engine::Ref<Engine::Text> progressText;

    Engine::Callback<> OnBundleLoadedSuccessfully;
    /// When a download that the slot started fails, with the downloader's error number for it.
    Engine::Callback<int> OnBundleLoadFailed;

    /// May be called again when the slot is given another trigger. `isLocal`: its settings are built in.
    void Init(const std::string& triggerId, const std::string& bank, bool isLocal);

    LoadingIconStates LoadingIconState() const { return loadingIconState; }
    /// `Loading` queues whatever is missing.
    void SetLoadingIconState(LoadingIconStates state);
    bool IsTriggerLoaded() const { return loadingIconState == LoadingIconStates::Complete; }
    bool IsTriggerLoading() const { return loadingIconState == LoadingIconStates::Loading; }

    bool IsVisualPartLoaded() const;
    bool IsBankLoaded() const;
    bool IsContentLoaded() const { return bundlesManager && IsVisualPartLoaded() && IsBankLoaded(); }
    bool IsContentLoading() const;
    bool IsBundleBankExist(const std::string& bank) const;

    void CheckLoadingState();
    /// The same, once `Init` has run.
    void UpdateLoadingState();
    void DownloadBundle() { SetLoadingIconState(LoadingIconStates::Loading); }

    void GetSizeOfAsset(Engine::Callback<bool, int> callback) { GetSizeOfAssetsSoundBank(id, std::move(callback)); }
    void GetSizeOfAssetsSoundBank(const std::string& soundId, Engine::Callback<bool, int> callback);

    void UpdateProgressView(float progressValue);
    void UpdateProgressViewWithBank(float progressBundle, float progressBank);

private:
    void Inject(Engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowLayout(LoadingIconStates state);
    void Queue(const std::string& bundleName);
    Engine::Routine CheckProgress();
    float ProgressOf(const std::string& bundleName, bool isLoaded) const;
    bool IsOwnFile(const std::string& fileName) const;

    Tessavo::BundlesSystem::ContentLoader* contentLoader = nullptr;
    Tessavo::BundlesSystem::BundlesManager* bundlesManager = nullptr;
    Velmora::Scripts::Triggers::IconsLoader* iconsLoader = nullptr;

    std::string id;
    std::string bankName;
    bool isInit = false;
    bool isLocalTrigger = false;
    bool isNeedToLoadSoundBank = false;  ///< As things stood at `Init`.
    LoadingIconStates loadingIconState = LoadingIconStates::None;
    Engine::RoutineHandle downloadableProgressCoroutine;
};
