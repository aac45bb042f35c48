#pragma once

#include "engine/ui/controls/ControlEvent.h"
#include "engine/ui/controls/Label.h"

#include "engine/ui/Element.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// A choice among strings. It shows the chosen one in a label child; a click opens a pop-up list
// over the whole panel (an absolute child of the panel's root element, so it lies above the
// page) that a choice or a click outside the list closes.
class Dropdown : public Element {
public:
    // Class of the label showing the chosen value.
    static constexpr std::string_view LabelClass = "dropdown-label";
    // Class of the pop-up: a transparent layer over the panel that closes the list when clicked.
    static constexpr std::string_view PopupClass = "dropdown-popup";
    // Class of the list inside the pop-up, placed under the dropdown.
    static constexpr std::string_view ListClass = "dropdown-list";
    // Class of each choice in the list.
    static constexpr std::string_view ChoiceClass = "dropdown-choice";
    // Extra class of the choice that is chosen now.
    static constexpr std::string_view ChosenClass = "dropdown-choice-chosen";

    // A new, detached dropdown without choices.
    static std::shared_ptr<Dropdown> Create(std::string name = {});
    ~Dropdown() override;

    // "Dropdown".
    std::string_view TypeName() const override;

    // The choices in order.
    const std::vector<std::string>& Choices() const;
    // Replaces the choices without notifying; the index stays when it is still a choice, else none.
    void SetChoices(std::vector<std::string> choices);
    // The chosen index, or -1 for none.
    int Index() const;
    // Chooses by index (out of range: none); notifies once when the index changes.
    void SetIndex(int index);
    // Chooses by index without notifying.
    void SetIndexWithoutNotify(int index);
    // The chosen string, or empty for none.
    std::string Value() const;
    // Chooses the first choice equal to value and notifies when that changes the index; false (and
    // nothing changed) when no choice equals it.
    bool SetValue(std::string_view value);
    // The same without notifying.
    bool SetValueWithoutNotify(std::string_view value);
    // Raised with the old and new value after each real change of the index.
    ControlEvent<Dropdown, const ValueChange<std::string>&>& ValueChanged();

    // Opens the pop-up list (laid out with the next layout pass); nothing when already open.
    void Open();
    // Closes the pop-up list, if open.
    void Close();
    // True while the pop-up list is on the panel.
    bool IsOpen() const;
    // The pop-up layer while open, else null.
    std::shared_ptr<Element> Popup() const;
    // The label showing the chosen value.
    const std::shared_ptr<Label>& ValueLabel() const;

protected:
    // Subclasses are made through their own Create functions.
    explicit Dropdown(std::string name);

private:
    void Assign(int index, bool notify);
    int Find(std::string_view value) const;

    std::vector<std::string> _choices;
    int _index = -1;
    std::shared_ptr<Label> _label;
    std::shared_ptr<Element> _popup;
    ControlEvent<Dropdown, const ValueChange<std::string>&> _changed;
};

} // namespace engine::ui
