/*
 * Remembers the last reachability that was seen and shares it through getters and static events,
 * polling from Initialize until Dispose.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "platform/device/Device.h"
#include "platform/device/Reachability.h"

namespace Tessavo::ApplicationUtils {
class CoroutineHelper;
}

namespace Tessavo::Network {

/// Polls whether the internet can be reached.
class NetworkController : public Engine::Tracked {
public:
    // Raised on any change of state, so a switch between two reachable kinds sends true again.
    static inline Engine::Event<bool> OnNetworkChangeState;
    // Comes just before OnNetworkChangeState sends false.
    static inline Engine::Event<> OnNetworkConnectionLost;

    NetworkController(ApplicationUtils::CoroutineHelper& coroutineHelper, Platform::Device& device)
        : coroutineHelper(coroutineHelper), device(device) {}

    void Initialize();
    void Dispose() { poll.Stop(); }

    bool IsInternetReachable() const { return networkReachableState != Platform::NetworkReachability::NotReachable; }
    Platform::NetworkReachability NetworkReachableState() const { return networkReachableState; }

private:
    static constexpr float POLL_SECONDS = 3;

    Engine::Routine Poll();
    void SetNetworkReachableState(Platform::NetworkReachability state);

    ApplicationUtils::CoroutineHelper& coroutineHelper;
    Platform::Device& device;
    // Assumed until the first poll: starting offline therefore counts as losing the connection,
    // while starting on the local network raises nothing.
    Platform::NetworkReachability networkReachableState = Platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    Engine::RoutineHandle poll;
};

}  // namespace Tessavo::Network
