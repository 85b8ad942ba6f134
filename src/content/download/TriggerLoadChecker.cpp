/*
 * Compares what a slot's trigger needs with what is on the device, and turns the answer into one
 * state that drives the slot's icons, downloads and callbacks. State changes go through
 * SetLoadingIconState, which CheckLoadingState calls with a freshly worked out state whenever an
 * event about the slot's files comes in. Entering Loading queues the missing parts and starts a
 * routine that redraws the progress until the state changes. Inject has to come first, since the
 * checks use the managers it stores, and events are heeded only once Init has run.
 */
#include "content/download/TriggerLoadChecker.h"

#include <fmt/core.h>

#include <cmath>

#include "app/state/GameConstants.h"
#include "content/bundles/BundlesManager.h"
#include "content/bundles/IconsLoader.h"
#include "content/download/ContentLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using Tessavo::BundlesSystem::BundlesManager;
using Tessavo::BundlesSystem::ContentLoader;
using enum LoadingIconStates;

namespace {

constexpr float PROGRESS_INTERVAL_SECONDS = 0.1f;

std::string FileOf(const std::string& bundleName) {
    // The loader and its events use file names, while the bundle manager uses bare names without
    // the extension.
    return bundleName + BundlesManager::BundleExtension;
}

}  // namespace

void TriggerLoadChecker::Init(const std::string& triggerId, const std::string& bank, bool isLocal) {
    id = triggerId;
    bankName = bank;
    isLocalTrigger = isLocal;
    // Settled here once: a slot with no bank, or with its bank already present, counts its sounds
    // as loaded without asking the manager again.
    isNeedToLoadSoundBank = !bankName.empty() && !IsBundleBankExist(bankName);
    if (loadableLabelImage) {
        loadableLabelImage->SetSprite(iconsLoader->GetSpriteByName(GameConstants::TRIGGER_BUNDLE_SPRITE_NAME));
    }
    isInit = true;
    CheckLoadingState();
}

void TriggerLoadChecker::SetLoadingIconState(LoadingIconStates state) {
    if (state == loadingIconState) return;
    // Stored before the layout and the callbacks run, so that code they call meets the new state,
    // and setting it again returns at once.
    loadingIconState = state;
    ShowLayout(state);
    // Stopped on every change, so leaving Loading ends the redraws and entering it starts from no
    // running routine.
    downloadableProgressCoroutine.Stop();
    if (state == Loading) {
        if (!IsVisualPartLoaded()) Queue(id);
        if (!IsBankLoaded()) Queue(bankName);
        downloadableProgressCoroutine = StartRoutine(CheckProgress());
    }
    // Also reached when the first check after Init finds everything present, with no download at
    // all.
    if (state == Complete) OnBundleLoadedSuccessfully();
}

bool TriggerLoadChecker::IsVisualPartLoaded() const {
    return isLocalTrigger || bundlesManager->IsBundleExistAndValid(id);
}

bool TriggerLoadChecker::IsBankLoaded() const {
    return !isNeedToLoadSoundBank || IsBundleBankExist(bankName);
}

bool TriggerLoadChecker::IsContentLoading() const {
    return contentLoader->IsDownloadingContent(FileOf(id)) ||
           (isNeedToLoadSoundBank && contentLoader->IsDownloadingContent(FileOf(bankName)));
}

bool TriggerLoadChecker::IsBundleBankExist(const std::string& bank) const {
    return bundlesManager->IsBundleExistAndValid(bank);
}

void TriggerLoadChecker::CheckLoadingState() {
    // Loaded is asked before loading, so a finished slot stays Complete. With the trigger present
    // and its bank still downloading, the answer is Loading.
    SetLoadingIconState(IsContentLoaded() ? Complete : IsContentLoading() ? Loading : Preview);
}

void TriggerLoadChecker::UpdateLoadingState() {
    if (isInit) CheckLoadingState();
}

void TriggerLoadChecker::GetSizeOfAssetsSoundBank(const std::string& soundId, Engine::Callback<bool, int> callback) {
    contentLoader->GetSizeOfAsset(FileOf(soundId), std::move(callback));
}

