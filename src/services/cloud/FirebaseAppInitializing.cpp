/*
 * Checks the back end's dependencies and hands the outcome, on the main thread, to the services in
 * list order.
 */
#include "services/cloud/FirebaseAppInitializing.h"

#include "engine/core/Log.h"
#include "engine/core/OnMainThread.h"
#include "platform/cloud/CloudClient.h"

namespace Brenquil::FirebasePlugin {

void FirebaseAppInitializing::Initialize() {
    client.CheckAndFixDependencies(Engine::OnMainThread<Engine::Result<>>({this, &FirebaseAppInitializing::OnChecked}));
}

void FirebaseAppInitializing::OnChecked(Engine::Result<> status) {
    if (status) {
        Engine::Log::Info("FirebaseAppInitializing : init");
    } else {
        Engine::Log::Error("Could not resolve all Firebase dependencies: {0}", status.Error());
    }
    // A failure is passed on as well, as false, so that a service can react to it instead of
    // waiting.
    for (IFirebaseService* service : firebaseServices) service->CheckAndFixDependencies(bool(status));
}

}  // namespace Brenquil::FirebasePlugin
