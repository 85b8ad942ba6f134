/*
 * Pushes the injected settings into the engine and relays its pause, focus and quit notices as
 * static events that other code can subscribe to without holding this component.
 */
#include "app/lifecycle/AppManager.h"

#include "app/lifecycle/AppSettings.h"
#include "app/lifecycle/AssetCache.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"

using Engine::Application;

void AppManager::Construct(const AppSettings* appSettings) {
    if (appSettings) Init(*appSettings);
}

void AppManager::Init(const AppSettings& settings) {
    Application::targetFrameRate = settings.targetFPS;
    Engine::Input::SetMultitouchEnabled(settings.isMultitouchEnabled);
    Application::sleepTimeout = settings.ScreenSleepTimeout();
}

void AppManager::ApplicationOnLowMemory() {
    AssetCache::Clear();
}

void AppManager::Inject(Engine::Container& container) {
    Construct(container.Find<AppSettings>());
}

void AppManager::Awake() {
    Application::PauseChanged.Add(this, [](bool isPaused) { OnApplicationPauseEvent.Raise(isPaused); });
    Application::FocusChanged.Add(this, [](bool hasFocus) { OnApplicationChangeFocusEvent.Raise(hasFocus); });
    Application::Quitting.Add(this, [] { OnApplicationQuitEvent.Raise(); });
}

void AppManager::OnEnable() {
    // Paired with the removal in OnDisable, so a memory warning clears the cache only while this
    // component is enabled. The relays added in Awake are not taken off there.
    Application::LowMemory.Add(this, &AppManager::ApplicationOnLowMemory);
}

void AppManager::OnDisable() {
    Application::LowMemory.Remove(this);
}
