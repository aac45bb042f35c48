#pragma once
// Whether the network can be reached at all, for features that need it (adverts, links).

#include <optional>

namespace engine::platform {

// A coarse network test: some non-loopback interface is up, running and has an address.
class Reachability {
public:
    // The override when one is set, else the interfaces' state right now.
    static bool IsNetworkReachable();
    // Forces the answer (tests); nullopt goes back to asking the interfaces.
    static void SetOverride(std::optional<bool> reachable);
};

} // namespace engine::platform
