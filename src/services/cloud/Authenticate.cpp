/*
 * Runs the anonymous sign-in and tells the dependents how each attempt ended. The back end's start
 * makes the first attempt; the network's return and SignInWanted lead to TryAgain, which makes
 * later ones until one succeeds.
 */
#include "services/cloud/Authenticate.h"

#include "app/debug/AppDebugModes.h"
#include "app/network/NetworkController.h"
#include "engine/core/OnMainThread.h"

namespace Brenquil::Auth::FirebasePlugin {

using namespace Tessavo::ApplicationUtils;

Authenticate::Authenticate(Platform::ICloudClient& client, std::vector<IAuthenticatedDependent*> dependents)
    : client(client), dependents(std::move(dependents)) {
    // The parameter has been moved from by now, so the loop must name the member.
    for (IAuthenticatedDependent* dependent : this->dependents) {
        dependent->SignInWanted.Add(this, &Authenticate::TryAgain);
    }
    Tessavo::Network::NetworkController::OnNetworkChangeState.Add(this, [this](bool isReachable) {
        if (isReachable) TryAgain();
    });
}

void Authenticate::CheckAndFixDependencies(bool) {
    isStarted = true;
    StartService();
}

void Authenticate::TryAgain() {
    if (isStarted && !isSigningIn && !isAuthenticated) StartService();
}

void Authenticate::StartService() {
    isSigningIn = true;
    client.SignInAnonymously(Engine::OnMainThread<SignIn>({this, &Authenticate::OnAnswer}));
}

void Authenticate::OnAnswer(SignIn user) {
    constexpr DebugTopic LOG{AppDebugModes::REQUESTS, "Authenticate"};
    // Cleared before anyone is told, so a dependent that raises SignInWanted from its StartService
    // can begin a new attempt.
    isSigningIn = false;
    isAuthenticated = bool(user);
    if (user) {
        LOG("User signed in successfully: {0} ({1})", user->displayName, user->id);
    } else {
        LOG("SignInAnonymouslyAsync encountered an error: {}", user.Error());
    }
    Authenticated.Raise();
    for (IAuthenticatedDependent* dependent : dependents) dependent->StartService(isAuthenticated);
}

}  // namespace Brenquil::Auth::FirebasePlugin
