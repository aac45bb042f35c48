#include "engine/platform/Reachability.h"

#include <atomic>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine::platform {

namespace {

// -1 none, 0 unreachable, 1 reachable.
std::atomic<int> overrideState{-1};

bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
        // Link-layer entries have flags too; only an IP address means the interface is configured.
        if (!entry->ifa_addr) continue;
        const int family = entry->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return found;
}

} // namespace

bool Reachability::IsNetworkReachable() {
    const int forced = overrideState.load();
    if (forced >= 0) return forced == 1;
    return AnyInterfaceUp();
}

void Reachability::SetOverride(std::optional<bool> reachable) {
    overrideState.store(reachable ? (*reachable ? 1 : 0) : -1);
}

} // namespace engine::platform
