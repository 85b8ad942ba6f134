#include "screens/selection/SelectTriggerController.h"

#include "app/preferences/StatisticsManager.h"
#include "engine/assets/Resources.h"
#include "screens/home/HomeScreenTriggerHandler.h"
#include "screens/library/TriggersLibraryScreen.h"
#include "screens/strip/TriggerScrollController.h"
#include "screens/windows/GUIManagerBase.h"
#include "services/notifications/IRemoteNotificationController.h"

using namespace Engine;

namespace {

/// By then people have seen enough of the app to know whether they want its reminders.
constexpr int TAP_THAT_ASKS_FOR_NOTIFICATIONS = 2;

TriggerPickEvent* const ENTRANCES[] = {&TriggerScrollController::OnNewItemClick,
                                       &TriggersLibraryScreen::OnNewTriggerSelected,
                                       &Velmora::GUI::HomeScreenTriggerHandler::NewTriggerSelected};

std::string ReportedName(const TriggerUISettingsBase& trigger) {
    return trigger.triggerType == TriggerType::User3DTrigger ? SelectTriggerController::USER_TRIGGER_CUSTOM_ID
                                                             : trigger.id;
}

const char* NameOf(TriggerAvailabilityType type) {
    constexpr TriggerAvailabilityType ALSO_FREE{2};
    if (type == TriggerAvailabilityType::Free || type == ALSO_FREE) return "Free";
    if (type == TriggerAvailabilityType::RewardedVideo) return "RewardedVideo";
    return type == TriggerAvailabilityType::ShareApp ? "ShareApp" : "None";
}

}  // namespace

SelectTriggerController::SelectTriggerController(Settings gateSettings, GUIManagerBase& guiManager,
                                                 DataCommutator& dataCommutator, const EventData& eventData,
                                                 Notifications* notifications)
    : settings(std::move(gateSettings)),
      guiManager(guiManager),
      dataCommutator(dataCommutator),
      notifications(notifications),
      whisperPopupChecker(guiManager, settings.whisperPopupCheckerSettings),
      photoTriggerSelectEvent(eventData.GetEventByKey(Events::PhotoTriggerSelect)),
      activateMaterialEvent(eventData.GetEventByKey(Events::ActivateMaterialEvent)),
      sessionCountEvent(eventData.GetEventByKey(Events::StartSession)),
      clickMaterialEvent(eventData.GetEventByKey(Events::ClickMaterial)),
      accessTypeParam(eventData.GetStringParamByKey(Params::AccessTypeParam)),
      availabilityTypeParam(eventData.GetStringParamByKey(Params::AvailabilityTypeParam)),
      activeMaterialNameParam(eventData.GetStringParamByKey(Params::MaterialNameParam)),
      clickMaterialNameParam(eventData.GetStringParamByKey(Params::MaterialName)) {}

void SelectTriggerController::Initialize() {
    for (TriggerPickEvent* entrance : ENTRANCES) entrance->Add(this, &SelectTriggerController::TriggerClickProcessed);
}

void SelectTriggerController::Dispose() {
    for (TriggerPickEvent* entrance : ENTRANCES) entrance->Remove(this);
}

void SelectTriggerController::TriggerClickProcessed(const TriggerRecord& trigger, Callback<bool> callback) {
    CountTap();
    clickMaterialNameParam->Value = ReportedName(*trigger);
    SetupAvailabilityTypeParam(trigger->triggerAvailabilityType);
    accessTypeParam->Value = "Free";
    clickMaterialEvent->SendEvent();

    if (trigger->triggerType == TriggerType::Photo3DTrigger)
        return HandlePhotoTriggerClick(trigger, std::move(callback));
    TrySelectAvailableTrigger(trigger, std::move(callback));
}

void SelectTriggerController::TrySelectAvailableTrigger(const TriggerRecord& trigger, Callback<bool> selectingCallback,
                                                        Callback<> loadedTriggerCallback) {
    const auto finish = [this, trigger, selectingCallback, loadedTriggerCallback](bool isAllowed) {
        if (isAllowed) SelectTrigger(trigger, loadedTriggerCallback);
        selectingCallback(isAllowed);
    };
    if (!whisperPopupChecker.IsWhisper(trigger->id)) return finish(true);
    whisperPopupChecker.HandleWhisperPopupShowing({this, finish});
}

void SelectTriggerController::SelectTrigger(const TriggerRecord& trigger, Callback<> loadedTriggerCallback) {
    if (!loadedTriggerCallback) loadedTriggerCallback = {this, [] { OnTriggerSelectedEvent.Raise(); }};
    guiManager.MarkTriggerSelected();
    OnNewItemSelectedEvent.Raise(trigger->id, loadedTriggerCallback);
    OnMaterialActivated.Raise(trigger);

    if (!std::exchange(StatisticsManager::IsSessionCountSend, true)) sessionCountEvent->SendEvent();
    activeMaterialNameParam->Value = ReportedName(*trigger);
    activateMaterialEvent->SendEvent();
}

bool SelectTriggerController::IsPhotoAvailable() {
    return PhotoRoute() && photoRoute->IsPhotoAvailable();
}

void SelectTriggerController::CountTap() {
    const int taps = StatisticsManager::OneMore(StatisticsManager::CountUsedSlimes());
    StatisticsManager::SetCountUsedSlimes(taps);
    if (taps == TAP_THAT_ASKS_FOR_NOTIFICATIONS && notifications) notifications->RegisterForNotifications();
}

void SelectTriggerController::HandlePhotoTriggerClick(const TriggerRecord& trigger, Callback<bool> callback) {
    if (!PhotoRoute()) return callback(false);
    photoRoute->TryToOpenPhoto(
        {this, [this, trigger, callback](bool isSuccess) { ProcessPickPhotoCallback(trigger, callback, isSuccess); }});
}

void SelectTriggerController::ProcessPickPhotoCallback(const TriggerRecord& trigger, Callback<bool> callback,
                                                       bool isSuccess) {
    isSuccess ? TrySelectAvailableTrigger(trigger, callback) : callback(false);
    Resources::UnloadUnused();
}

void SelectTriggerController::SetupAvailabilityTypeParam(TriggerAvailabilityType type) {
    availabilityTypeParam->Value = NameOf(type);
}

IPhotoRoute* SelectTriggerController::PhotoRoute() {
    if (!photoRoute && settings.photoRoute) {
        const auto announce = [this](bool isAvailable) { OnPhotoAvailabilityChanged.Raise(isAvailable); };
        photoRoute = settings.photoRoute({guiManager, dataCommutator, photoTriggerSelectEvent, {this, announce}});
    }
    return photoRoute.get();
}
