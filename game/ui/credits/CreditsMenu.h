#pragma once
// The credits page of the overlay (state "Credits", reached from the pause page at home): the
// credits file in three tabs, developers, assets and acknowledgments; developer and asset rows
// carry a button that opens their web address in the browser. A scene component; the state
// calls Enable and Disable. The file is read again at every opening. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflect/AssetRef.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace UI {
class UIBaseController;
}

namespace UI::Global::Menus {

class CreditsMenu : public engine::Component {
    ENGINE_TYPE_NAME("UI.Global.Menus.CreditsMenu")

public:
    // Where the credits live among the built-in resources.
    static constexpr std::string_view CreditsFile = "Jsons/credits-data";

    struct Developer {
        std::string name;
        std::string role;
        std::string contacts;
        std::string website;
    };
    struct Asset {
        std::string name;
        std::string author;
        std::string link;
    };
    struct Acknowledgment {
        std::string message;
    };
    // The credits file's one object.
    struct CreditsData {
        std::vector<Developer> developers;
        std::vector<Asset> assets;
        std::vector<Acknowledgment> acknowledgments;
    };

    // The page layout (editor-set).
    engine::AssetRef<engine::ui::LayoutDocument> page;
    // The overlay controller (editor-set).
    engine::Ref<UIBaseController> uiBaseController;

    // Shows the page, wires it, fills the lists from the file and opens the developers tab.
    void Enable();
    // Unwires and clears the page.
    void Disable();
    // The tab and back texts, upper-cased.
    void OnManagerOnLocalizationUpdate();
    void ShowDevelopersTab();
    void ShowAssetsTab();
    void ShowAcknowledgmentsTab();
    // Empties the lists and fills them from the data; null data fails (logged "Error - ...").
    void PopulateUI(const CreditsData* data);

private:
    void OnBack();
    void ShowTab(std::size_t index);

    std::shared_ptr<engine::ui::Button> _backButton;
    std::shared_ptr<engine::ui::Button> _developersTabButton;
    std::shared_ptr<engine::ui::Button> _assetsTabButton;
    std::shared_ptr<engine::ui::Button> _acknowledgmentsTabButton;
    std::shared_ptr<engine::ui::Element> _developersContent;
    std::shared_ptr<engine::ui::Element> _assetsContent;
    std::shared_ptr<engine::ui::Element> _acknowledgmentsContent;
    std::shared_ptr<engine::ui::ScrollView> _developersScrollView;
    std::shared_ptr<engine::ui::ScrollView> _assetsScrollView;
    std::shared_ptr<engine::ui::ScrollView> _acknowledgmentsScrollView;
    std::vector<std::pair<std::shared_ptr<engine::ui::Button>, engine::ui::ControlHandlerId>> _clicks;
};

} // namespace UI::Global::Menus
