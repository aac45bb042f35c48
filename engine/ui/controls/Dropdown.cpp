#include "engine/ui/controls/Dropdown.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine::ui {

namespace {

// The element the pop-up goes into: the outermost ancestor under a panel root (the panel's own
// root), or the top of the tree when the dropdown is not on a panel.
Element& PopupHost(Element& from) {
    Element* top = &from;
    Element* attachedTop = nullptr;
    for (Element* e = &from; e != nullptr; e = e->Parent()) {
        top = e;
        if (e->IsAttached()) attachedTop = e;
    }
    return attachedTop != nullptr ? *attachedTop : *top;
}

// The pop-up hangs on the host, outside the page that styles the dropdown, so it takes along the
// sheets attached between the host and the dropdown (outermost first, each once): a page host that
// swaps or clears the root's sheets must not strip the open list of its looks.
void CarryPageSheets(const Element& dropdown, const Element& host, Element& popup) {
    std::vector<const Element*> chain;
    for (const Element* e = &dropdown; e != nullptr && e != &host; e = e->Parent())
        chain.push_back(e);
    std::vector<const StyleSheet*> added;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& sheet : (*it)->StyleSheets()) {
            if (std::find(added.begin(), added.end(), sheet.get()) != added.end()) continue;
            added.push_back(sheet.get());
            popup.AddStyleSheet(sheet);
        }
}

bool IsUnder(const Element& element, const Element* ancestor) {
    for (const Element* e = &element; e != nullptr; e = e->Parent())
        if (e == ancestor) return true;
    return false;
}

} // namespace

std::shared_ptr<Dropdown> Dropdown::Create(std::string name) {
    return std::shared_ptr<Dropdown>(new Dropdown(std::move(name)));
}

Dropdown::Dropdown(std::string name) : Element(std::move(name)), _label(Label::Create("")) {
    _label->AddClass(LabelClass);
    AddPart(_label);
    On(PointerEventType::Click, EventPhase::BubbleUp, [this](PointerEvent& e) {
        if (!IsPicking() || !IsEnabledInHierarchy()) return;
        e.StopPropagation();
        if (IsOpen())
            Close();
        else
            Open();
    });
}

Dropdown::~Dropdown() {
    // The list lives on the panel, not under us; it must not outlast its dropdown.
    if (_popup) _popup->RemoveFromParent();
}

std::string_view Dropdown::TypeName() const {
    return "Dropdown";
}

const std::vector<std::string>& Dropdown::Choices() const {
    return _choices;
}

void Dropdown::SetChoices(std::vector<std::string> choices) {
    Close();
    _choices = std::move(choices);
    if (_index >= static_cast<int>(_choices.size())) _index = -1;
    _label->SetText(Value());
    MarkChanged();
}

int Dropdown::Index() const {
    return _index;
}

void Dropdown::SetIndex(int index) {
    Assign(index, true);
}

void Dropdown::SetIndexWithoutNotify(int index) {
    Assign(index, false);
}

std::string Dropdown::Value() const {
    return _index >= 0 && _index < static_cast<int>(_choices.size())
               ? _choices[static_cast<std::size_t>(_index)]
               : std::string();
}

int Dropdown::Find(std::string_view value) const {
    for (std::size_t i = 0; i < _choices.size(); ++i)
        if (_choices[i] == value) return static_cast<int>(i);
    return -1;
}

bool Dropdown::SetValue(std::string_view value) {
    const int index = Find(value);
    if (index < 0) return false;
    Assign(index, true);
    return true;
}

bool Dropdown::SetValueWithoutNotify(std::string_view value) {
    const int index = Find(value);
    if (index < 0) return false;
    Assign(index, false);
    return true;
}

ControlEvent<Dropdown, const ValueChange<std::string>&>& Dropdown::ValueChanged() {
    return _changed;
}

void Dropdown::Assign(int index, bool notify) {
    if (index < 0 || index >= static_cast<int>(_choices.size())) index = -1;
    if (index == _index) return;
    ValueChange<std::string> change{Value(), {}};
    _index = index;
    change.value = Value();
    _label->SetText(change.value);
    if (notify) _changed.Raise(Name(), change);
}

void Dropdown::Open() {
    if (IsOpen()) return;
    Element& host = PopupHost(*this);
    const Rect hostBox = host.LayoutRect();
    const Rect box = LayoutRect();
    std::weak_ptr<Dropdown> weak = std::static_pointer_cast<Dropdown>(shared_from_this());

    auto popup = Element::Create("");
    popup->AddClass(PopupClass);
    CarryPageSheets(*this, host, *popup);
    StyleProperties& layer = popup->Style();
    layer.position = PositionMode::Absolute;
    layer.left = layer.top = layer.right = layer.bottom = Length::Px(0.0f);
    popup->On(PointerEventType::Click, EventPhase::BubbleUp, [weak](PointerEvent& e) {
        Element* layer = e.CurrentTarget();
        const std::shared_ptr<Dropdown> dropdown = weak.lock();
        // A dropdown whose page was cleared while its list was open (a menu may still hold it)
        // must not leave the layer swallowing the panel's clicks: any click takes it away.
        if (!dropdown || !IsUnder(*dropdown, layer->Parent())) {
            e.StopPropagation();
            layer->RemoveFromParent();
            return;
        }
        // Otherwise only a click on the layer itself, outside the list, closes it.
        if (e.Target() != layer) return;
        e.StopPropagation();
        dropdown->Close();
    });

    auto list = Element::Create("");
    list->AddClass(ListClass);
    StyleProperties& place = list->Style();
    place.position = PositionMode::Absolute;
    place.left = Length::Px(box.x - hostBox.x);
    place.top = Length::Px(box.y + box.height - hostBox.y);
    place.width = Length::Px(box.width);
    for (std::size_t i = 0; i < _choices.size(); ++i) {
        auto choice = Label::Create("");
        choice->AddClass(ChoiceClass);
        if (static_cast<int>(i) == _index) choice->AddClass(ChosenClass);
        choice->SetText(_choices[i]);
        choice->On(PointerEventType::Click, EventPhase::BubbleUp, [weak, i](PointerEvent& e) {
            e.StopPropagation();
            if (auto dropdown = weak.lock()) {
                dropdown->Close();
                dropdown->SetIndex(static_cast<int>(i));
            }
        });
        list->Add(choice);
    }
    popup->Add(list);
    _popup = popup;
    host.Add(std::move(popup));
}

void Dropdown::Close() {
    if (!_popup) return;
    std::shared_ptr<Element> popup = std::move(_popup);
    _popup = nullptr;
    popup->RemoveFromParent();
}

bool Dropdown::IsOpen() const {
    return _popup && _popup->Parent() != nullptr;
}

std::shared_ptr<Element> Dropdown::Popup() const {
    return IsOpen() ? _popup : nullptr;
}

const std::shared_ptr<Label>& Dropdown::ValueLabel() const {
    return _label;
}

} // namespace engine::ui
