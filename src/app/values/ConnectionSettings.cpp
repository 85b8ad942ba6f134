/*
 * Picks the storage address that is in use from the four configured ones.
 */
#include "app/values/ConnectionSettings.h"

#include "app/debug/AppDebugModes.h"

namespace Tessavo::ApplicationUtils {

void ConnectionSettings::Initialize() {
    DebugTopic{AppDebugModes::COMMON}("Initialize : ConnectionSettings");
    // The four addresses must be filled in before this call, since the chosen one is copied.
    SetServerHost(ServerConfiguration::Production);
}

void ConnectionSettings::SetServerHost(ServerConfiguration server) {
    switch (server) {
        case ServerConfiguration::Testing: serverHost = testHost; break;
        case ServerConfiguration::Develop: serverHost = devHost; break;
        // An unknown stage uses the stage server, while a number outside the enumeration falls to
        // production.
        case ServerConfiguration::Unknown:
        case ServerConfiguration::Stage: serverHost = stageHost; break;
        default: serverHost = prodHost;
    }
}

}  // namespace Tessavo::ApplicationUtils
