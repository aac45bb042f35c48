#include "game/ui/pages/RunQueries.h"

namespace UI {

// The run controller, its coin purse and the bonus records are not in this build yet: every
// scene answers as one without them. These bodies are the only place that will ask them.
std::optional<bool> RunQueries::IsGameStarted() {
    return std::nullopt;
}

std::optional<int> RunQueries::TemporaryCoins() {
    return std::nullopt;
}

std::optional<int> RunQueries::PermanentCoins() {
    return std::nullopt;
}

std::shared_ptr<const engine::TextureAsset> RunQueries::BonusIcon(const Managers::Bonuses::BaseBonus*) {
    return nullptr;
}

} // namespace UI
