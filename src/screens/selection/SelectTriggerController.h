#pragma once

#include "screens/selection/IPhotoRoute.h"
#include "screens/selection/TriggerPick.h"
#include "screens/selection/WhisperPopupChecker.h"
#include "services/analytics/EventData.h"

namespace AppModule::Tessavo::Notification {
class IRemoteNotificationController;
}

/// The gate that every tap on a trigger passes: it counts and reports the tap, sees to the photo pick and the whisper
/// alert, and then announces the selection. Every trigger is selected directly, whatever its availability.
class SelectTriggerController : public Engine::Tracked {
public:
    using Notifications = AppModule::Tessavo::Notification::IRemoteNotificationController;

    struct Settings {
        WhisperPopupChecker::Settings whisperPopupCheckerSettings;
        IPhotoRoute::Factory photoRoute;  ///< Without one, the photo slime is never selected.
    };

    /// Stands for every user-made slime in analytics.
    static constexpr const char* USER_TRIGGER_CUSTOM_ID = "custom_slime";

    /// A trigger is selected; whoever shows it makes the call once it is on screen.
    static inline Engine::Event<const std::string&, Engine::Callback<>> OnNewItemSelectedEvent;
    /// The selected trigger is on screen.
    static inline Engine::Event<> OnTriggerSelectedEvent;
    /// A trigger is offered for unlocking instead of being selected, which this gate never does.
    static inline Engine::Event<TriggerAvailabilityType, const TriggerRecord&> OnLockedItemClickEvent;

    Engine::Event<const TriggerRecord&> OnMaterialActivated;
    Engine::Event<bool> OnPhotoAvailabilityChanged;

    /// `notifications` may be null.
    SelectTriggerController(Settings settings, GUIManagerBase& guiManager, DataCommutator& dataCommutator,
                            const EventData& eventData, Notifications* notifications);

    void Initialize();
    void Dispose();

    /// `callback` learns whether the trigger was selected, possibly much later.
    void TriggerClickProcessed(const TriggerRecord& trigger, Engine::Callback<bool> callback);
    /// Past the whisper alert only, and not counted as a tap.
    void TrySelectAvailableTrigger(const TriggerRecord& trigger, Engine::Callback<bool> selectingCallback = {},
                                   Engine::Callback<> loadedTriggerCallback = {});
    /// Without a callback, `OnTriggerSelectedEvent` is raised once the trigger shows.
    void SelectTrigger(const TriggerRecord& trigger, Engine::Callback<> loadedTriggerCallback = {});

    bool IsPhotoAvailable();

private:
    using Event = std::shared_ptr<Tessavo::Analytics::AnalyticEvent>;
    using TextParam = std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam>;

    void CountTap();
    void HandlePhotoTriggerClick(const TriggerRecord& trigger, Engine::Callback<bool> callback);
    void ProcessPickPhotoCallback(const TriggerRecord& trigger, Engine::Callback<bool> callback, bool isSuccess);
    void SetupAvailabilityTypeParam(TriggerAvailabilityType type);
    IPhotoRoute* PhotoRoute();

    Settings settings;
    GUIManagerBase& guiManager;
    DataCommutator& dataCommutator;
    Notifications* notifications;
    WhisperPopupChecker whisperPopupChecker;
    std::unique_ptr<IPhotoRoute> photoRoute;

    Event photoTriggerSelectEvent;
    Event activateMaterialEvent;
    Event sessionCountEvent;
    Event clickMaterialEvent;
    TextParam accessTypeParam;
    TextParam availabilityTypeParam;
    TextParam activeMaterialNameParam;
    TextParam clickMaterialNameParam;
};
