#include "engine/platform/Reachability.h"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

TEST(PlatformReachability, OverrideDecidesUntilCleared) {
    const bool live = Reachability::IsNetworkReachable();
    Reachability::SetOverride(true);
    EXPECT_TRUE(Reachability::IsNetworkReachable());
    Reachability::SetOverride(false);
    EXPECT_FALSE(Reachability::IsNetworkReachable());
    Reachability::SetOverride(std::nullopt);
    EXPECT_EQ(Reachability::IsNetworkReachable(), live);
}

} // namespace
} // namespace engine::platform
