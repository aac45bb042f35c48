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
    _asset.reset();
}

void SetAssetResolveHook(AssetResolveHook hook) {
    Hook() = std::move(hook);
}

const AssetResolveHook& GetAssetResolveHook() {
    return Hook();
}

} // namespace engine
