/*
 * Connects data records and object templates to the asset system. InstallContentAssets registers a
 * loader for both kinds, the hook that fills asset fields, and the scene loader's template reader.
 * A data file is parsed, its "$type" is looked up in the type registry, and its members are read
 * into a fresh record owned by a DataAsset. Reading those members can load further assets, so
 * LoadData may be re-entered before it returns. The loaders report failure by throwing, and the
 * asset store turns that into a failed load.
 */
#include "engine/assets/ContentAssets.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/DataRecord.h"
#include "engine/reflect/Reflect.h"
#include "engine/serialize/ContentFiles.h"
#include "engine/serialize/JsonRead.h"
#include "engine/serialize/SceneLoader.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace engine {

using serialize::Json;

// Not read from content: the loader fills the name in.
ENGINE_REFLECT(DataRecord, "Engine.DataRecord") {}

// The asset owns a record known only by its runtime type. A throw here skips the destructor, so
// Destroy never sees a null record.
DataAsset::DataAsset(const reflect::TypeInfo& type) : _type(&type), _record(type.Create()) {
    if (!_record) throw std::invalid_argument("type '" + type.Name() + "' cannot be created");
}

DataAsset::~DataAsset() {
    _type->Destroy(_record);
}

namespace detail {

namespace {
// Maps an asset field's C++ class to the function that loads and holds such an asset. Being a
// function-local static, it exists by the time the first AddAssetClass call needs it, even during
// static initialisation.
std::map<std::type_index, AssetHolder>& Classes() {
    static std::map<std::type_index, AssetHolder> classes{
        {typeid(Asset), &HoldAsset<Asset>},
        {typeid(TextAsset), &HoldAsset<TextAsset>},
        {typeid(JsonAsset), &HoldAsset<JsonAsset>},
        {typeid(TextureAsset), &HoldAsset<TextureAsset>},
        {typeid(AudioAsset), &HoldAsset<AudioAsset>},
        {typeid(DataAsset), &HoldAsset<DataAsset>},
        {typeid(TemplateAsset), &HoldAsset<TemplateAsset>},
    };
    return classes;
}
} // namespace

void AddAssetClass(std::type_index type, AssetHolder holder) {
    Classes()[type] = holder;
}

} // namespace detail

