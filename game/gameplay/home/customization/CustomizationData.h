#pragma once
// What the player owns of one cat part: its kind and name, what it costs, and whether it was
// bought and is worn. The catalogue holds one per part; the progress file holds one per bought
// part under "{kind}_{name}" (CustomizationController). Plain value, main thread only.

#include <array>
#include <cstdint>
#include <string>

namespace Objects::Customizations {

// The kinds of parts, in the order every list and loop uses.
enum class PartType { Head = 0, Tail = 1, Belt = 2, Face = 3, Fur = 4 };

// Every kind in ascending order.
inline constexpr std::array<PartType, 5> AllPartTypes{PartType::Head, PartType::Tail, PartType::Belt,
                                                      PartType::Face, PartType::Fur};

// "Head", "Tail", "Belt", "Face", "Fur" (the save keys and the worn models' names use it).
const char* PartTypeName(PartType type);

class CustomizationData {
public:
    PartType partType = PartType::Head;
    std::string objectName;
    int price = 0;
    std::uint8_t rarity = 1;
    float interestingness = 1.0f;
    bool isPurchased = false;
    bool isEquipment = false;

    // price × rarity in whole numbers, then scaled by interestingness and cut toward zero.
    int GetPrice() const;
    // A separate record with the same seven fields.
    CustomizationData Clone() const { return *this; }
    // The progress key of this part: "{kind}_{objectName}".
    std::string SaveKey() const;
};

} // namespace Objects::Customizations
