#pragma once
// The six bonus kinds (data assets, see BaseBonus). Each is a few lines: one dispatcher
// (BaseBonus::Apply) with six variants kept together.

#include "game/gameplay/run/bonuses/BaseBonus.h"

namespace Managers::Bonuses {

// Gives stamina.
class StaminaBonus : public BaseBonus {
public:
    float staminaAmount = 20.0f;
    BonusType Type() const override { return BonusType::Stamina; }
    void Apply() override;
};

// Stops the stamina drain for `duration` seconds.
class StaminaStopBonus : public BaseBonus {
public:
    BonusType Type() const override { return BonusType::StaminaStop; }
    void Apply() override;
};

// One safe step over a missing platform, held by the cat's inventory.
class JumpOnWrongBlockBonus : public BaseBonus {
public:
    BonusType Type() const override { return BonusType::JumpOnWrongBlock; }
    void Apply() override;
};

// An extra life, held by the cat's inventory.
class ExtraLifeBonus : public BaseBonus {
public:
    BonusType Type() const override { return BonusType::ExtraLife; }
    void Apply() override;
};

// Run coins: a uniform count from coinsMin to coinsMax, both included.
class CoinBonus : public BaseBonus {
public:
    int coinsMin = 3;
    int coinsMax = 6;
    BonusType Type() const override { return BonusType::Coins; }
    void Apply() override;
};

// Double coins for a uniform time from duration to twice the duration.
class DoubleCoinBonus : public BaseBonus {
public:
    BonusType Type() const override { return BonusType::DoubleCoin; }
    void Apply() override;
};

} // namespace Managers::Bonuses
