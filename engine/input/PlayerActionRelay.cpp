/*
 * Connects the actions of one map to the components on the same object. Creation loads the asset
 * and picks the map and scheme; enabling subscribes to the map's actions, and disabling undoes
 * that. Each notification first updates the scheme in use, then may be forwarded by name through
 * reflection. The map pointer belongs to the owned asset, so the handlers have to be removed
 * before that asset is replaced.
 */
#include "engine/input/PlayerActionRelay.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

#include <array>
#include <exception>
#include <vector>

namespace engine::input {

ENGINE_REFLECT(PlayerActionRelay, "Engine.Input.PlayerActionRelay", Component) {
    type.Field("actionAsset", &PlayerActionRelay::actionAsset);
    type.Field("mapName", &PlayerActionRelay::mapName);
    type.Field("startScheme", &PlayerActionRelay::startScheme);
}

// Refers to the action's own string, so it is valid only as long as the action lives.
const std::string& ActionMessage::Name() const {
    return _context.action->Name();
}

const std::string& ActionMessage::TypeName() const {
    static const std::string name = "Engine.Input.ActionMessage";
    return name;
}

// May be called before creation, in which case CreationStep keeps this asset, or while running, in
// which case forwarding moves over to the new map.
void PlayerActionRelay::UseAsset(std::unique_ptr<ActionAsset> asset) {
    const bool wasRunning = Running();
    // Must come before the assignment: it removes handlers through the old map, which is destroyed
    // with the old asset.
    if (wasRunning) DisableStep();
    _asset = std::move(asset);
    TakeMap();
    if (wasRunning) EnableStep();
}

void PlayerActionRelay::CreationStep() {
    if (_asset || !actionAsset) {
        TakeMap();
        return;
    }
    try {
        std::shared_ptr<JsonAsset> loaded;
        const JsonAsset* json = actionAsset.Get();
        if (!json) {
            // Built in code rather than by the scene loader: nothing resolved the address yet.
            auto handle = Assets::LoadNow<JsonAsset>(actionAsset.Address());
            // Keeps the loaded JSON alive after the handle is released, until Read has finished
            // with it.
            loaded = handle.Result();
            if (!loaded)
                throw std::runtime_error("Cannot load the input actions " + actionAsset.Address() + ": " +
                                         handle.Error());
            json = loaded.get();
            handle.Release();
        }
        _asset = ActionAsset::Read(json->Json(), actionAsset.Address());
    } catch (const std::exception& error) {
        // A failed load is logged and leaves the asset null; TakeMap then leaves the map null and
        // EnableStep does nothing.
        Log::Error(error.what(), this);
    }
    TakeMap();
}

void PlayerActionRelay::EnableStep() {
    if (!_map) return;
    // Subscribing first means that nothing the map raises while being enabled is missed.
    Subscribe();
    _map->Enable();
}

void PlayerActionRelay::DisableStep() {
    // The releases that disabling brings are not forwarded: the objects they would reach may be
    // going away with this one.
    Unsubscribe();
    if (_asset)
        for (const auto& map : _asset->Maps())
            map->Disable();
}

// Picks the map and starting scheme from the current asset. It leaves subscriptions alone, so
// callers must have removed them beforehand. A startScheme the asset doesn't have falls back to
// the first scheme, and an asset without schemes leaves the name empty.
void PlayerActionRelay::TakeMap() {
    _map = nullptr;
    _scheme.clear();
    if (!_asset) return;
    _map = _asset->FindMap(mapName);
    if (!_map) Log::Error("The input actions have no map '" + mapName + "'.", this);
    if (!startScheme.empty() && _asset->FindScheme(startScheme))
        _scheme = startScheme;
    else if (!_asset->ControlSchemes().empty())
        _scheme = _asset->ControlSchemes().front().name;
}

void PlayerActionRelay::Subscribe() {
    // The flag keeps a repeated call from adding the handlers twice, which would forward each
    // notification twice.
    if (_subscribed || !_map) return;
    _subscribed = true;
    for (const auto& action : _map->Actions()) {
        action->OnPressed.Add(this, &PlayerActionRelay::HandlePressed);
        action->OnChanged.Add(this, &PlayerActionRelay::HandleChanged);
        action->OnReleased.Add(this, &PlayerActionRelay::HandleReleased);
    }
}

void PlayerActionRelay::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    if (!_map) return;
    for (const auto& action : _map->Actions()) {
        action->OnPressed.Remove(this, &PlayerActionRelay::HandlePressed);
        action->OnChanged.Remove(this, &PlayerActionRelay::HandleChanged);
        action->OnReleased.Remove(this, &PlayerActionRelay::HandleReleased);
    }
}

void PlayerActionRelay::HandlePressed(const ActionContext& context) {
    // The scheme is updated before forwarding, so a component that asks for SchemeInUse during the
    // call sees the new one.
    FollowDevice(context.control.device);
    Forward(context);
}

void PlayerActionRelay::HandleChanged(const ActionContext& context) {
    FollowDevice(context.control.device);
    // A button's change still counts for the scheme but isn't forwarded.
    if (context.action->Kind() == ActionKind::Value) Forward(context);
}

void PlayerActionRelay::HandleReleased(const ActionContext& context) {
    FollowDevice(context.control.device);
    const Action& action = *context.action;
    if (action.Kind() == ActionKind::Value ||
        (context.bindingIndex >= 0 &&
         action.BindingAt(context.bindingIndex).HasInteraction(kPressAndRelease)))
        Forward(context);
}

void PlayerActionRelay::FollowDevice(DeviceKind device) {
    if (!_asset) return;
    // The current scheme wins whenever it uses the device, so a device shared by two schemes
    // doesn't cause a switch. When no scheme uses the device, the current one stays.
    if (const ControlScheme* current = _asset->FindScheme(_scheme); current && current->Uses(device)) return;
    for (const ControlScheme& scheme : _asset->ControlSchemes())
        if (scheme.Uses(device)) {
            _scheme = scheme.name;
            return;
        }
}

void PlayerActionRelay::Forward(const ActionContext& context) {
    // An action named "Jump" calls "OnJump"; the match depends on the action's exact spelling.
    const std::string operation = "On" + context.action->Name();
    // A call may attach components to the object; the ones there now are the ones called.
    std::vector<Component*> targets;
    for (const auto& component : Owner().Components())
        if (component.get() != this) targets.push_back(component.get());
    for (Component* target : targets) {
        // Tested just before each call, since an earlier target may have disabled this one or
        // asked for its destruction.
        if (!target->Enabled() || target->DestroyRequested()) continue;
        const reflect::Instance instance = reflect::InstanceOf(*target);
        if (!instance.type || !instance.type->HasOperation(operation)) continue;
        // A fresh message per target, living on the stack: a target must not keep the pointer
        // after its call returns.
        ActionMessage message(context);
        const std::array<reflect::Argument, 1> arguments{static_cast<EngineObject*>(&message)};
        std::string error;
        try {
            if (!reflect::InvokeOperation(*target, operation, arguments, error))
                Log::Error("Cannot forward " + operation + " to " + target->TypeName() + ": " + error, this);
        } catch (const std::exception& failure) {
            Log::Exception(failure, target);
        }
    }
}

} // namespace engine::input
