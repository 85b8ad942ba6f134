/*
 * Runs a routine that reads the reachability, waits POLL_SECONDS and repeats, raising events only
 * on a change.
 */
#include "app/network/NetworkController.h"

#include "app/scheduler/CoroutineHelper.h"
#include "platform/device/Device.h"

namespace Tessavo::Network {

void NetworkController::Initialize() {
    poll = coroutineHelper.StartRoutine(Poll());
}

Engine::Routine NetworkController::Poll() {
    while (true) {
        SetNetworkReachableState(device.reachability->State());
        co_await Engine::Seconds(POLL_SECONDS);
    }
}

void NetworkController::SetNetworkReachableState(Platform::NetworkReachability state) {
    if (state == networkReachableState) return;
    // Stored before the events go out, so a handler that calls IsInternetReachable gets the new
    // answer.
    networkReachableState = state;
    if (!IsInternetReachable()) OnNetworkConnectionLost.Raise();
    OnNetworkChangeState.Raise(IsInternetReachable());
}

}  // namespace Tessavo::Network
