#pragma once
// The questions the pages ask about the run: whether one is under way and how many coins the
// run and the purse hold. Each answer is empty when the scene has no run controller; the pages
// then show the run layout and "-1" coins. Main thread only.
#include <optional>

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
};

} // namespace UI
