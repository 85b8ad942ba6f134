#pragma once

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Result.h"

namespace Platform {
class ICloudClient;
}

namespace Brenquil::FirebasePlugin {

/// A service that waits for the cloud back end.
class IFirebaseService {
public:
    virtual ~IFirebaseService() = default;

    /// On the main thread, once, with whether the back end can be used.
    virtual void CheckAndFixDependencies(bool status) = 0;
};

/// Starts the back end, and then the services that stand on it.
class FirebaseAppInitializing : public Engine::Tracked {
public:
    FirebaseAppInitializing(Platform::ICloudClient& client, std::vector<IFirebaseService*> firebaseServices)
        : client(client), firebaseServices(std::move(firebaseServices)) {}

    void Initialize();

private:
    void OnChecked(Engine::Result<> status);

    Platform::ICloudClient& client;
    std::vector<IFirebaseService*> firebaseServices;
};

}  // namespace Brenquil::FirebasePlugin
