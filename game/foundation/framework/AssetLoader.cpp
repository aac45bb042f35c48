/*
 * Does the type-independent half of content loading: the header's templates pass in the type's
 * name, a type check and a typed load function. An address is looked up in the shared cache first,
 * then loaded through that function and stored; a load by labels goes past the cache. A failure
 * ends as a log line and an empty result, while a cancellation is rethrown to the awaiting caller.
 * The cache has no lock, so calls must stay on one thread.
 */
#include "game/foundation/framework/AssetLoader.h"

#include "engine/assets/ContentAssets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Strings.h"

#include <stdexcept>
#include <utility>

namespace Vantorel::Api::Utilities {

namespace {

// Never destroyed: cached assets may give uses back to the asset system at exit, and that must
// not happen after the asset system's own store is gone.
std::map<std::string, AssetLoader::LoadedAsset, std::less<>>& Cache() {
    static auto* cache = new std::map<std::string, AssetLoader::LoadedAsset, std::less<>>;
    return *cache;
}

std::string KeyList(const std::vector<std::string>& keys) {
    return "[" + engine::text::Join(keys, ", ") + "]";
}

} // namespace

// Tries the table, then the reflection registry, then falls back to the kind. The table matches
// the exact type: a class derived from engine::DataAsset does not get its base's entry and goes on
// to the registry.
std::string detail::AssetTypeNameOf(std::type_index type, std::string_view kind) {
    static const std::map<std::type_index, std::string> builtIn = {
        {typeid(engine::Asset), "Engine.Assets.Asset"},
        {typeid(engine::TextAsset), "Engine.Assets.TextAsset"},
        {typeid(engine::JsonAsset), "Engine.Assets.JsonAsset"},
        {typeid(engine::TextureAsset), "Engine.Assets.TextureAsset"},
        {typeid(engine::AudioAsset), "Engine.Assets.AudioAsset"},
        {typeid(engine::DataAsset), "Engine.Assets.DataAsset"},
        {typeid(engine::TemplateAsset), "Engine.Assets.TemplateAsset"},
        {typeid(engine::audio::AudioClip), "Engine.Audio.AudioClip"},
        {typeid(engine::audio::AudioMixer), "Engine.Audio.AudioMixer"},
    };
    if (auto found = builtIn.find(type); found != builtIn.end()) return found->second;
    if (const auto* registered = engine::reflect::TypeRegistry::Find(type)) return registered->Name();
    return std::string(kind);
}

std::string AssetLoader::FallbackAudioAddress() {
    return std::string(AssetRoot) + std::string(FallbackAudioPath);
}

const std::map<std::string, AssetLoader::LoadedAsset, std::less<>>& AssetLoader::LoadedAssets() {
    return Cache();
}

void AssetLoader::ForgetLoadedAssets() {
    // Drops only the cache's own references, so an asset still held elsewhere lives on. The map
    // stays in place, but iterators into it become invalid.
    Cache().clear();
}

// Only a successful load is stored, so a failed address is tried again on the next request. The
// fallback clip is not stored under the requested address either; otherwise it would hide the real
// clip for good.
engine::Task<std::shared_ptr<engine::Asset>>
AssetLoader::LoadByAddress(std::string address, std::string typeName, bool isAudioClip,
                           bool (*accepts)(const engine::Asset&), AddressLoad load) {
    try {
        auto& cache = Cache();
        if (auto cached = cache.find(address); cached != cache.end()) {
            // The count goes up before the type check: a mismatch still counts as a use.
            ++cached->second.useCount;
            const std::shared_ptr<engine::Asset>& asset = cached->second.asset;
            if (asset && !accepts(*asset))
                throw std::runtime_error("The asset at " + address + " is a " + asset->Kind() + ", not a " +
                                         typeName);
            co_return asset;
        }

        engine::Task<std::shared_ptr<engine::Asset>> loading = load(address);
        std::shared_ptr<engine::Asset> loaded = co_await loading;
        if (loaded) {
            // A second load of the same address that finished meanwhile is overwritten: the
            // count is only bookkeeping and nothing reads it back.
            Cache()[address] = LoadedAsset{loaded, 1};
            co_return loaded;
        }

        if (isAudioClip) {
            // A missing voice line should still make a sound rather than leave silence.
            const std::string fallback = FallbackAudioAddress();
            engine::Log::Warning("Using fallback audio: " + fallback);
            auto handle = engine::Assets::Load<engine::audio::AudioClip>(fallback);
            std::shared_ptr<engine::audio::AudioClip> clip = co_await handle;
            co_return clip;
        }
        engine::Log::Warning("Failed to load " + typeName + " at " + address);
        co_return nullptr;
    } catch (const engine::TaskCanceled&) {
        // Passed on before the general handler, so a cancelled load is neither logged as an error
        // nor mistaken for a missing asset.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Load error: ") + e.what());
    }
    co_return nullptr;
}

engine::Task<AssetLoader::AssetList> AssetLoader::LoadByLabels(std::vector<std::string> keys,
                                                               std::string typeName, LabelLoad load) {
    try {
        // The keys are copied, not moved, because the error lines below still need them.
        engine::Task<AssetList> loading = load(keys);
        AssetList assets = co_await loading;
        // Tests whether there is a result, not whether it has entries: an empty list counts as
        // success.
        if (assets) co_return assets;
        engine::Log::Error("Failed to load " + typeName + ": Resource not found. Path = " + KeyList(keys));
    } catch (const engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("Error loading " + typeName + " " + KeyList(keys) + ": " + e.what());
    }
    co_return std::nullopt;
}

} // namespace Vantorel::Api::Utilities
