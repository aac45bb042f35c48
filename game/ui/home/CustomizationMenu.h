#pragma once
// The customization page: one tab per part kind listing the bought parts as cards whose button
// puts the part on or takes it off, and a preview per kind of what is worn. A scene component;
// the home state "Customization" calls Enable and Disable. Reads and changes the worn parts
// through the scene's CustomizationController. Main thread only.
#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflect/AssetRef.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/gameplay/home/customization/CustomizationData.h"

#include <map>
#include <memory>
#include <string>

namespace Managers {
class LocalizationManager;
}
namespace UI {
class UIBaseController;
}

namespace UI::Game::Menus {

class CustomizationMenu : public engine::Component {
    ENGINE_TYPE_NAME("UI.Game.Menus.CustomizationMenu")

public:
    using PartType = Objects::Customizations::PartType;
    using CustomizationData = Objects::Customizations::CustomizationData;

    // The page layout (editor-set).
    engine::AssetRef<engine::ui::LayoutDocument> page;
    // The home page host (editor-set).
    engine::Ref<UIBaseController> uiBaseController;
    // The preview of a kind with nothing worn (editor-set).
    engine::AssetRef<engine::TextureAsset> defaultTexture;

    // Shows the page on the Head tab with the previews and texts.
    void Enable();
    // Unwires the page and forgets it.
    void Disable();
    // Lists the kind's bought parts and marks its tab button "active".
    void OnTabClicked(PartType type);
    // Back to "Cave".
    void OnBackButtonClicked();
    // Puts the part on, or takes it off when it is worn.
    void UpdateData(const CustomizationData& data);
    // Sets the tab, caption and back texts.
    void OnManagerOnLocalizationUpdate();

private:
    void Setup();
    void SetDefault();
    void SetBinds();
    void SwitchTab(PartType type);
    void CreateItem(const CustomizationData& data);
    void SetPreview(PartType type, const std::shared_ptr<const engine::TextureAsset>& picture);
    void SetButtonState(const std::string& objectName, bool worn);
    std::string Text(std::string_view key) const;

    std::shared_ptr<engine::ui::Element> _root;
    std::map<PartType, std::shared_ptr<engine::ui::Button>> _tabButtons;
    std::map<PartType, std::shared_ptr<engine::ui::Label>> _tabLabels;
    std::map<PartType, std::shared_ptr<engine::ui::Element>> _tabElements;
    std::shared_ptr<engine::ui::Element> _customizationGrid;
    std::shared_ptr<engine::ui::Button> _backButton;
    engine::ui::ControlHandlerId _backClick = 0;
    std::map<PartType, engine::ui::ControlHandlerId> _tabClicks;
    std::map<std::string, std::shared_ptr<engine::ui::Button>> _itemButtons;
    engine::Ref<Managers::LocalizationManager> _localizationManager;
};

} // namespace UI::Game::Menus
