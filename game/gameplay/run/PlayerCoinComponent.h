#pragma once
// The player's coins: run coins picked up in the current run, permanent coins kept in the
// progress file, and the double-coin state. A plain object owned by the run controller
// (GameController); the cave menu, the HUD and the shop read and spend through it. Every change
// is reported on PlayerEvents; the run controller saves the permanent coins when they change.
// Main thread.

#include "engine/core/Routine.h"

namespace Healpers::Game::Components {

class PlayerCoinComponent {
public:
    // Run coins (editor-set start value).
    int temporaryCoins = 0;
    // Permanent coins.
    int coins = 0;

    // Adds run coins (doubled while the double coin runs); a non-positive amount is refused.
    void AddTemporaryCoins(int amount);
    // Spends run coins first, then permanent coins; false (and nothing spent) when both together
    // fall short or the amount is not positive.
    bool RemoveCoins(int amount);
    bool HasEnoughCoins(int amount) const { return temporaryCoins + coins >= amount; }
    int GetCoins() const { return coins; }
    int GetTemporaryCoins() const { return temporaryCoins; }
    // Sets the permanent coins (a negative amount becomes 0) and reports them.
    void SetCoins(int amount);
    // Moves every run coin into the permanent coins and reports both.
    void ConvertTemporaryToPermanent();
    // A routine that keeps the double coin on for `delay` seconds of scaled time, reporting the
    // time left every frame.
    engine::Routine SetDoubleCoin(float delay);
    bool IsDoubleCoin() const { return _isDoubleCoin; }

private:
    bool _isDoubleCoin = false;
};

} // namespace Healpers::Game::Components
