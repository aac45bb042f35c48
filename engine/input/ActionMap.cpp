#include "engine/input/ActionMap.h"

#include "engine/core/Log.h"
#include "engine/input/BindingCapture.h"

#include <algorithm>
#include <exception>

namespace engine::input {

namespace {

// Main thread only, like every map operation.
std::vector<ActionMap*>& EnabledList() {
    static std::vector<ActionMap*> maps;
    return maps;
}

void Forget(ActionMap* map) {
    auto& maps = EnabledList();
    maps.erase(std::remove(maps.begin(), maps.end(), map), maps.end());
}

} // namespace

ActionMap::ActionMap(ActionAsset& asset, std::string name) : _asset(&asset), _name(std::move(name)) {}

ActionMap::~ActionMap() {
    // No release notifications here: their listeners may be half torn down already.
    Forget(this);
    BindingCapture::DropCapturesOf(*this);
}

Action* ActionMap::FindAction(std::string_view name) const {
    for (const auto& action : _actions)
        if (action->Name() == name) return action.get();
    return nullptr;
}

Action& ActionMap::AddAction(std::string name, ActionKind kind, ActionValueType valueType,
                             std::vector<Binding> bindings) {
    _actions.push_back(
        std::make_unique<Action>(*this, std::move(name), kind, valueType, std::move(bindings)));
    return *_actions.back();
}

void ActionMap::Enable() {
    if (_enabled) return;
    _enabled = true;
    EnabledList().push_back(this);
}

void ActionMap::Disable() {
    if (!_enabled) return;
    _enabled = false;
    Forget(this);
    for (const auto& action : _actions) {
        try {
            action->ReleaseAll();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

std::optional<BindingSlot> ActionMap::FindBinding(const platform::Guid& id) const {
    for (const auto& action : _actions) {
        const auto& bindings = action->Bindings();
        for (std::size_t i = 0; i < bindings.size(); ++i)
            if (bindings[i].id == id) return BindingSlot{action.get(), static_cast<int>(i)};
    }
    return std::nullopt;
}

bool ActionMap::SetOverride(const platform::Guid& id, std::string path) {
    const auto slot = FindBinding(id);
    if (!slot) return false;
    slot->action->SetOverride(slot->index, std::move(path));
    return true;
}

void ActionMap::RemoveAllOverrides() {
    for (const auto& action : _actions)
        for (Binding& binding : action->_bindings)
            binding.runtimePath.reset();
}

std::vector<ActionMap*> ActionMap::EnabledMaps() {
    return EnabledList();
}

void ActionMap::Feed(const Control& control, Vector2 reading) {
    for (const auto& action : _actions) {
        // A listener may switch the map off; the actions after it must not hear this control then.
        if (!_enabled) return;
        try {
            action->Feed(control, reading);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

} // namespace engine::input
