#pragma once
// The shop tab that sells cat parts: a row of category buttons (one per part kind) and a card per
// catalogue part of the selected kind with its preview, name, price and a buy button. Wearing
// bought parts is the customization page's business. A plain object made by the shop page on
// each click of its tab and closed with RemoveActions at the next switch or when the page closes;
// the cards' elements belong to the page. Main thread only.
#include "engine/core/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/gameplay/home/customization/CustomizationController.h"
#include "game/gameplay/run/GameController.h"
#include "game/ui/pages/BaseTabController.h"

#include <map>
#include <memory>
#include <string>

namespace UI::Game::Controllers {

class CustomizationsTabController : public Global::Controllers::SettingsControllers::BaseTabController {
public:
    using PartType = Objects::Customizations::PartType;
    using CustomizationData = Objects::Customizations::CustomizationData;

    // Takes the scene's CustomizationController.
    CustomizationsTabController(std::shared_ptr<engine::ui::Element> root, UIBaseController* baseController);

    // Takes the run controller and finds "customizationGrid" and "customizationCategories".
    void SetLinks() override;
    // Texts are set as the cards are built.
    void SetNames() override { OnLocalizationUpdate(); }
    // Builds the category buttons and shows the Head parts.
    void GetValues() override;
    // Closes the tab: its buttons go inert and it forgets its elements.
    void RemoveActions() override;
    // Nothing: the texts do not follow a language change while the tab is open.
    void OnLocalizationUpdate() override {}

    // Shows the kind's parts and marks its button "active"; nothing for the kind already shown.
    void OnCategorySelected(PartType partType, engine::ui::Button& button);
    // The kind shown now.
    PartType SelectedCategory() const { return _selectedCategory; }

private:
    void SetupCategories();
    void LoadCustomizations(PartType partType);
    void CreateCustomizationItem(const Objects::Customizations::CustomizationPart& part);
    void OnBuyItemClicked(const CustomizationData& data, engine::ui::Button& button,
                          engine::ui::Label& priceLabel);
    // PurchasePart's own refusals, asked before any coin is taken.
    bool WouldAcceptPurchase(PartType partType, const CustomizationData& data) const;
    void MarkBought(engine::ui::Button& button, engine::ui::Label& priceLabel) const;
    std::string Text(std::string_view key) const;

    engine::Ref<Objects::Customizations::CustomizationController> _customizationController;
    engine::Ref<Healpers::Game::GameController> _gameController;
    std::shared_ptr<engine::ui::Element> _customizationGrid;
    std::shared_ptr<engine::ui::ScrollView> _categoriesScrollView;
    std::map<PartType, std::shared_ptr<engine::ui::Button>> _categoryButtons;
    PartType _selectedCategory = PartType::Head;
    // Held by the tab alone; the buttons' handlers see it expire when the tab closes.
    std::shared_ptr<CustomizationsTabController*> _alive;
};

} // namespace UI::Game::Controllers
