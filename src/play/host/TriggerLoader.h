#pragma once

#include "play/host/TriggerLoaderBase.h"
#include "services/analytics/AnalyticEventParam.h"

/// The host of a scene, as opposed to a preview's: it also notes which trigger is being played.
class TriggerLoader final : public TriggerLoaderBase {
public:
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> lastActivatedTriggerId;

    void SetNewTrigger(const TriggerSettings& settings, bool isForcibly) override {
        TriggerLoaderBase::SetNewTrigger(settings, isForcibly);
        lastActivatedTriggerId->Value = settings.id;
    }
};
