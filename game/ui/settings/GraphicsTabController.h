#pragma once
// The graphics settings tab: its pane "graphicsContent" on the settings page. Made by the page on
// each selection of the tab and dropped at the next (see BaseTabController); main thread only.
// Its controls arrive with the settings work; for now it shows its pane.
#include "game/ui/pages/BaseTabController.h"

namespace UI::Global::Controllers::SettingsControllers {

class GraphicsTabController : public BaseTabController {
public:
    using BaseTabController::BaseTabController;

    void SetLinks() override {}
    void SetNames() override { OnLocalizationUpdate(); }
    void GetValues() override {}
    void OnLocalizationUpdate() override {}
};

} // namespace UI::Global::Controllers::SettingsControllers
