#pragma once
// A named set of actions that is switched on and off as a whole. Only enabled maps hear the
// input system; disabling a map brings each of its pressed actions back to rest (with its
// release notification), so no listener is left holding a press.

#include "engine/input/Action.h"
#include "engine/platform/Guid.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

class ActionAsset;

// Where a binding sits: its action and its index there.
struct BindingSlot {
    Action* action = nullptr;
    int index = -1;
};

class ActionMap {
public:
    // An empty, disabled map of an asset.
    ActionMap(ActionAsset& asset, std::string name);
    // Takes the map out of the enabled maps and drops the rebindings running on its actions.
    ~ActionMap();
    ActionMap(const ActionMap&) = delete;
    ActionMap& operator=(const ActionMap&) = delete;

    // The map's name, unique in its asset.
    const std::string& Name() const { return _name; }
    // The asset it belongs to.
    ActionAsset& Asset() const { return *_asset; }
    // Its actions in authored order.
    const std::vector<std::unique_ptr<Action>>& Actions() const { return _actions; }
    // The action of that exact name, or nullptr.
    Action* FindAction(std::string_view name) const;
    // Appends an action.
    Action& AddAction(std::string name, ActionKind kind, ActionValueType valueType,
                      std::vector<Binding> bindings);

    // Starts hearing the input system (controls already down stay unheard until pressed again).
    void Enable();
    // Stops hearing it; pressed actions are released.
    void Disable();
    // True while enabled.
    bool Enabled() const { return _enabled; }

    // The binding with this id, if one of the map's actions has it.
    std::optional<BindingSlot> FindBinding(const platform::Guid& id) const;
    // Puts an override path on the binding with this id; false when no binding has it.
    bool SetOverride(const platform::Guid& id, std::string path);
    // Takes every override off every binding of the map.
    void RemoveAllOverrides();

    // The enabled maps, in the order they were enabled.
    static std::vector<ActionMap*> EnabledMaps();

private:
    friend class InputSystem;

    // A control's new reading, for every action; a failing listener is logged and the others
    // still hear it.
    void Feed(const Control& control, Vector2 reading);

    ActionAsset* _asset;
    std::string _name;
    std::vector<std::unique_ptr<Action>> _actions;
    bool _enabled = false;
};

} // namespace engine::input
