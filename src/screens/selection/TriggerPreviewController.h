#pragma once

#include "play/host/TriggerLoaderBase.h"
#include "screens/selection/TriggerPick.h"

class DataCommutator;

/// While enabled, shows a trigger that is on offer in place of the one being played, on a host of its own.
class TriggerPreviewController final : public Engine::Component {
public:
    static inline Engine::Event<bool>& OnTriggerPreviewChangeActivity =
        TriggerLoaderBase::OnTriggerPreviewChangeActivity;

    /// With the trigger's id.
    Engine::Event<const std::string&> OnPreviewUpdated;

private:
    void Inject(Engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnLockedItemClick(TriggerAvailabilityType availability, const TriggerRecord& trigger);
    void Show(const std::shared_ptr<TriggerSettings>& settings);

    DataCommutator* dataCommutator = nullptr;
    bool isPickItemCancelled = true;
    std::string previousLoadedTriggerIdFromBundle;
    std::string lastLoadedTriggerIdFromBundle;
};
