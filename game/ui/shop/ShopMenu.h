#pragma once
// The shop page: two tabs, the cave's decorations and the cat's parts, and the way back to the
// cave. A scene component; the home state "Shop" calls Enable and Disable. It owns the open tab
// (a fresh tab object per tab click, closed on every switch and when the page closes); the page's
// elements belong to the home page root until the next home page replaces them. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflect/AssetRef.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/controls/Button.h"
#include "game/ui/pages/BaseTabController.h"

#include <memory>

namespace UI {
class UIBaseController;
}

namespace UI::Game::Menus {

class ShopMenu : public engine::Component {
    ENGINE_TYPE_NAME("UI.Game.Menus.ShopMenu")

public:
    // The page layout (editor-set).
    engine::AssetRef<engine::ui::LayoutDocument> page;
    // The home page host (editor-set).
    engine::Ref<UIBaseController> uiBaseController;

    // Shows the page on the decorations tab and follows the text tables.
    void Enable();
    // Closes the open tab, unwires the page and forgets its elements.
    void Disable();
    // Closes the open tab and opens a new decorations tab.
    void OnDecorationsTabClicked();
    // Closes the open tab and opens a new customizations tab.
    void OnCustomizationsTabClicked();
    // Back to "Cave".
    void OnBackButtonClicked();
    // Sets the two tab texts and the back text.
    void OnManagerOnLocalizationUpdate();

    // The open tab, or null (for tests).
    Global::Controllers::SettingsControllers::BaseTabController* CurrentTab() const {
        return _currentTabController.get();
    }

private:
    void Setup();
    void SetBinds();
    void SwitchTab(bool showDecorations);
    void CloseCurrentTab();

    std::shared_ptr<engine::ui::Element> _root;
    std::shared_ptr<engine::ui::Button> _decorationsTab;
    std::shared_ptr<engine::ui::Button> _customizationsTab;
    std::shared_ptr<engine::ui::Button> _backButton;
    std::shared_ptr<engine::ui::Element> _decorationsContent;
    std::shared_ptr<engine::ui::Element> _customizationsContent;
    engine::ui::ControlHandlerId _decorationsClick = 0;
    engine::ui::ControlHandlerId _customizationsClick = 0;
    engine::ui::ControlHandlerId _backClick = 0;
    std::unique_ptr<Global::Controllers::SettingsControllers::BaseTabController> _currentTabController;
};

} // namespace UI::Game::Menus
