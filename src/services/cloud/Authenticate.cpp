#include "services/cloud/Authenticate.h"

#include "app/debug/AppDebugModes.h"
#include "engine/core/OnMainThread.h"

namespace Brenquil::Auth::FirebasePlugin {

using namespace Tessavo::ApplicationUtils;

void Authenticate::StartService() {
    client.SignInAnonymously(Engine::OnMainThread<SignIn>({this, &Authenticate::OnAnswer}));
}

void Authenticate::OnAnswer(SignIn user) {
    constexpr DebugTopic LOG{AppDebugModes::REQUESTS, "Authenticate"};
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
