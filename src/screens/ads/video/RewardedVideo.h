#pragma once

#include "engine/assets/LazyAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "platform/device/Device.h"
#include "screens/ads/video/VideoPlayerController.h"
#include "services/ads/IAdvertisementController.h"

namespace Engine {
class RectTransform;
}

namespace Tessavo::Ads {

/// One showing of the in-house ad: it slides up, plays, and ends on a banner. Only closing that banner is a success.
class RewardedVideo final : public BaseAdsGUIWindow {
public:
    /// One advertised clip.
    struct Settings {
        Engine::LazyAsset<Engine::TextAsset> videoClip;
        std::string url;
        float showDuration = 0.4f;
        Engine::Ease showCurve = Engine::Ease::OutCirc;
    };

    Engine::Ref<Engine::RectTransform> contentRoot;
    std::vector<Engine::Ref<Engine::Button>> linkButtons;
    Engine::Ref<VideoPlayerController> playerController;
    Engine::Ref<BaseAdsGUIWindow> fullscreenBanner;

    /// A clip that is missing or damaged is not available. An earlier request that is still pending gets no result.
    void ShowRewardedVideo(Settings entry, IAdvertisementController::ResultCallback resultAction);
    void Show() override;

private:
    void Inject(Engine::Container& container) override { device = &container.Get<Platform::Device>(); }

    Platform::Device* device = nullptr;

    void Awake() override;
    void FailWith(const std::string& reason);
    void Finish(AdvertisementResult result);

    Settings settings;
    IAdvertisementController::ResultCallback resultShowingVideoAction;
    Engine::Tween slide;
};

}  // namespace Tessavo::Ads
