#include "engine/ui/controls/Button.h"

#include <utility>

namespace engine::ui {

std::shared_ptr<Button> Button::Create(std::string name) {
    return std::shared_ptr<Button>(new Button(std::move(name)));
}

Button::Button(std::string name) : Label(std::move(name)) {
    // The router only sends clicks to enabled elements; the handler dies with the button.
    On(PointerEventType::Click, EventPhase::BubbleUp, [this](PointerEvent&) {
        if (!IsEnabledInHierarchy()) return;
        // A handler may clear the page and drop the last reference to us.
        const std::shared_ptr<Element> self = shared_from_this();
        _clicked.Raise(Name());
    });
}

std::string_view Button::TypeName() const {
    return "Button";
}

ControlEvent<Button>& Button::Clicked() {
    return _clicked;
}

} // namespace engine::ui
