#include "engine/ui/UiDocument.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine::ui {

ENGINE_REFLECT(UiDocument, "Engine.UI.Document", Component) {
    type.Field("source", &UiDocument::source);
    type.Field("sortOrder", &UiDocument::sortOrder);
}

void UiDocument::EnableStep() {
    UiSystem::EnterDocument(*this);
}

void UiDocument::DisableStep() {
    UiSystem::LeaveDocument(*this);
}

UiDocument::UiDocument() : _root(Element::Create("root")) {
    _root->SetPanelRoot(true);
    _root->SetPicking(false);
}

void UiDocument::Load(const std::shared_ptr<const LayoutDocument>& layout) {
    _root->Clear();
    _root->ClearStyleSheets();
    if (!layout) return;
    for (const auto& sheet : layout->StyleSheets())
        _root->AddStyleSheet(sheet);
    layout->CloneInto(*_root);
}

void UiDocument::CreationStep() {
    if (source.empty()) return;
    auto handle = Assets::LoadNow<LayoutDocument>(source);
    // A page that cannot be read stays empty: the rest of the screen still works.
    if (auto layout = handle.Result())
        Load(layout);
    else
        Log::Warning("UI document '" + source + "' could not be loaded: " + handle.Error(), this);
}

void UiDocument::DestroyStep() {
    DisableStep(); // no-op when the disable step already ran
    // Elements kept elsewhere stay valid but read as detached from now on.
    _root->Clear();
    _root->SetPanelRoot(false);
}

} // namespace engine::ui
