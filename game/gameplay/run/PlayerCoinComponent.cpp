/*
 * Keeps two balances, the coins of the current run and the permanent ones, and reports them as new
 * totals, not as differences. Pickups go into the run balance, spending drains it before the
 * permanent one, and conversion empties it into the permanent one. SetDoubleCoin runs alongside as
 * a routine and affects pickups only through a flag.
 */
#include "game/gameplay/run/PlayerCoinComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"
#include "game/foundation/services/BonusEvents.h"
#include "game/foundation/services/PlayerEvents.h"

namespace Healpers::Game::Components {

ENGINE_REFLECT(PlayerCoinComponent, "Healpers.Game.Components.PlayerCoinComponent") {
    type.Field("temporaryCoins", &PlayerCoinComponent::temporaryCoins);
    type.Field("coins", &PlayerCoinComponent::coins);
}

using Managers::Events::PlayerEvents;

void PlayerCoinComponent::AddTemporaryCoins(int amount) {
    if (amount <= 0) {
        engine::Log::Warning("Попытка добавить нулевое или отрицательное количество временных монеток");
        return;
    }
    // Only the new amount is doubled, not the balance: with 7 run coins a pickup of 5 adds 10 and
    // gives 17.
    if (_isDoubleCoin) amount *= 2;
    temporaryCoins += amount;
    // A line per pickup: formatted into a kept buffer.
    static thread_local std::string line;
    engine::text::FormatInto(line, "Добавлено {0} временных монеток. Всего временных монеток: {1}", amount,
                             temporaryCoins);
    engine::Log::Info(line);
    PlayerEvents::RaiseTemporaryCoinsChange(temporaryCoins);
}

bool PlayerCoinComponent::RemoveCoins(int amount) {
    if (amount <= 0) {
        engine::Log::Warning("Попытка отнять нулевое или отрицательное количество монеток");
        return false;
    }
    // The permanent coins stay untouched here, so no permanent-coin event is raised and the run
    // controller has nothing to save.
    if (temporaryCoins >= amount) {
        temporaryCoins -= amount;
        engine::Log::Info(engine::text::Format(
            "Отнято {0} монеток из временных. Всего временных монеток: {1}", amount, temporaryCoins));
        PlayerEvents::RaiseTemporaryCoinsChange(temporaryCoins);
        return true;
    }
    if (temporaryCoins + coins >= amount) {
        // Kept before the balance is cleared, as the sum below still needs it: 30 run and 100
        // permanent coins less 50 leave 0 and 80, with 20 taken from the permanent ones.
        const int fromRun = temporaryCoins;
        temporaryCoins = 0;
        coins = fromRun + coins - amount;
        engine::Log::Info(engine::text::Format(
            "Отнято {0} монеток. Использованы все временные ({1}) и {2} постоянных. Всего монеток: {3}",
            amount, fromRun, amount - fromRun, coins));
        PlayerEvents::RaiseCoinsChange(coins);
        return true;
    }
    engine::Log::Warning(engine::text::Format(
        "Недостаточно монеток для списания. Требуется: {0}, Доступно: {1}", amount, coins));
    return false;
}

void PlayerCoinComponent::SetCoins(int amount) {
    // RestorePlayerData compares the result with the stored count to notice this correction: a
    // stored -5 becomes 0, differs, and is saved again.
    coins = amount < 0 ? 0 : amount;
    engine::Log::Info(engine::text::Format("Количество постоянных монеток установлено: {0}", coins));
    PlayerEvents::RaiseCoinsChange(coins);
}

void PlayerCoinComponent::ConvertTemporaryToPermanent() {
    const int moved = temporaryCoins;
    coins += moved;
    engine::Log::Info(engine::text::Format(
        "Конвертировано {0} временных монеток в постоянные. Всего постоянных монеток: {1}", moved, coins));
    // Cleared before either event is raised, so a listener that adds both balances does not count
    // the moved coins twice.
    temporaryCoins = 0;
    PlayerEvents::RaiseCoinsChange(coins);
    PlayerEvents::RaiseTemporaryCoinsChange(0);
}

// A routine stopped midway never reaches the last two lines, so a new pickup prolongs the doubling
// without an end event in between. A delay of 0 or less skips the loop and ends at once.
engine::Routine PlayerCoinComponent::SetDoubleCoin(float delay) {
    _isDoubleCoin = true;
    float elapsed = 0.0f;
    while (elapsed < delay) {
        // Reported before the frame is added, so the first value is the full delay: 1 second with
        // frames of 0.4 reports 1.0, 0.6 and 0.2, then ends.
        Managers::Events::BonusEvents::RaiseDoubleCoinTimerChange(delay - elapsed);
        elapsed += engine::Time::FrameTime();
        co_await engine::NextFrame();
    }
    _isDoubleCoin = false;
    Managers::Events::BonusEvents::RaiseDoubleCoinEnded();
}

} // namespace Healpers::Game::Components
