#pragma once
// The questions the pages ask about the run: whether one is under way and how many coins the
// run and the purse hold, and which picture a picked-up bonus shows. Each answer is empty when the scene has
// no run controller, which the pages treat as their Parts say (the run layout, "-1" coins). Main thread only.
#include <memory>
#include <optional>

namespace engine {
class TextureAsset;
}
namespace Managers::Bonuses {
class BaseBonus;
}

namespace UI {

class RunQueries {
public:
    RunQueries() = delete;
    // Whether a run is started; empty without a run controller.
    static std::optional<bool> IsGameStarted();
    // The run coins; empty without a run controller.
    static std::optional<int> TemporaryCoins();
    // The permanent coins; empty without a run controller or its coin component.
    static std::optional<int> PermanentCoins();
    // The bonus's icon picture, or null when it has none.
    static std::shared_ptr<const engine::TextureAsset> BonusIcon(const Managers::Bonuses::BaseBonus* bonus);
};

} // namespace UI
