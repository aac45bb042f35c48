#pragma once
// The HUD's subtitle view: gives the labels that the subtitle service makes a parent in the
// normal or the priority lane. A plain object owned by the HUD, enabled with the HUD's page and
// disabled with it; the service times, fades and removes the labels. Main thread only.
#include "engine/core/Event.h"
#include "engine/ui/Element.h"
#include "engine/ui/controls/Label.h"

#include <memory>

namespace UI::Game::Controllers {

class SubtitleControllerUI {
public:
    SubtitleControllerUI() = default;
    ~SubtitleControllerUI();
    SubtitleControllerUI(const SubtitleControllerUI&) = delete;
    SubtitleControllerUI& operator=(const SubtitleControllerUI&) = delete;

    // Finds "subtitleElement" and "prioritySubtitleElement" below the container and follows
    // the subtitle service; fails with "<name> not found" when one is missing.
    void Enable(const engine::ui::Element& container);
    // Forgets both lanes and stops following.
    void Disable();
    // Appends the label to the priority lane or the normal one.
    void OnSubtitlesChanged(bool isPriority, engine::ui::Label* label);

private:
    std::shared_ptr<engine::ui::Element> _subtitleElement;
    std::shared_ptr<engine::ui::Element> _prioritySubtitleElement;
    engine::HandlerToken _token{};
    bool _subscribed = false;
};

} // namespace UI::Game::Controllers
