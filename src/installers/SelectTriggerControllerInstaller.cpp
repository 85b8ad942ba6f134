/*
 * Binds the gate that selects triggers and the counter of unused ones. The counter is built from
 * the gate and the same catalogue, so both belong in one container.
 */
#include "installers/SelectTriggerControllerInstaller.h"

#include "content/catalogue/DataCommutator.h"
#include "screens/selection/UnusedTriggersCounter.h"
#include "screens/windows/GUIManagerBase.h"
#include "services/notifications/IRemoteNotificationController.h"

void SelectTriggerControllerInstaller::InstallBindings(Engine::Container& container) const {
    // The settings are copied into the factory, so it does not refer back to the installer. The
    // event registry is asked for by id, since AnalyticEventsInstaller can bind several of that
    // class.
    container.Bind<SelectTriggerController>([gateSettings = settings](Engine::Container& services) {
        return std::make_unique<SelectTriggerController>(
            gateSettings, services.Get<GUIManagerBase>(), services.Get<DataCommutator>(),
            services.Get<EventData>(EventData::MAIN_SCENE_ID), services.Find<SelectTriggerController::Notifications>());
    });
    container.Bind<UnusedTriggersCounter>([](Engine::Container& services) {
        return std::make_unique<UnusedTriggersCounter>(services.Get<DataCommutator>(),
                                                       services.Get<SelectTriggerController>(),
                                                       services.Get<EventData>(EventData::MAIN_SCENE_ID));
    });
}
