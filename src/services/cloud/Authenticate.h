#pragma once

#include "engine/core/Event.h"
#include "platform/cloud/CloudClient.h"
#include "services/cloud/FirebaseAppInitializing.h"

namespace Tessavo::Authentication {

class IAuthenticate {
public:
    /// Raised after the attempt, whatever came of it.
    Engine::Event<> Authenticated;

    virtual ~IAuthenticate() = default;
    virtual bool IsAuthenticated() const = 0;
};

}  // namespace Tessavo::Authentication

namespace Brenquil::Auth::FirebasePlugin {

class IAuthenticatedDependent {
public:
    virtual ~IAuthenticatedDependent() = default;

    /// After the sign-in attempt, with whether the user is signed in.
    virtual void StartService(bool status) = 0;
};

/// Signs the user in anonymously: one attempt per run.
class Authenticate final : public Engine::Tracked,
                           public Brenquil::FirebasePlugin::IFirebaseService,
                           public Tessavo::Authentication::IAuthenticate {
public:
    Authenticate(Platform::ICloudClient& client, std::vector<IAuthenticatedDependent*> dependents)
        : client(client), dependents(std::move(dependents)) {}

    void CheckAndFixDependencies(bool) override { StartService(); }
    bool IsAuthenticated() const override { return isAuthenticated; }

private:
    using SignIn = Engine::Result<Platform::ICloudClient::User>;

    void StartService();
    void OnAnswer(SignIn user);

    Platform::ICloudClient& client;
    std::vector<IAuthenticatedDependent*> dependents;
    bool isAuthenticated = false;
};

}  // namespace Brenquil::Auth::FirebasePlugin
