#pragma once
// The overlay's page host: turns Esc, pause requests and the cat's death into the overlay's
// states "None", "Pause", "Settings", "Credits" and "Death". A scene component on the overlay
// document's object, after the document; it subscribes while enabled. Main thread only; its
// handlers run inside the raisers' calls.
#include "game/foundation/services/DeathReason.h"
#include "game/ui/pages/UIBaseController.h"

namespace UI::Global {

namespace Menus {
class PauseMenu;
}

class UIGlobalController : public UIBaseController {
    ENGINE_TYPE_NAME("UI.Global.UIGlobalController")

public:
    // The pause page (editor-set); Esc compares its object's name with the current state's.
    engine::Ref<Menus::PauseMenu> pauseMenu;
    // The death page (editor-set); on a death it is told the reason through its "DeathHandle".
    engine::Ref<engine::Component> deathMenu;

    // Enters "Pause".
    void NavigateBack() override;
    // "Pause" when paused, else "None"; the cat's input follows.
    void HandlePauseStateChanged(bool paused);
    // Esc: nothing on the death page or during a key rebinding, else back a page, resume or pause.
    void HandleEscAction();
    // Shows the death page and hands it the reason.
    void HandleDeathAction(Managers::DeathReason reason);

protected:
    void EnableStep() override;
    void DisableStep() override;

private:
    static std::string ObjectName(const engine::Component* component);
};

} // namespace UI::Global
