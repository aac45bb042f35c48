#pragma once

#include "engine/ui/controls/ControlEvent.h"

#include "engine/ui/Element.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

// An on/off switch flipped by a click. Its checkmark child (class "toggle-checkmark") is the knob
// and shows in both states, so an off switch still reads as a switch; the toggle carries the class
// "toggle-on" while on, which the style sheet uses to move the knob and recolour the track.
class Toggle : public Element {
public:
    // Class of the checkmark child.
    static constexpr std::string_view CheckmarkClass = "toggle-checkmark";
    // Class the toggle carries while on.
    static constexpr std::string_view OnClass = "toggle-on";

    // A new, detached toggle, off.
    static std::shared_ptr<Toggle> Create(std::string name = {});

    // "Toggle".
    std::string_view TypeName() const override;
    // Whether it is on.
    bool Value() const;
    // Switches it; notifies once when the value changes.
    void SetValue(bool value);
    // Switches it without notifying.
    void SetValueWithoutNotify(bool value);
    // Raised with the old and new value after each real change.
    ControlEvent<Toggle, const ValueChange<bool>&>& ValueChanged();
    // The checkmark element.
    const std::shared_ptr<Element>& Checkmark() const;

protected:
    // Subclasses are made through their own Create functions.
    explicit Toggle(std::string name);

private:
    void Assign(bool value, bool notify);
    void ShowValue();

    bool _value = false;
    std::shared_ptr<Element> _checkmark;
    ControlEvent<Toggle, const ValueChange<bool>&> _changed;
};

} // namespace engine::ui
