#pragma once
// The progress record of the permanent coins, stored under "PlayerData" in the progress file.
// Run coins are never stored.

namespace Healpers::Game {

struct PlayerData {
    int coins = 0;
};

} // namespace Healpers::Game
