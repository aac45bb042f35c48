#include "game/ui/pages/BaseTabController.h"

#include "engine/core/Log.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/services/SettingsManager.h"
#include "game/ui/pages/UIBaseController.h"

#include <exception>

namespace UI::Global::Controllers::SettingsControllers {

using engine::ui::DisplayMode;

BaseTabController::BaseTabController(std::shared_ptr<engine::ui::Element> root,
                                     UIBaseController* baseController)
    : Root(std::move(root)), BaseController(baseController) {}

BaseTabController::~BaseTabController() {
    // A tab dropped without RemoveActions must not leave its text handler pointing at it.
    if (_textHandlerAdded) Managers::LocalizationManager::OnTextUpdate.Remove(_textHandler);
}

void BaseTabController::Open() {
    try {
        SettingsManager = engine::toolkit::Managers::Find<Managers::SettingsManager>();
        LocalizationManager = engine::toolkit::Managers::Find<Managers::LocalizationManager>();
        Init();
        ShowTab();
        SetLinks();
        SetNames();
        AddActions();
        GetValues();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error - ") + error.what());
    }
}

void BaseTabController::Close() {
    RemoveActions();
}

void BaseTabController::ShowTab() {
    if (auto documentRoot = BaseController ? BaseController->Root() : nullptr)
        for (const auto& pane : documentRoot->QueryAll("tab-pane"))
            pane->SetDisplay(DisplayMode::None);
    Root->SetDisplay(DisplayMode::Flex);
}

void BaseTabController::AddActions() {
    // Bound to this object through a token: the tab is no engine object, so no handle guards it.
    _textHandler = Managers::LocalizationManager::OnTextUpdate.Add([this] { OnLocalizationUpdate(); });
    _textHandlerAdded = true;
}

void BaseTabController::RemoveActions() {
    if (!_textHandlerAdded) return;
    Managers::LocalizationManager::OnTextUpdate.Remove(_textHandler);
    _textHandlerAdded = false;
}

} // namespace UI::Global::Controllers::SettingsControllers
