/*
 * Works out the network state afresh from the system's interface list at every call, unless the
 * content is local.
 */
#include "platform/device/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Platform {
namespace {

bool IsAnyInterfaceUp() {
    ifaddrs* interfaces = nullptr;
    // A list that cannot be read counts as no network.
    if (getifaddrs(&interfaces) != 0) return false;
    bool isUp = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // Loopback is in the mask but not in the expected value, so an interface passes only with
        // that flag clear and the other two set.
        isUp |= (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    }
    freeifaddrs(interfaces);
    return isUp;
}

}  // namespace

NetworkReachability InterfaceReachability::State() const {
    return isContentLocal || IsAnyInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                : NetworkReachability::NotReachable;
}

}  // namespace Platform
