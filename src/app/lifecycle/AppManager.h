#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

struct AppSettings;

/// Applies the app's settings to the engine, and relays what the system reports.
class AppManager final : public Engine::Component {
public:
    static inline Engine::Event<bool> OnApplicationPauseEvent;
    static inline Engine::Event<bool> OnApplicationChangeFocusEvent;
    static inline Engine::Event<> OnApplicationQuitEvent;

    /// With no settings, the engine keeps its defaults.
    void Construct(const AppSettings* appSettings);
    void Init(const AppSettings& settings);
    void ApplicationOnLowMemory();

private:
    void Inject(Engine::Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
