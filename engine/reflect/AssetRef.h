#pragma once
// A field that names an asset by its address ({"$asset": "Textures/cat.png"} in content).
// The loader stores the address; the asset system installs a hook that resolves it to the
// loaded asset once the objects exist.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace engine {

// The part of every asset reference that does not depend on the asset's type.
class AssetRefBase {
public:
    AssetRefBase() = default;
    explicit AssetRefBase(std::string address) : _address(std::move(address)) {}

    // The address below the asset root; empty when unset.
    const std::string& Address() const { return _sharedAddress && _asset ? *_sharedAddress : _address; }
    // Replaces the address and forgets the resolved asset.
    void SetAddress(std::string address);
    // The resolved asset, or nullptr before resolution (or without an asset system).
    const std::shared_ptr<void>& Resolved() const { return _asset; }
    // Stores the asset the hook found; it must be of the type AssetType() names.
    void SetResolved(std::shared_ptr<void> asset);
    // Points the reference at a loaded asset and reads the address the asset itself keeps,
    // which lives as long as the reference holds the asset: sounds started every frame point
    // at their clips this way without copying the address each time. An empty asset clears
    // the reference.
    void Bind(std::shared_ptr<void> asset, const std::string& assetAddress);
    // True when an address is set.
    explicit operator bool() const { return !Address().empty(); }

private:
    std::string _address;
    // Set by Bind: the asset's own address, read instead of _address while _asset is held.
    const std::string* _sharedAddress = nullptr;
    std::shared_ptr<void> _asset;
};

// A reference to an asset of type T.
template <class T> class AssetRef : public AssetRefBase {
public:
    using AssetRefBase::AssetRefBase;
    // The resolved asset, or nullptr.
    T* Get() const { return static_cast<T*>(Resolved().get()); }
    T* operator->() const { return Get(); }
};

// Resolves one loaded reference: the wanted asset type, the reference to fill; false with an
// error text when the address cannot serve that type (the load then fails).
using AssetResolveHook =
    std::function<bool(std::type_index assetType, AssetRefBase& ref, std::string& error)>;

// Installs (or, with an empty function, removes) the hook the loaders call for every asset field.
void SetAssetResolveHook(AssetResolveHook hook);
// The installed hook; empty until the asset system installs one.
const AssetResolveHook& GetAssetResolveHook();

} // namespace engine
