#include "game/ui/pages/UIBaseController.h"

#include "engine/assets/ContentAssets.h"
#include "engine/reflect/Reflect.h"

namespace UI {

using engine::ui::Element;
using engine::ui::LayoutDocument;
using Vantorel::Api::Utilities::NoiseSettings;
using Vantorel::Api::Utilities::NoiseType;

ENGINE_REFLECT(UIBaseController, "UI.UIBaseController", engine::Component) {
    type.Field("uiDocument", &UIBaseController::uiDocument);
    type.Field("stateMachine", &UIBaseController::stateMachine);
}

namespace {
// Menus name their page layouts as asset fields; the asset system has to know the class.
const bool LayoutFieldsResolve = [] {
    engine::RegisterAssetClass<LayoutDocument>();
    return true;
}();
} // namespace

std::shared_ptr<Element> UIBaseController::Root() const {
    engine::ui::UiDocument* document = uiDocument.Get();
    return document ? document->Root() : nullptr;
}

void UIBaseController::CreationStep() {
    if (!uiDocument.Get()) uiDocument = Owner().Get<engine::ui::UiDocument>();
}

void UIBaseController::FirstFrameStep() {
    // The pages carry their own sheets; a sheet left on the root would style every page.
    if (auto root = Root()) root->ClearStyleSheets();
}

void UIBaseController::EnableStep() {
    auto root = Root();
    auto find = [&](std::string_view name) { return root ? root->QueryName(name) : nullptr; };
    pageRootElement = find("pageRootElement");
    backgroundRootElement = find("backgroundRootElement");
    secondRootElement = find("secondRootElement");
    thirdRootElement = find("thirdRootElement");
    effectsRootElement = find("effectsRootElement");
    if (effectsRootElement) effectsRootElement->SetDisplay(engine::ui::DisplayMode::None);
}

void UIBaseController::DisableStep() {}

void UIBaseController::NavigateToPage(const LayoutDocument* page) {
    ClearToPage();
    if (page) page->CloneInto(*pageRootElement);
}

void UIBaseController::ClearToPage() {
    pageRootElement->Clear();
}

void UIBaseController::NavigateToSecondPage(const LayoutDocument* page) {
    ClearSecondPage();
    if (page) page->CloneInto(*secondRootElement);
}

void UIBaseController::ClearSecondPage() {
    secondRootElement->Clear();
}

void UIBaseController::ClearAndCloneTree(const LayoutDocument* pageTemplate, Element& root) {
    root.Clear();
    if (pageTemplate) pageTemplate->CloneInto(root);
}

void UIBaseController::EnterState(std::string_view name) {
    if (auto* machine = stateMachine.Get()) machine->EnterState(name);
}

std::string UIBaseController::CurrentStateName() const {
    auto* machine = stateMachine.Get();
    return machine ? machine->CurrentStateName() : std::string();
}

std::vector<NoiseSettings> UIBaseController::GetNoiseSettings() {
    return {
        {NoiseType::Random, 0.7f, 5.0f, 0, engine::Color(1.0f, 0.96f, 0.53f, 1.0f), {0.0f, 0.0f}},
        {NoiseType::Perlin, 0.3f, 1.0f, 20, engine::Color(0.5f, 0.0f, 0.0f, 1.0f), {0.0f, 0.0f}},
    };
}

std::vector<NoiseSettings> UIBaseController::GetGameNoiseSettings() {
    return {
        {NoiseType::Perlin, 0.5f, 7.0f, 0, engine::Color(0.62f, 0.62f, 0.1f, 1.0f), {0.0f, 0.0f}},
        {NoiseType::Random, 0.5f, 4.0f, 20, engine::Color(0.6f, 0.27f, 0.17f, 0.05f), {0.0f, 0.0f}},
    };
}

} // namespace UI