void TriggerLoadChecker::UpdateProgressView(float progressValue) {
    if (loadProgressBar) loadProgressBar->SetFillAmount(progressValue);
    // Rounded up, so a download that has barely begun shows a sign of life: 0.001 gives 1%.
    if (progressText) progressText->SetText(fmt::format("{0}%", int(std::ceil(progressValue * 100))));
}

void TriggerLoadChecker::UpdateProgressViewWithBank(float progressBundle, float progressBank) {
    // The part that is further behind sets the bar: a trigger at 1 and a bank at 0.25 show 25%.
    UpdateProgressView(std::min(progressBundle, progressBank));
}

void TriggerLoadChecker::Inject(Engine::Container& container) {
    contentLoader = &container.Get<ContentLoader>();
    bundlesManager = &container.Get<BundlesManager>();
    iconsLoader = &container.Get<Velmora::Scripts::Triggers::IconsLoader>();
}

void TriggerLoadChecker::OnEnable() {
    ContentLoader::ContentLoadSuccessEvent.Add(this, [this](const std::string& fileName) {
        if (IsOwnFile(fileName)) CheckLoadingState();
    });
    ContentLoader::ContentLoadFailEvent.Add(this, [this](const std::string& fileName) {
        if (!IsOwnFile(fileName) || IsTriggerLoaded()) return;
        // Noted before the state becomes Preview, which would make this false. If both files fail
        // in turn, the second finds Preview and reports nothing, unless Loading was set again in
        // between.
        const bool wasLoading = IsTriggerLoading();
        SetLoadingIconState(Preview);
        if (wasLoading) OnBundleLoadFailed(contentLoader->LastFailureCode(fileName));
    });
    BundlesManager::OnBundleSetAside.Add(this, [this](const std::string& bundle) {
        // A bundle that is set aside may be missing now, so a Complete slot can fall back to
        // Preview.
        if (IsOwnFile(FileOf(bundle))) CheckLoadingState();
    });
    // A slot that was switched off heard nothing meanwhile, and its routine has ended.
    UpdateLoadingState();
    // A state that was Loading before and still is makes SetLoadingIconState return early, so the
    // routine is restarted here.
    if (IsTriggerLoading() && !downloadableProgressCoroutine.IsRunning()) {
        downloadableProgressCoroutine = StartRoutine(CheckProgress());
    }
}

void TriggerLoadChecker::OnDisable() {
    // The handlers hold this object's pointer, so they must not outlive its time enabled.
    ContentLoader::ContentLoadSuccessEvent.Remove(this);
    ContentLoader::ContentLoadFailEvent.Remove(this);
    BundlesManager::OnBundleSetAside.Remove(this);
}

void TriggerLoadChecker::ShowLayout(LoadingIconStates state) {
    if (lockImage) lockImage->SetAlpha(0);
    if (loadableLabelImage) loadableLabelImage->Object().SetActive(state != Complete && state != Hidden);
    if (previewCircle) previewCircle->SetActive(state == Preview);
    if (fadeMask) fadeMask->SetActive(state == Loading);
    if (loadProgressBar) loadProgressBar->Object().SetActive(state == Loading);
    if (progressText) progressText->Object().SetActive(state == Loading);
}

void TriggerLoadChecker::Queue(const std::string& bundleName) {
    contentLoader->AddToQueueForDownloads(FileOf(bundleName), bundlesManager->GetBundleVersionInConfig(bundleName));
}

Engine::Routine TriggerLoadChecker::CheckProgress() {
    while (true) {
        UpdateProgressViewWithBank(ProgressOf(id, IsVisualPartLoaded()), ProgressOf(bankName, IsBankLoaded()));
        co_await Engine::Seconds(PROGRESS_INTERVAL_SECONDS);
    }
}

float TriggerLoadChecker::ProgressOf(const std::string& bundleName, bool isLoaded) const {
    // A loaded part counts as 1, which cannot hold back the smaller of the two values.
    return isLoaded ? 1 : contentLoader->GetDownloadProgress(FileOf(bundleName));
}

bool TriggerLoadChecker::IsOwnFile(const std::string& fileName) const {
    return isInit && (fileName == FileOf(id) || fileName == FileOf(bankName));
}
