#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdvertisingManager.h"

/// Drives the ads manager from buttons, and logs what its provider reports.
class AdsDemoView final : public Engine::Component {
public:
    void ShowRewardVideo() { Ask(&Manager::ShowRewardVideo); }
    void ShowBanner() { Ask(&Manager::ShowBanner); }
    void ShowInterstitial() { Ask(&Manager::ShowInterstitial); }
    void PreparationContent() { Ask(&Manager::PreparationContent); }
    void Reset() { Ask(&Manager::Reset); }

private:
    using Manager = Tessavo::Ads::AdvertisingManager;

    void Inject(Engine::Container& container) override;
    void Start() override;
    void OnDisable() override;
    void Subscribe();
    void Ask(void (Manager::*request)()) {
        if (manager) (manager->*request)();
    }

    Manager* manager = nullptr;  ///< Null when ads are switched off.
};
