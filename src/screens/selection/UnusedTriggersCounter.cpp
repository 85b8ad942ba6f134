/*
 * Counts the catalogue's unopened triggers by availability and writes the totals straight into the
 * analytics parameters. Counting starts at once if the catalogue is filled, otherwise when it
 * reports being filled. After that, each activation of a listed trigger that has no preference yet
 * lowers its type's count by one and stores the preference. Triggers of the user's own making are
 * left out throughout.
 */
#include "screens/selection/UnusedTriggersCounter.h"

#include "app/preferences/AppPlayerPrefs.h"
#include "content/catalogue/DataCommutator.h"
#include "engine/core/Log.h"
#include "screens/selection/SelectTriggerController.h"

using Tessavo::ApplicationUtils::AppPlayerPrefs;

UnusedTriggersCounter::UnusedTriggersCounter(DataCommutator& dataCommutator,
                                             SelectTriggerController& selectTriggerController,
                                             const EventData& eventData)
    : dataCommutator(dataCommutator),
      selectTriggerController(selectTriggerController),
      countParams{{TriggerAvailabilityType::Free, eventData.GetIntParamByKey(Params::CountUnviewedFree)},
                  {TriggerAvailabilityType::RewardedVideo, eventData.GetIntParamByKey(Params::CountUnviewedAds)}} {
    // Parameters the event data did not supply are dropped here, so the code below can dereference
    // what remains without a check.
    std::erase_if(countParams, [](const auto& entry) { return !entry.second; });
}

void UnusedTriggersCounter::Initialize() {
    selectTriggerController.OnMaterialActivated.Add(this, &UnusedTriggersCounter::OnTriggerActivate);
    if (dataCommutator.IsTriggersContentFilled()) return Init();
    dataCommutator.OnTriggersContentFilled.Add(this, &UnusedTriggersCounter::Init);
}

void UnusedTriggersCounter::Dispose() {
    dataCommutator.OnTriggersContentFilled.Remove(this);
}

bool UnusedTriggersCounter::IsUserTrigger(const TriggerUISettingsBase& settings) {
    return settings.triggerType == TriggerType::User3DTrigger || settings.triggerType == TriggerType::Photo3DTrigger;
}

void UnusedTriggersCounter::Init() {
    // Starting again from zero keeps a repeated fill of the catalogue from adding to the old
    // totals.
    for (const auto& [type, parameter] : countParams) parameter->Value = 0;
    triggersDictionary.clear();
    for (const TriggerRecord& trigger : dataCommutator.GetAllTriggerScrollSlotSettings()) {
        // `emplace` keeps the first entry for an id, so an id listed twice is counted once, under
        // its first availability.
        if (!IsUserTrigger(*trigger)) triggersDictionary.emplace(trigger->id, trigger->triggerAvailabilityType);
    }
    // With three free triggers, one of which has a preference, the free parameter ends at 2.
    for (const auto& [id, type] : triggersDictionary) {
        if (!AppPlayerPrefs::HasKey(id)) ChangeTriggersCount(type, true);
    }
}

void UnusedTriggersCounter::OnTriggerActivate(const TriggerRecord& settings) {
    if (!IsUserTrigger(*settings)) CheckTriggerInLocalList(settings->id);
}

void UnusedTriggersCounter::CheckTriggerInLocalList(const std::string& triggerId) {
    // Ids come from a downloaded file, so one that names another preference, such as the consent, must leave it be.
    if (AppPlayerPrefs::HasKey(triggerId)) return;
    // An id outside the catalogue gets no preference and changes no count.
    if (!triggersDictionary.contains(triggerId)) return Engine::Log::Error("CANNOT FIND TRIGGER OR DICTIONARY IS NULL");
    ChangeTriggersCount(triggersDictionary[triggerId], false);
    // This makes the next activation of the same trigger return at the first check, so its count
    // falls only once.
    AppPlayerPrefs::SetBool(triggerId, true);
}

void UnusedTriggersCounter::ChangeTriggersCount(TriggerAvailabilityType type, bool isIncrement) {
    // A type with no parameter is skipped, whether it isn't one of the two counted or its
    // parameter was null.
    if (countParams.contains(type)) countParams[type]->Value += isIncrement ? 1 : -1;
}
