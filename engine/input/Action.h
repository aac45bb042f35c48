#pragma once
// An action of an action map: a name, a kind and value type, the bindings that drive it, and
// three notifications. Every change of its value raises exactly one of them: OnPressed when it
// leaves rest, OnReleased when it comes back to rest, OnChanged for any other change.
// An action only hears a control going down while its map is enabled, so a key held while the
// map was switched on does nothing until it is pressed again, and its release is not heard.

#include "engine/core/Event.h"
#include "engine/input/ActionValue.h"
#include "engine/input/Controls.h"
#include "engine/platform/Guid.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

class Action;
class ActionMap;

// The interaction that makes a button's release count as much as its press.
inline constexpr std::string_view kPressAndRelease = "pressAndRelease";

// True for an interaction name the engine understands.
bool IsKnownInteraction(std::string_view name);

// One binding of an action to a control path.
struct Binding {
    platform::Guid id;                      // stable across edits of the asset; settings key on it
    std::string path;                       // as authored: "<Keyboard>/a"
    std::optional<std::string> runtimePath; // set at run time (rebinding, stored settings)
    std::vector<std::string> groups;        // control schemes it belongs to: "Keyboard&Mouse"
    std::vector<std::string> interactions;  // e.g. "pressAndRelease"

    // The override when there is one, else the authored path.
    const std::string& ActivePath() const { return runtimePath ? *runtimePath : path; }
    // True when the binding lists this interaction (ASCII case ignored).
    bool HasInteraction(std::string_view name) const;
};

// Whether a binding's display text names its interactions.
enum class BindingText { WithInteractions, WithoutInteractions };

// What an action's notification carries.
struct ActionContext {
    const Action* action = nullptr;
    ActionPhase phase = ActionPhase::Pressed;
    ActionValue value;     // the action's value after the change
    int bindingIndex = -1; // the binding of the control that caused it
    Control control;       // that control
};

class Action {
public:
    // An action of a map; bindings are checked by the asset reader, not here.
    Action(ActionMap& map, std::string name, ActionKind kind, ActionValueType valueType,
           std::vector<Binding> bindings);
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // The action's name, unique in its map.
    const std::string& Name() const { return _name; }
    // Button or value.
    ActionKind Kind() const { return _kind; }
    // The type of its value.
    ActionValueType ValueType() const { return _valueType; }
    // The map it belongs to.
    ActionMap& Map() const { return *_map; }
    // True while its map is enabled.
    bool Enabled() const;
    // Its current value (rest while the map is disabled).
    const ActionValue& Value() const { return _value; }
    // True while the value is off rest.
    bool IsDown() const { return !_value.AtRest(); }

    // Its bindings in authored order.
    const std::vector<Binding>& Bindings() const { return _bindings; }
    // One binding; throws std::out_of_range for a bad index.
    const Binding& BindingAt(int index) const;
    // Puts an override path on one binding (its interactions stay); throws std::out_of_range.
    void SetOverride(int index, std::string path);
    // The index of the first binding that is in every one of the groups and whose authored or
    // active path is the given one (ASCII case ignored); -1 when there is none.
    int FindBindingIndex(std::span<const std::string> groups, std::string_view path) const;
    // The text players see for a binding ("Space", "Left Button (Press and Release)"); throws
    // std::out_of_range for a bad index.
    std::string DisplayText(int index, BindingText text = BindingText::WithInteractions) const;

    // Raised when the value leaves rest.
    Event<Action, const ActionContext&> OnPressed;
    // Raised when the value changes without coming to rest.
    Event<Action, const ActionContext&> OnChanged;
    // Raised when the value comes back to rest.
    Event<Action, const ActionContext&> OnReleased;

private:
    friend class ActionMap;

    struct Actuation {
        Control control;
        int bindingIndex;
        Vector2 reading;
    };

    // A control's new reading; heard when a binding names the control or it is already driving
    // this action.
    void Feed(const Control& control, Vector2 reading);
    // Lets go of every control (the map is being disabled).
    void ReleaseAll();
    // The first binding whose active path names the control, or -1.
    int MatchingBinding(const Control& control) const;
    // Takes the value the actuations give and raises the notification of the change.
    void Settle(const Control& cause, int bindingIndex);

    ActionMap* _map;
    std::string _name;
    ActionKind _kind;
    ActionValueType _valueType;
    std::vector<Binding> _bindings;
    std::vector<Actuation> _actuations; // most recently changed last
    ActionValue _value;
};

} // namespace engine::input
