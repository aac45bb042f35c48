#pragma once
// The asset kinds that need the type registry and the scene loader: typed data records and
// object templates, and the resolution of {"$asset": address} fields. Installed once at start-up,
// after the scene loader exists:
//     engine::InstallContentAssets(loader);
// From then on every asset field a scene, template or data record names is loaded through the
// asset cache while the file is read (catalog rules and address confinement apply), and template
// addresses are served from the catalog.
//
// A data file holds one record: {"$type": "Game.Bonuses.BonusDefinition", "duration": 5, ...}.
// Its members are read strictly: an unknown one fails the load with the file and JSON path.
// A record whose type has engine::DataRecord as a registered base learns its asset's name.

#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/AssetRef.h"
#include "engine/reflect/TypeInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

namespace serialize {
class SceneLoader;
}

// One record of a registered type, read from a data file.
class DataAsset : public Asset {
public:
    static constexpr std::string_view KindName = "data";
    // A default record of the type, owned by the asset; the type must be creatable.
    explicit DataAsset(const reflect::TypeInfo& type);
    ~DataAsset() override;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;

    // The record's registered type.
    const reflect::TypeInfo& Type() const { return *_type; }
    // The record as a T (its own type or a registered base); nullptr when it is not one.
    template <class T> T* As() { return static_cast<T*>(_type->Upcast(_record, reflect::TypeOf<T>())); }
    // The same, read-only.
    template <class T> const T* As() const { return const_cast<DataAsset*>(this)->As<T>(); }
    // The record's address, for walking its fields through Type().
    void* Record() const { return _record; }

private:
    const reflect::TypeInfo* _type;
    void* _record;
};

// The parsed document of a template file (one object, as SceneLoader.h describes).
class TemplateAsset : public Asset {
public:
    static constexpr std::string_view KindName = "template";
    explicit TemplateAsset(nlohmann::ordered_json json) : _json(std::move(json)) {}
    // The template's object.
    const nlohmann::ordered_json& Json() const { return _json; }

private:
    nlohmann::ordered_json _json;
};

// Registers the "data" and "template" loaders and the asset field hook, and makes the loader
// read template addresses through the asset system. Safe to call again (another loader).
void InstallContentAssets(serialize::SceneLoader& loader);
// Takes the loaders and the hook out again (tests); loaders keep their template readers.
void UninstallContentAssets();

namespace detail {
// Loads an asset of class T now and wraps it so that the last copy gives the use back.
template <class T> std::shared_ptr<void> HoldAsset(std::string_view address, std::string& error) {
    struct Held {
        AssetHandle<T> handle;
        ~Held() { handle.Release(); }
    };
    AssetHandle<T> handle = Assets::LoadNow<T>(address);
    std::shared_ptr<T> asset = handle.Result();
    if (!asset) {
        error = handle.Error();
        return nullptr;
    }
    auto held = std::make_shared<Held>();
    held->handle = handle;
    // The handle keeps the asset alive; the pointer handed out is the asset as a T.
    return std::shared_ptr<void>(held, static_cast<void*>(asset.get()));
}
using AssetHolder = std::shared_ptr<void> (*)(std::string_view address, std::string& error);
void AddAssetClass(std::type_index type, AssetHolder holder);
} // namespace detail

// Lets AssetRef<T> fields resolve to assets of class T. The built-in classes, DataAsset,
// TemplateAsset and Asset (any kind) are known already; a module adding an asset class adds it.
template <class T> void RegisterAssetClass() {
    detail::AddAssetClass(std::type_index(typeid(T)), &detail::HoldAsset<T>);
}

} // namespace engine
