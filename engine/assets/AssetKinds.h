#pragma once
// The table of asset kinds: for each kind name the catalog may use, the function that turns a
// file's bytes into an asset. Text, JSON, textures and audio are built in; "data" (records read
// from JSON) and "template" (object trees) are valid names whose loaders the serialisation
// module registers.

#include "engine/assets/Asset.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a kind's loader is given.
struct AssetSource {
    std::string address;             // "Text/Localization/en.csv"
    std::string name;                // "en"
    std::string kind;                // "text"
    std::filesystem::path file;      // where the bytes came from
    std::vector<std::uint8_t> bytes; // the whole file
};

// Builds an asset from its file; throws a std::exception saying why when the file is unusable.
// The asset it returns must be of the class whose KindName is the kind it is registered for.
using AssetKindLoader = std::function<std::shared_ptr<Asset>(const AssetSource&)>;

class AssetKinds {
public:
    // Sets or replaces the loader of a kind; the kind becomes valid in the catalog.
    static void Register(std::string kind, AssetKindLoader loader);
    // True when the catalog may name this kind.
    static bool IsKnown(std::string_view kind);
    // The loader of a kind, or an empty function when none is registered yet.
    static AssetKindLoader Find(std::string_view kind);
};

} // namespace engine
