#pragma once
// The asset catalog as the loader sees it: every address with its kind, name, labels and
// internal id, and the keys (addresses, then labels) that locate them.
// Catalog file (content/assets/catalog.json):
//   { "assets": [ { "address": "Text/Localization/en.csv", "type": "text",
//                   "labels": ["LocalizationsText"] } ] }

#include "engine/assets/Asset.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One asset of the catalog.
struct AssetLocation {
    std::string address;             // "Text/Localization/en.csv"
    std::string internalId;          // "assets/Text/Localization/en.csv": the file below the content folder
    std::string name;                // "en"
    std::string kind;                // "text"
    std::vector<std::string> labels; // as declared, duplicates dropped

    // True when every one of the labels is among this asset's labels.
    bool HasAllLabels(const std::vector<std::string>& wanted) const;
    // True for an empty kind (any) or this asset's kind.
    bool IsOfKind(std::string_view wantedKind) const { return wantedKind.empty() || wantedKind == kind; }
};

class ResourceLocator {
public:
    // What every internal id starts with: the asset root's folder inside the content folder.
    static constexpr std::string_view InternalIdPrefix = "assets/";

    // Reads a catalog file; nullopt with one error line when it is missing or not a catalog.
    static std::optional<ResourceLocator> Read(const std::filesystem::path& catalogFile);
    // Reads catalog text; source names it in log lines. Bad entries are logged and left out.
    static std::optional<ResourceLocator> Parse(std::string_view text, std::string_view source);

    // Every key in order: the addresses in address order, then each label at its first use.
    const std::vector<std::string>& Keys() const { return _keys; }
    // Every location of a key (an address or a label) of the kind (empty: any), in address
    // order; nullopt when the key has none.
    std::optional<std::vector<AssetLocation>> Locate(std::string_view key, std::string_view kind = {}) const;
    // The same, with the kind that T names (Asset: any kind).
    template <class T> std::optional<std::vector<AssetLocation>> Locate(std::string_view key) const {
        return Locate(key, AssetKindOf<T>());
    }
    // The location at an address or with an internal id, or nullptr.
    const AssetLocation* Find(std::string_view addressOrInternalId) const;
    // Every location of the kind carrying all of the labels, in address order.
    std::vector<const AssetLocation*> WithAllLabels(const std::vector<std::string>& labels,
                                                    std::string_view kind) const;
    // Every location, in address order.
    const std::vector<AssetLocation>& Locations() const { return _locations; }

private:
    void Index();

    std::vector<AssetLocation> _locations;
    std::vector<std::string> _keys;
    std::map<std::string, std::size_t, std::less<>> _byAddress;
    std::map<std::string, std::size_t, std::less<>> _byInternalId;
};

} // namespace engine
