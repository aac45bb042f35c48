#pragma once
// How the game's own code loads content: one asset by address through a process-wide cache that
// never lets go, or every asset carrying all of a set of labels. Neither load fails towards its
// caller: a failure is one log line and an empty result. Main thread only.
//   auto loading = AssetLoader::LoadAssetAsync<engine::TextAsset>("Text/Localization/en.csv");
//   std::shared_ptr<engine::TextAsset> text = co_await loading;

#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Task.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Vantorel::Api::Utilities {

namespace detail {
// The full name of an asset class for log lines, from the class and the kind it loads.
std::string AssetTypeNameOf(std::type_index type, std::string_view kind);
} // namespace detail

// The full type name an asset class is reported under ("Engine.Audio.AudioClip").
template <class T> std::string AssetTypeName() {
    if constexpr (requires { T::StaticTypeName(); })
        return T::StaticTypeName();
    else
        return detail::AssetTypeNameOf(std::type_index(typeid(T)), engine::AssetKindOf<T>());
}

class AssetLoader {
public:
    AssetLoader() = delete;

    // One address's entry in the cache: the asset (null for none) and how often it was asked for.
    struct LoadedAsset {
        std::shared_ptr<engine::Asset> asset;
        int useCount = 0;
    };

    // Prefix that turns an address into the full address below the content folder.
    static constexpr std::string_view AssetRoot = "assets/";
    // The clip played instead of one that could not be loaded, below the asset root.
    static constexpr std::string_view FallbackAudioPath = "Audio/Player/Test_Voice.mp3";
    // AssetRoot followed by FallbackAudioPath.
    static std::string FallbackAudioAddress();

    // The asset of type T at the address, from the cache when it was loaded before; null when it
    // cannot be had (a missing clip yields the fallback clip instead).
    template <class T> static engine::Task<std::shared_ptr<T>> LoadAssetAsync(std::string addressPath);
    // Every asset of type T carrying all of the labels, in the order the asset system delivers
    // them; nullopt when there is none. Never cached.
    template <class T>
    static engine::Task<std::optional<std::vector<std::shared_ptr<T>>>>
    LoadAssetsAsync(std::vector<std::string> keys);

    // Every address loaded so far with its asset and use count.
    static const std::map<std::string, LoadedAsset, std::less<>>& LoadedAssets();
    // Empties the cache, for tests that change the content folder; the game never calls it.
    static void ForgetLoadedAssets();

private:
    using AssetList = std::optional<std::vector<std::shared_ptr<engine::Asset>>>;

    using AddressLoad = engine::Task<std::shared_ptr<engine::Asset>> (*)(std::string address);
    using LabelLoad = engine::Task<AssetList> (*)(std::vector<std::string> labels);

    // The cached load by address, with its fallback and log lines; typeName and accepts describe T.
    static engine::Task<std::shared_ptr<engine::Asset>> LoadByAddress(std::string address,
                                                                      std::string typeName, bool isAudioClip,
                                                                      bool (*accepts)(const engine::Asset&),
                                                                      AddressLoad load);
    // The load by labels, with its log lines.
    static engine::Task<AssetList> LoadByLabels(std::vector<std::string> keys, std::string typeName,
                                                LabelLoad load);

    // One load of a T from the asset system; null on failure.
    template <class T> static engine::Task<std::shared_ptr<engine::Asset>> LoadOne(std::string address) {
        auto handle = engine::Assets::Load<T>(address);
        std::shared_ptr<T> loaded = co_await handle;
        co_return loaded;
    }
    // One label load of T from the asset system; nullopt on failure.
    template <class T> static engine::Task<AssetList> LoadAll(std::vector<std::string> labels) {
        auto handle = engine::Assets::LoadAll<T>(std::move(labels));
        std::vector<std::shared_ptr<T>> loaded = co_await handle;
        if (handle.Status() != engine::LoadStatus::Succeeded) co_return std::nullopt;
        co_return std::vector<std::shared_ptr<engine::Asset>>(loaded.begin(), loaded.end());
    }
};

template <class T> engine::Task<std::shared_ptr<T>> AssetLoader::LoadAssetAsync(std::string addressPath) {
    engine::Task<std::shared_ptr<engine::Asset>> loading =
        LoadByAddress(std::move(addressPath), AssetTypeName<T>(), std::is_same_v<T, engine::audio::AudioClip>,
                      &engine::detail::IsAssetOf<T>, &LoadOne<T>);
    std::shared_ptr<engine::Asset> asset = co_await loading;
    co_return std::dynamic_pointer_cast<T>(asset);
}

template <class T>
engine::Task<std::optional<std::vector<std::shared_ptr<T>>>>
AssetLoader::LoadAssetsAsync(std::vector<std::string> keys) {
    engine::Task<AssetList> loading = LoadByLabels(std::move(keys), AssetTypeName<T>(), &LoadAll<T>);
    AssetList assets = co_await loading;
    if (!assets) co_return std::nullopt;
    std::vector<std::shared_ptr<T>> typed;
    typed.reserve(assets->size());
    for (const auto& asset : *assets)
        typed.push_back(std::static_pointer_cast<T>(asset));
    co_return typed;
}

} // namespace Vantorel::Api::Utilities
