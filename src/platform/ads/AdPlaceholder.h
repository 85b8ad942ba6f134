#pragma once

#include "engine/scene/SceneObject.h"
#include "platform/ads/AdPresenter.h"

namespace Platform {

/// Stands where a network's ad would, with a button for each way in which one can end.
class AdPlaceholder final : public Engine::Tracked, public IAdPresenter {
public:
    void ShowFullScreen(bool isRewarded, Engine::Callback<AdOutcome> ended) override;
    void ShowBanner(AdPosition position, Engine::Callback<> tapped) override;
    void HideBanner() override;

private:
    bool isFullScreenShown = false;
    Engine::Ref<Engine::SceneObject> banner;
};

}  // namespace Platform
