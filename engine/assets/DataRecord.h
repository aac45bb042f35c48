#pragma once
// The base of a data record that needs to know which asset it came from (a bonus definition
// that logs or keys saves by its asset's name). Register the record with it as a base:
//     ENGINE_REFLECT(BonusDefinition, "Game.Bonuses.BonusDefinition", engine::DataRecord) { ... }
// The data loader sets the name once the record's fields are read; a copy of the record keeps it.
// A record built in code has an empty name until code sets one.

#include <string>

namespace engine {

class DataRecord {
public:
    // The name of the data asset the record was read from (its file name without extension).
    const std::string& AssetName() const { return _assetName; }
    // Set by the data loader (and by code that builds records of its own).
    void SetAssetName(std::string name) { _assetName = std::move(name); }

private:
    std::string _assetName;
};

} // namespace engine
