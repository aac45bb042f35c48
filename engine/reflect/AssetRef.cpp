#include "engine/reflect/AssetRef.h"

namespace engine {

namespace {
AssetResolveHook& Hook() {
    static AssetResolveHook hook;
    return hook;
}
} // namespace

void AssetRefBase::SetAddress(std::string address) {
    _address = std::move(address);
    _sharedAddress = nullptr;
    _asset.reset();
}

void AssetRefBase::SetResolved(std::shared_ptr<void> asset) {
    // The shared address belongs to the asset being let go: keep a copy of our own.
    if (_sharedAddress) {
        if (_asset) _address = *_sharedAddress;
        _sharedAddress = nullptr;
    }
    _asset = std::move(asset);
}

void AssetRefBase::Bind(std::shared_ptr<void> asset, const std::string& assetAddress) {
    if (!asset) {
        SetAddress(std::string());
        return;
    }
    _address.clear();
    _asset = std::move(asset);
    _sharedAddress = &assetAddress;
}

void SetAssetResolveHook(AssetResolveHook hook) {
    Hook() = std::move(hook);
}

const AssetResolveHook& GetAssetResolveHook() {
    return Hook();
}

} // namespace engine
