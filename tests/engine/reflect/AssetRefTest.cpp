// An asset reference bound to a loaded asset reads the asset's own address; whatever replaces
// the asset later, the reference never reads an address that went with a freed asset.

#include "engine/reflect/AssetRef.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Loaded {
    std::string address;
};

std::shared_ptr<Loaded> LoadedAt(std::string address) {
    return std::make_shared<Loaded>(Loaded{std::move(address)});
}

TEST(AssetRefBinding, ABoundReferenceReadsTheAssetsAddressWithoutACopy) {
    auto asset = LoadedAt("Audio/Sounds/coin-pickup-long-name.wav");
    engine::AssetRef<Loaded> ref;
    ref.Bind(asset, asset->address);
    EXPECT_EQ(&ref.Address(), &asset->address);
    EXPECT_EQ(ref.Get(), asset.get());
    EXPECT_TRUE(ref);

    const engine::AssetRef<Loaded> copy = ref;
    EXPECT_EQ(copy.Address(), asset->address);
    EXPECT_EQ(copy.Get(), asset.get());
}

// Each way of replacing a bound asset, then the old asset is freed (AddressSanitizer turns a
// read of its address into a failure).
TEST(AssetRefBinding, ReplacingTheBoundAssetLeavesNoAddressOfTheOldOne) {
    const struct {
        const char* name;
        void (*replace)(engine::AssetRef<Loaded>& ref, const std::shared_ptr<Loaded>& other);
        std::string address;
        bool resolved;
    } cases[] = {
        {"resolved to another asset keeps the address as its own",
         [](engine::AssetRef<Loaded>& ref, const std::shared_ptr<Loaded>& other) { ref.SetResolved(other); },
         "Audio/Sounds/first-clip-with-a-long-name.wav", true},
        {"a new address forgets the asset",
         [](engine::AssetRef<Loaded>& ref, const std::shared_ptr<Loaded>&) { ref.SetAddress("Audio/b.wav"); },
         "Audio/b.wav", false},
        {"bound to another asset reads that one's address",
         [](engine::AssetRef<Loaded>& ref, const std::shared_ptr<Loaded>& other) { ref.Bind(other, other->address); },
         "Audio/Sounds/second-clip-with-a-long-name.wav", true},
        {"bound to nothing is cleared",
         [](engine::AssetRef<Loaded>& ref, const std::shared_ptr<Loaded>&) { ref.Bind(nullptr, std::string()); },
         "", false},
    };
    for (const auto& c : cases) {
        auto first = LoadedAt("Audio/Sounds/first-clip-with-a-long-name.wav");
        const auto second = LoadedAt("Audio/Sounds/second-clip-with-a-long-name.wav");
        engine::AssetRef<Loaded> ref;
        ref.Bind(first, first->address);
        c.replace(ref, second);
        first.reset();
        EXPECT_EQ(ref.Address(), c.address) << c.name;
        EXPECT_EQ(ref.Get() != nullptr, c.resolved) << c.name;
        EXPECT_EQ(static_cast<bool>(ref), !c.address.empty()) << c.name;
    }
}

} // namespace
