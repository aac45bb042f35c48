#include "engine/input/Action.h"

#include "engine/input/ActionMap.h"

#include <algorithm>
#include <stdexcept>

namespace engine::input {

namespace {

struct InteractionInfo {
    std::string_view name;
    std::string_view display;
};

constexpr InteractionInfo kInteractions[] = {
    {kPressAndRelease, "Press and Release"},
};

std::string InteractionDisplayName(std::string_view name) {
    for (const InteractionInfo& info : kInteractions)
        if (EqualsIgnoreAsciiCase(info.name, name)) return std::string(info.display);
    return std::string(name);
}

bool AtRest(Vector2 reading) {
    return reading.x == 0.0f && reading.y == 0.0f;
}

} // namespace

bool IsKnownInteraction(std::string_view name) {
    return std::any_of(std::begin(kInteractions), std::end(kInteractions),
                       [&](const InteractionInfo& info) { return EqualsIgnoreAsciiCase(info.name, name); });
}

bool Binding::HasInteraction(std::string_view name) const {
    return std::any_of(interactions.begin(), interactions.end(),
                       [&](const std::string& own) { return EqualsIgnoreAsciiCase(own, name); });
}

Action::Action(ActionMap& map, std::string name, ActionKind kind, ActionValueType valueType,
               std::vector<Binding> bindings)
    : _map(&map), _name(std::move(name)), _kind(kind), _valueType(valueType), _bindings(std::move(bindings)),
      _value(ActionValue::Rest(valueType)) {}

bool Action::Enabled() const {
    return _map->Enabled();
}

const Binding& Action::BindingAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _bindings.size())
        throw std::out_of_range("Action '" + _name + "' has no binding " + std::to_string(index) + ".");
    return _bindings[static_cast<std::size_t>(index)];
}

void Action::SetOverride(int index, std::string path) {
    BindingAt(index);
    _bindings[static_cast<std::size_t>(index)].runtimePath = std::move(path);
}

int Action::FindBindingIndex(std::span<const std::string> groups, std::string_view path) const {
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        const Binding& binding = _bindings[i];
        const bool inGroups = std::all_of(groups.begin(), groups.end(), [&](const std::string& group) {
            return std::find(binding.groups.begin(), binding.groups.end(), group) != binding.groups.end();
        });
        if (inGroups &&
            (EqualsIgnoreAsciiCase(binding.path, path) || EqualsIgnoreAsciiCase(binding.ActivePath(), path)))
            return static_cast<int>(i);
    }
    return -1;
}

std::string Action::DisplayText(int index, BindingText text) const {
    const Binding& binding = BindingAt(index);
    std::string display = PathDisplayName(binding.ActivePath());
    if (text == BindingText::WithoutInteractions || binding.interactions.empty()) return display;
    std::string interactions;
    for (const std::string& interaction : binding.interactions) {
        if (!interactions.empty()) interactions += ", ";
        interactions += InteractionDisplayName(interaction);
    }
    return display + " (" + interactions + ")";
}

int Action::MatchingBinding(const Control& control) const {
    for (std::size_t i = 0; i < _bindings.size(); ++i)
        if (PathNamesControl(_bindings[i].ActivePath(), control)) return static_cast<int>(i);
    return -1;
}

void Action::Feed(const Control& control, Vector2 reading) {
    auto held = std::find_if(_actuations.begin(), _actuations.end(),
                             [&](const Actuation& actuation) { return actuation.control == control; });
    int bindingIndex;
    if (AtRest(reading)) {
        // A control that never drove this action (down before the map was enabled) stays unheard.
        if (held == _actuations.end()) return;
        bindingIndex = held->bindingIndex;
        _actuations.erase(held);
    } else if (held != _actuations.end()) {
        // Keeps driving the action even if an override moved the binding elsewhere meanwhile, so
        // that its release still reaches the action.
        Actuation moved = *held;
        moved.reading = reading;
        _actuations.erase(held);
        _actuations.push_back(moved);
        bindingIndex = moved.bindingIndex;
    } else {
        bindingIndex = MatchingBinding(control);
        if (bindingIndex < 0) return;
        _actuations.push_back(Actuation{control, bindingIndex, reading});
    }
    Settle(control, bindingIndex);
}

void Action::ReleaseAll() {
    if (_actuations.empty()) return;
    const Actuation last = _actuations.back();
    _actuations.clear();
    Settle(last.control, last.bindingIndex);
}

void Action::Settle(const Control& cause, int bindingIndex) {
    ActionValue next = ActionValue::Rest(_valueType);
    if (!_actuations.empty())
        next = ActionValue::FromReading(_valueType, _kind == ActionKind::Button ? Vector2(1.0f, 0.0f)
                                                                                : _actuations.back().reading);
    if (next == _value) return;
    const bool wasAtRest = _value.AtRest();
    _value = next;
    ActionContext context;
    context.action = this;
    context.phase = wasAtRest       ? ActionPhase::Pressed
                    : next.AtRest() ? ActionPhase::Released
                                    : ActionPhase::Changed;
    context.value = next;
    context.bindingIndex = bindingIndex;
    context.control = cause;
    switch (context.phase) {
    case ActionPhase::Pressed:
        OnPressed.Raise(context);
        break;
    case ActionPhase::Changed:
        OnChanged.Raise(context);
        break;
    case ActionPhase::Released:
        OnReleased.Raise(context);
        break;
    }
}

} // namespace engine::input
