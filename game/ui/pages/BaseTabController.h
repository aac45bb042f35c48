#pragma once
// Base of every tab (the settings tabs, the shop tabs): a plain object that the hosting page
// constructs with the tab's content element and its controller, opens with Open and closes by
// calling RemoveActions; each selection makes a new object. Owned by the page; main thread only.
#include "engine/core/Event.h"
#include "engine/ui/Element.h"

#include <memory>

namespace Managers {
class LocalizationManager;
class SettingsManager;
} // namespace Managers

namespace UI {
class UIBaseController;
}

namespace UI::Global::Controllers::SettingsControllers {

class BaseTabController {
public:
    // Stores both; nothing else.
    BaseTabController(std::shared_ptr<engine::ui::Element> root, UIBaseController* baseController);
    virtual ~BaseTabController();
    BaseTabController(const BaseTabController&) = delete;
    BaseTabController& operator=(const BaseTabController&) = delete;

    // The tab's own content element.
    std::shared_ptr<engine::ui::Element> Root;
    // The hosting page's controller.
    UIBaseController* BaseController = nullptr;
    // Found by Open.
    Managers::SettingsManager* SettingsManager = nullptr;
    // Found by Open.
    Managers::LocalizationManager* LocalizationManager = nullptr;

    // Does nothing in the base.
    virtual void Init() {}
    // Finds the tab's elements below Root and sets fixed ranges and choices.
    virtual void SetLinks() = 0;
    // Puts the localized texts on the controls.
    virtual void SetNames() = 0;
    // Shows the current settings without raising change notifications.
    virtual void GetValues() = 0;
    // Follows text tables; overrides call the base first, then add their controls' handlers.
    virtual void AddActions();
    // Undoes AddActions; overrides call the base first.
    virtual void RemoveActions();
    // Re-reads every text of the tab.
    virtual void OnLocalizationUpdate() = 0;

    // Finds the managers, then Init, ShowTab, SetLinks, SetNames, AddActions and GetValues in one
    // failure boundary: a failing step is logged and the later ones do not run.
    void Open();
    // RemoveActions.
    void Close();
    // Hides every "tab-pane" of the controller's whole document, then shows Root.
    void ShowTab();

private:
    engine::HandlerToken _textHandler{};
    bool _textHandlerAdded = false;
};

} // namespace UI::Global::Controllers::SettingsControllers
