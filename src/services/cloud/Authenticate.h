#pragma once

#include "engine/core/Event.h"
#include "platform/cloud/CloudClient.h"
#include "services/cloud/FirebaseAppInitializing.h"

namespace Tessavo::Authentication {

class IAuthenticate {
public:
    /// Raised after each attempt, whatever came of it.
    Engine::Event<> Authenticated;

    virtual ~IAuthenticate() = default;
    virtual bool IsAuthenticated() const = 0;
};

}  // namespace Tessavo::Authentication

namespace Brenquil::Auth::FirebasePlugin {

class IAuthenticatedDependent {
public:
    /// Raised by a dependent that needs the user signed in, and finds that they are not.
    Engine::Event<> SignInWanted;

    virtual ~IAuthenticatedDependent() = default;

    /// After each sign-in attempt, with whether the user is signed in.
    virtual void StartService(bool status) = 0;
};

/// Signs the user in anonymously once the back end has started. Until an attempt succeeds, it tries again whenever
/// the network comes back and whenever a dependent needs it, so a run that started offline can still go online.
class Authenticate final : public Engine::Tracked,
                           public Brenquil::FirebasePlugin::IFirebaseService,
                           public Tessavo::Authentication::IAuthenticate {
public:
    Authenticate(Platform::ICloudClient& client, std::vector<IAuthenticatedDependent*> dependents);

    void CheckAndFixDependencies(bool) override;
    bool IsAuthenticated() const override { return isAuthenticated; }

private:
    using SignIn = Engine::Result<Platform::ICloudClient::User>;

    void TryAgain();
    void StartService();
    void OnAnswer(SignIn user);

    Platform::ICloudClient& client;
    std::vector<IAuthenticatedDependent*> dependents;
    bool isStarted = false;
    bool isSigningIn = false;
    bool isAuthenticated = false;
};

}  // namespace Brenquil::Auth::FirebasePlugin
