/*
 * Binds the app's own services, then does work at once: it sets the audio session and raises the
 * stored count of sessions. Each call counts another session, so install it once per launch.
 */
#include "installers/app/ProjectInstaller.h"

#include "app/lifecycle/AudioSettings.h"
#include "app/preferences/StatisticsManager.h"
#include "content/bundles/TriggerLoadPreCaching.h"
#include "content/config/ConfigReader.h"
#include "content/profile/PlayerProfileController.h"
#include "services/environment/DeviceEnvironment.h"
#include "services/remoteconfig/ABTestController.h"

void ProjectInstaller::InstallBindings(Engine::Container& container) const {
    using namespace Velmora::Scripts;
    container.Bind<DeviceEnvironment>();
    container.Bind<PlayerProfile::PlayerProfileController, Tessavo::ApplicationUtils::ConfigReader>();
    container.Bind<ABTestController, Tessavo::RemoteConfig::RemoteConfigKeeper*>();
    container.Bind<Managers::TriggerLoadPreCaching, Tessavo::BundlesSystem::BundlesManager>().Eager();

    Tessavo::Audio::AudioSettings::SetAudioSession(Tessavo::Audio::AudioSession::CategoryPlayback);
    StatisticsManager::SetSessionsCount(StatisticsManager::OneMore(StatisticsManager::SessionsCount()));
    // Read back after the raise, so the event parameter includes this launch. `countSession` must
    // be set before installation.
    countSession->Value = StatisticsManager::SessionsCount();
}
