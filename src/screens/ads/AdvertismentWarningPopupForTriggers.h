/*
 * Declares the ad offer for a trigger: the shared popup with its two buttons, plus a label that
 * follows the previewed trigger.
 */
#pragma once

#include "screens/ads/AdvertismentWarningPopup.h"

class TriggerPreviewController;
namespace Engine {
class Text;
}

/// The offer that unlocks one trigger, over a preview of it.
class AdvertismentWarningPopupForTriggers final : public AdvertismentWarningPopup {
public:
    Engine::Ref<Engine::Text> triggerNameLabel;

    void Activate(bool isImmediately, Engine::Callback<> callback) override;
    void Deactivate(bool isImmediately, Engine::Callback<> callback) override;

private:
    void Inject(Engine::Container& container) override;

    // Set by Inject, so it must have run before the first Activate.
    Engine::Ref<TriggerPreviewController> triggerPreviewController;
};
