#pragma once
// The player's record of the cave decorations: one DecorationData per bought decoration (its
// level, whether it stands in the cave, its highest level and its price per level), all of them
// in one PlayerDecorationsData stored whole under the progress key "PlayerDecorationsData".
// Plain values owned by DecorationController; main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace Objects::Cave::Decorations {

class DecorationData {
public:
    std::string name;
    std::uint32_t level = 0;
    bool isPurchased = false;
    bool isPlaced = false;
    // Stored with the record, so a bought card reads its levels and price after a restart;
    // 0 when a record was stored without them.
    std::uint32_t MaxLevel = 0;
    std::uint32_t DefaultPrice = 0;

    DecorationData() = default;
    DecorationData(std::string name, std::uint32_t level, std::uint32_t maxLevel, std::uint32_t defaultPrice,
                   bool isPurchased, bool isPlaced)
        : name(std::move(name)), level(level), isPurchased(isPurchased), isPlaced(isPlaced),
          MaxLevel(maxLevel), DefaultPrice(defaultPrice) {}
};

class PlayerDecorationsData {
public:
    // At most one record per name.
    std::vector<DecorationData> purchasedDecorations;
};

} // namespace Objects::Cave::Decorations
