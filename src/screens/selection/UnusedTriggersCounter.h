#pragma once

#include <map>

#include "screens/selection/TriggerPick.h"
#include "services/analytics/EventData.h"

class DataCommutator;
class SelectTriggerController;

/// Keeps, in two analytics parameters, how many of the catalogue's triggers the user has never opened.
/// An opened trigger is remembered as a preference under its own id.
class UnusedTriggersCounter : public Engine::Tracked {
public:
    UnusedTriggersCounter(DataCommutator& dataCommutator, SelectTriggerController& selectTriggerController,
                          const EventData& eventData);

    void Initialize();
    void Dispose();

private:
    using CountParam = std::shared_ptr<Tessavo::Analytics::AnalyticEventIntParam>;

    static bool IsUserTrigger(const TriggerUISettingsBase& settings);

    void Init();
    void OnTriggerActivate(const TriggerRecord& settings);
    void CheckTriggerInLocalList(const std::string& triggerId);
    void ChangeTriggersCount(TriggerAvailabilityType type, bool isIncrement);

    DataCommutator& dataCommutator;
    SelectTriggerController& selectTriggerController;
    std::map<std::string, TriggerAvailabilityType> triggersDictionary;
    std::map<TriggerAvailabilityType, CountParam> countParams;
};
