/*
 * Registers the bonus kinds with reflection and turns each pickup into one BonusEvents
 * notification. Apply reads the asset's settings, draws a random value where the kind needs one
 * and changes nothing in the asset, which is shared. Four kinds pass themselves along, so
 * listeners get a pointer to that shared asset, not a copy.
 */
#include "game/gameplay/run/bonuses/Bonuses.h"

#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/services/BonusEvents.h"

namespace Managers::Bonuses {

using Managers::Events::BonusEvents;

// These names match the ones BonusTypeName returns; a new kind needs an entry in both, and in
// AllBonusTypes.
ENGINE_REFLECT(BonusType, "Managers.Bonuses.BonusType") {
    type.Enumerator("Stamina", BonusType::Stamina);
    type.Enumerator("StaminaStop", BonusType::StaminaStop);
    type.Enumerator("JumpOnWrongBlock", BonusType::JumpOnWrongBlock);
    type.Enumerator("ExtraLife", BonusType::ExtraLife);
    type.Enumerator("Coins", BonusType::Coins);
    type.Enumerator("DoubleCoin", BonusType::DoubleCoin);
}

ENGINE_REFLECT(BaseBonus, "Managers.Bonuses.BaseBonus") {
    type.Field("percentChance", &BaseBonus::percentChance);
    type.Field("canBeMultiple", &BaseBonus::canBeMultiple);
    type.Field("bonusName", &BaseBonus::bonusName);
    type.Field("icon", &BaseBonus::icon);
    type.Field("deactivateAudioClip", &BaseBonus::deactivateAudioClip);
    type.Field("duration", &BaseBonus::duration);
}
ENGINE_REFLECT(StaminaBonus, "Managers.Bonuses.StaminaBonus", BaseBonus) {
    type.Field("staminaAmount", &StaminaBonus::staminaAmount);
}
ENGINE_REFLECT(StaminaStopBonus, "Managers.Bonuses.StaminaStopBonus", BaseBonus) {}
ENGINE_REFLECT(JumpOnWrongBlockBonus, "Managers.Bonuses.JumpOnWrongBlockBonus", BaseBonus) {}
ENGINE_REFLECT(ExtraLifeBonus, "Managers.Bonuses.ExtraLifeBonus", BaseBonus) {}
ENGINE_REFLECT(CoinBonus, "Managers.Bonuses.CoinBonus", BaseBonus) {
    type.Field("coinsMin", &CoinBonus::coinsMin);
    type.Field("coinsMax", &CoinBonus::coinsMax);
}
ENGINE_REFLECT(DoubleCoinBonus, "Managers.Bonuses.DoubleCoinBonus", BaseBonus) {}

std::string_view BonusTypeName(BonusType type) {
    switch (type) {
    case BonusType::Stamina:
        return "Stamina";
    case BonusType::StaminaStop:
        return "StaminaStop";
    case BonusType::JumpOnWrongBlock:
        return "JumpOnWrongBlock";
    case BonusType::ExtraLife:
        return "ExtraLife";
    case BonusType::Coins:
        return "Coins";
    case BonusType::DoubleCoin:
        return "DoubleCoin";
    }
    // Reached only by a value outside the enumeration, such as a 9 cast to BonusType. Leaving out
    // a default case lets the compiler warn about a kind missing above.
    return "Unknown";
}

void StaminaBonus::Apply() {
    BonusEvents::RaiseAddStamina(staminaAmount);
}

void StaminaStopBonus::Apply() {
    // The duration goes out as it is, even the -1 that BaseBonus starts with, so this kind's asset
    // has to set it.
    BonusEvents::RaiseAddStaminaStop(this, duration);
}

void JumpOnWrongBlockBonus::Apply() {
    BonusEvents::RaiseAddJumpOnWrongBlock(this);
}

void ExtraLifeBonus::Apply() {
    BonusEvents::RaiseAddExtraLife(this);
}

void CoinBonus::Apply() {
    // The integer range leaves out its upper end, hence the + 1: the defaults 3 and 6 draw from 3
    // up to, but not including, 7.
    BonusEvents::RaiseAddCoinBonus(engine::Random::Range(coinsMin, coinsMax + 1));
}

void DoubleCoinBonus::Apply() {
    // A duration of 10 gives a time between 10 and 20 seconds. The drawn time travels as its own
    // argument, since the asset's duration holds only the lower bound.
    BonusEvents::RaiseAddDoubleCoin(this, engine::Random::Range(duration, 2.0f * duration));
}

} // namespace Managers::Bonuses
