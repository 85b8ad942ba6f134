#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Tessavo::RemoteConfig {

/// Raises its events on the main thread.
class IRemoteConfigProvider {
public:
    Engine::Event<> StartInitialization;
    /// Also after a fetch that failed.
    Engine::Event<> Ready;

    virtual ~IRemoteConfigProvider() = default;

    virtual std::string GetStringValues(const std::string& key) const = 0;
    virtual bool GetBoolValues(const std::string& key) const = 0;
};

/// Values that are tuned from the back end. Until the fetch has answered, every key is empty or false.
/// Absent from the container when remote configuration is switched off.
class RemoteConfigKeeper : public Engine::Tracked {
public:
    /// The default value of each key.
    struct Settings {
        struct Container {
            std::string Key;
            std::string Value;
        };
        std::vector<Container> valuesList;
    };

    explicit RemoteConfigKeeper(IRemoteConfigProvider* provider) : provider(provider) {}

    void Initialize();
    void Dispose();

    bool IsFetchComplete() const { return isFetchComplete; }
    std::string GetStringValues(const std::string& key) const;
    bool GetBoolValues(const std::string& key) const;

    /// Each event is raised once in a run, so a latecomer asks `IsFetchComplete` first.
    void Subscribe(Engine::Callback<> callback, Engine::Callback<> startInitCallback = {});
    void UnSubscribe(const Engine::Tracked* owner);

private:
    IRemoteConfigProvider* provider;
    bool isFetchComplete = false;
    Engine::Event<> StartInitializeProvider;
    Engine::Event<> ActivateProvider;
};

}  // namespace Tessavo::RemoteConfig