namespace {

// How error lines name an asset's file, as the scene loader names its files ("content/assets/...").
std::string FileLabel(const AssetSource& source) {
    return serialize::ContentFiles(Assets::ContentRoot()).Label("assets/" + source.address);
}

// Throws with the file's label and the path "/", the document root, when the text does not parse.
Json ParseDocument(const AssetSource& source, const std::string& label) {
    std::string text(source.bytes.begin(), source.bytes.end());
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    Json document;
    std::string error;
    if (!serialize::ParseContent(text, document, error)) throw std::runtime_error(label + ": /: " + error);
    return document;
}

// The data files being read right now: a record whose asset fields lead back to its own file
// would otherwise load itself without end.
std::vector<std::string>& Reading() {
    static std::vector<std::string> reading;
    return reading;
}

// Popping in the destructor also covers a throw from LoadData; an address left behind would make
// each later load of that file look like a loop. A copy would pop twice, so copying is deleted.
class ReadingScope {
public:
    explicit ReadingScope(const std::string& address) { Reading().push_back(address); }
    ~ReadingScope() { Reading().pop_back(); }
    ReadingScope(const ReadingScope&) = delete;
    ReadingScope& operator=(const ReadingScope&) = delete;
};

std::shared_ptr<Asset> LoadData(const AssetSource& source) {
    const std::string label = FileLabel(source);
    // The cache cannot end such a loop, because an asset enters it only after its loader returns.
    // If A refers to B and B to A, the list holds A and B when A comes round again, and that inner
    // load throws. The check must precede the scope, which adds this same address.
    if (std::find(Reading().begin(), Reading().end(), source.address) != Reading().end())
        throw std::runtime_error(label + ": its asset fields lead back to the file itself");
    const ReadingScope scope(source.address);
    const Json document = ParseDocument(source, label);
    if (!document.is_object())
        throw std::runtime_error(label + ": /: a data file is an object with \"$type\"");
    const auto named = document.find("$type");
    if (named == document.end() || !named->is_string())
        throw std::runtime_error(label + ": /: a data file names its record type in \"$type\"");
    const std::string name(serialize::TypeNameOf(named->get_ref<const std::string&>()));
    const reflect::TypeInfo* type = reflect::TypeRegistry::Find(name);
    if (!type) throw std::runtime_error(label + ": /$type: unknown type '" + name + "'");
    if (!type->CanCreate())
        throw std::runtime_error(label + ": /$type: type '" + name + "' cannot be created");
    auto asset = std::make_shared<DataAsset>(*type);
    // Content is read strictly, so a misspelt member fails here instead of silently keeping a default.
    serialize::ReadOptions options;
    options.strict = true;
    options.resolveAssets = true;
    try {
        serialize::ReadFields(document, *type, asset->Record(), options, "");
    } catch (const serialize::ReadError& e) {
        // Rethrown with the file's label in front, since the reader's message alone does not say
        // which file it concerns.
        throw std::runtime_error(label + ": " + e.what());
    }
    // Records whose type does not lead up to DataRecord are left without a name.
    if (auto* named = static_cast<DataRecord*>(type->Upcast(asset->Record(), reflect::TypeOf<DataRecord>())))
        named->SetAssetName(source.name);
    return asset;
}

std::shared_ptr<Asset> LoadTemplate(const AssetSource& source) {
    const std::string label = FileLabel(source);
    Json document = ParseDocument(source, label);
    // The rest is checked when an instance is built, where the path inside the scene is known.
    if (!document.is_object()) throw std::runtime_error(label + ": /: a template file holds one object");
    return std::make_shared<TemplateAsset>(std::move(document));
}

// Fills one asset field from its address. On failure it returns false without calling SetResolved
// on the reference.
bool ResolveAssetField(std::type_index type, AssetRefBase& ref, std::string& error) {
    const auto& classes = detail::Classes();
    const auto found = classes.find(type);
    if (found == classes.end()) {
        error = "the field's asset class is not one the asset system loads";
        return false;
    }
    std::shared_ptr<void> held = found->second(ref.Address(), error);
    if (!held) return false;
    ref.SetResolved(std::move(held));
    return true;
}

} // namespace

void InstallContentAssets(serialize::SceneLoader& loader) {
    AssetKinds::Register(std::string(DataAsset::KindName), LoadData);
    AssetKinds::Register(std::string(TemplateAsset::KindName), LoadTemplate);
    SetAssetResolveHook(ResolveAssetField);
    // The reader lives in the loader, so the reference to it cannot dangle.
    loader.SetTemplateReader(
        [&loader](std::string_view address, std::string& text, std::string& label, std::string& error) {
            // Set before the load, so the caller has the label for its error line on failure too.
            label = loader.Content().Label("assets/" + std::string(address));
            AssetHandle<TemplateAsset> handle = Assets::LoadNow<TemplateAsset>(address);
            std::shared_ptr<TemplateAsset> asset = handle.Result();
            if (!asset) {
                error = handle.Error();
                return false;
            }
            // The dump is an independent copy, so the use can be given back at once and the cache
            // entry may go. The local pointer keeps the document alive until the return.
            text = asset->Json().dump();
            handle.Release();
            return true;
        });
}

// The kind names stay valid in the catalog, but a new load of either fails for want of a loader.
// Assets already cached are still handed out.
void UninstallContentAssets() {
    AssetKinds::Register(std::string(DataAsset::KindName), nullptr);
    AssetKinds::Register(std::string(TemplateAsset::KindName), nullptr);
    SetAssetResolveHook({});
}

} // namespace engine
