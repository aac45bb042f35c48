#include "game/ui/hud/SubtitleControllerUI.h"

#include "game/foundation/services/EventManager.h"
#include "game/ui/pages/PageElements.h"

namespace UI::Game::Controllers {

using Managers::EventManager;

SubtitleControllerUI::~SubtitleControllerUI() {
    Disable();
}

void SubtitleControllerUI::Enable(const engine::ui::Element& container) {
    _subtitleElement = RequireElement(container, "subtitleElement");
    _prioritySubtitleElement = RequireElement(container, "prioritySubtitleElement");
    if (_subscribed) return;
    _token = EventManager::OnAddSubtitle.Add(
        [this](bool isPriority, engine::ui::Label* label) { OnSubtitlesChanged(isPriority, label); });
    _subscribed = true;
}

void SubtitleControllerUI::Disable() {
    _subtitleElement.reset();
    _prioritySubtitleElement.reset();
    if (!_subscribed) return;
    EventManager::OnAddSubtitle.Remove(_token);
    _subscribed = false;
}

void SubtitleControllerUI::OnSubtitlesChanged(bool isPriority, engine::ui::Label* label) {
    const auto& lane = isPriority ? _prioritySubtitleElement : _subtitleElement;
    if (!lane || !label) return;
    lane->Add(label->shared_from_this());
}

} // namespace UI::Game::Controllers
