#pragma once
// The home side's page host: its states "Cave", "Customization", "Shop", "Portrait" and the run
// state "Game" show the cave menu, the customization menu, the shop, portrait mode and the run
// HUD. A scene component on the home document's object, after the document; it enters "Cave"
// when enabled, when disabled and on NavigateBack. Main thread only.
#include "game/ui/pages/UIBaseController.h"

namespace UI::Game {

class UIGameController : public UIBaseController {
    ENGINE_TYPE_NAME("UI.Game.UIGameController")

public:
    // Enters "Cave".
    void NavigateBack() override;

protected:
    void EnableStep() override;
    void DisableStep() override;
};

} // namespace UI::Game
