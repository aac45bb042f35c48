#include "engine/ui/controls/Toggle.h"

#include <utility>

namespace engine::ui {

std::shared_ptr<Toggle> Toggle::Create(std::string name) {
    return std::shared_ptr<Toggle>(new Toggle(std::move(name)));
}

Toggle::Toggle(std::string name) : Element(std::move(name)), _checkmark(Element::Create("")) {
    _checkmark->AddClass(CheckmarkClass);
    AddPart(_checkmark);
    ShowValue();
    On(PointerEventType::Click, EventPhase::BubbleUp, [this](PointerEvent&) {
        if (!IsPicking() || !IsEnabledInHierarchy()) return;
        // A handler may clear the page and drop the last reference to us.
        const std::shared_ptr<Element> self = shared_from_this();
        Assign(!_value, true);
    });
}

std::string_view Toggle::TypeName() const {
    return "Toggle";
}

bool Toggle::Value() const {
    return _value;
}

void Toggle::SetValue(bool value) {
    Assign(value, true);
}

void Toggle::SetValueWithoutNotify(bool value) {
    Assign(value, false);
}

ControlEvent<Toggle, const ValueChange<bool>&>& Toggle::ValueChanged() {
    return _changed;
}

const std::shared_ptr<Element>& Toggle::Checkmark() const {
    return _checkmark;
}

void Toggle::Assign(bool value, bool notify) {
    if (value == _value) return;
    const ValueChange<bool> change{_value, value};
    _value = value;
    ShowValue();
    if (notify) _changed.Raise(Name(), change);
}

void Toggle::ShowValue() {
    if (_value)
        AddClass(OnClass);
    else
        RemoveClass(OnClass);
}

} // namespace engine::ui
