#include "game/ui/pages/RunQueries.h"

#include "game/gameplay/run/GameController.h"

namespace UI {

namespace {
Healpers::Game::GameController* Controller() {
    return Healpers::Game::GameController::Get();
}
} // namespace

std::optional<bool> RunQueries::IsGameStarted() {
    if (auto* controller = Controller()) return controller->IsGameStarted();
    return std::nullopt;
}

std::optional<int> RunQueries::TemporaryCoins() {
    if (auto* controller = Controller()) return controller->GetTemporaryCoins();
    return std::nullopt;
}

std::optional<int> RunQueries::PermanentCoins() {
    auto* controller = Controller();
    if (!controller || !controller->playerCoinComponent) return std::nullopt;
    return controller->playerCoinComponent->GetCoins();
}

} // namespace UI
