#include "game/ui/pages/RunQueries.h"

namespace UI {

// The run controller and its coin purse are not in this build yet: every scene answers as one
// without them. These bodies are the only place that will ask them.
std::optional<bool> RunQueries::IsGameStarted() {
    return std::nullopt;
}

std::optional<int> RunQueries::TemporaryCoins() {
    return std::nullopt;
}

std::optional<int> RunQueries::PermanentCoins() {
    return std::nullopt;
}

} // namespace UI
