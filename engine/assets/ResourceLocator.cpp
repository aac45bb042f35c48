#include "engine/assets/ResourceLocator.h"

#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetKinds.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {

bool AssetLocation::HasAllLabels(const std::vector<std::string>& wanted) const {
    return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& label) {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    });
}

namespace {

// Checks one catalog entry; the reason it is unusable, or nullopt.
std::optional<std::string> ReadEntry(const nlohmann::ordered_json& entry, AssetLocation& out) {
    if (!entry.is_object()) return "an entry must be an object";
    auto address = entry.find("address");
    if (address == entry.end() || !address->is_string()) return "\"address\" must be a text";
    out.address = address->get<std::string>();
    if (auto refusal = AssetAddress::Refusal(out.address))
        return "address \"" + AssetAddress::Escape(out.address) + "\" is refused: " + *refusal;
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) return "\"type\" must be a text";
    out.kind = type->get<std::string>();
    if (!AssetKinds::IsKnown(out.kind))
        return "unknown asset type \"" + AssetAddress::Escape(out.kind) + "\"";
    auto labels = entry.find("labels");
    if (labels != entry.end()) {
        if (!labels->is_array()) return "\"labels\" must be a list of texts";
        for (const auto& label : *labels) {
            if (!label.is_string() || label.get_ref<const std::string&>().empty())
                return "\"labels\" must be a list of texts";
            const auto& text = label.get_ref<const std::string&>();
            if (std::find(out.labels.begin(), out.labels.end(), text) == out.labels.end())
                out.labels.push_back(text);
        }
    }
    out.name = AssetAddress::NameOf(out.address);
    out.internalId = std::string(ResourceLocator::InternalIdPrefix) + out.address;
    return std::nullopt;
}

} // namespace

std::optional<ResourceLocator> ResourceLocator::Read(const std::filesystem::path& catalogFile) {
    std::ifstream file(catalogFile, std::ios::binary);
    if (!file) {
        Log::Error("Asset catalog missing: " + catalogFile.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), catalogFile.string());
}

std::optional<ResourceLocator> ResourceLocator::Parse(std::string_view text, std::string_view source) {
    const std::string where = "Asset catalog " + std::string(source);
    nlohmann::ordered_json document;
    try {
        document = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        Log::Error(where + " is not valid JSON: " + e.what());
        return std::nullopt;
    }
    auto assets = document.is_object() ? document.find("assets") : document.end();
    if (!document.is_object() || assets == document.end() || !assets->is_array()) {
        Log::Error(where + ": \"assets\" must be a list");
        return std::nullopt;
    }
    ResourceLocator locator;
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < assets->size(); ++i) {
        AssetLocation location;
        std::optional<std::string> problem = ReadEntry((*assets)[i], location);
        if (!problem && !seen.insert(location.address).second)
            problem = "address \"" + AssetAddress::Escape(location.address) + "\" is listed twice";
        if (problem) {
            Log::Error(where + ": assets[" + std::to_string(i) + "]: " + *problem);
            continue;
        }
        locator._locations.push_back(std::move(location));
    }
    locator.Index();
    return locator;
}

void ResourceLocator::Index() {
    // Address order keeps every walk over the catalog the same from run to run.
    std::sort(_locations.begin(), _locations.end(),
              [](const AssetLocation& a, const AssetLocation& b) { return a.address < b.address; });
    std::set<std::string, std::less<>> labels;
    std::vector<std::string> labelKeys;
    for (std::size_t i = 0; i < _locations.size(); ++i) {
        const AssetLocation& location = _locations[i];
        _byAddress.emplace(location.address, i);
        _byInternalId.emplace(location.internalId, i);
        _keys.push_back(location.address);
        for (const std::string& label : location.labels)
            if (labels.insert(label).second) labelKeys.push_back(label);
    }
    _keys.insert(_keys.end(), labelKeys.begin(), labelKeys.end());
}

std::optional<std::vector<AssetLocation>> ResourceLocator::Locate(std::string_view key,
                                                                  std::string_view kind) const {
    std::vector<AssetLocation> found;
    for (const AssetLocation& location : _locations) {
        const bool named =
            location.address == key ||
            std::find(location.labels.begin(), location.labels.end(), key) != location.labels.end();
        if (named && location.IsOfKind(kind)) found.push_back(location);
    }
    if (found.empty()) return std::nullopt;
    return found;
}

const AssetLocation* ResourceLocator::Find(std::string_view addressOrInternalId) const {
    if (auto at = _byAddress.find(addressOrInternalId); at != _byAddress.end())
        return &_locations[at->second];
    if (auto at = _byInternalId.find(addressOrInternalId); at != _byInternalId.end())
        return &_locations[at->second];
    return nullptr;
}

std::vector<const AssetLocation*> ResourceLocator::WithAllLabels(const std::vector<std::string>& labels,
                                                                 std::string_view kind) const {
    std::vector<const AssetLocation*> found;
    for (const AssetLocation& location : _locations)
        if (location.IsOfKind(kind) && location.HasAllLabels(labels)) found.push_back(&location);
    return found;
}

} // namespace engine
