#pragma once
// What a bonus does when the cat picks it up: a data asset per kind, shared by every pooled copy
// of that kind (BonusObject::bonusData). Each kind only raises its BonusEvents notification; the
// run controller, the cat's inventory and the HUD do the rest. Main thread only.

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/AssetRef.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Managers::Bonuses {

enum class BonusType : std::int32_t {
    Stamina = 0,
    StaminaStop = 1,
    JumpOnWrongBlock = 2,
    ExtraLife = 3,
    Coins = 4,
    DoubleCoin = 5,
};

// Every kind, in ascending order (the pools are made in this order).
inline constexpr BonusType AllBonusTypes[] = {
    BonusType::Stamina,   BonusType::StaminaStop, BonusType::JumpOnWrongBlock,
    BonusType::ExtraLife, BonusType::Coins,       BonusType::DoubleCoin};

// "Stamina", "StaminaStop", ... as warnings and pool names spell them.
std::string_view BonusTypeName(BonusType type);

class BaseBonus {
public:
    virtual ~BaseBonus() = default;

    // Weight in the random pick.
    int percentChance = 27;
    // For the coin kind: a pick places a group of coins.
    bool canBeMultiple = false;
    std::string bonusName = "Bonus";
    // Shown by the HUD.
    engine::AssetRef<engine::TextureAsset> icon;
    // Played when the cat picks the bonus up.
    engine::AssetRef<engine::audio::AudioClip> deactivateAudioClip;
    // Seconds, for the stamina pause and the double coin; -1: none.
    float duration = -1.0f;

    virtual BonusType Type() const = 0;
    // Raises this kind's pickup notification.
    virtual void Apply() = 0;
};

} // namespace Managers::Bonuses
