#pragma once
// The player's input component: reads an input-action asset, enables its map while enabled, and
// forwards each action of that map as a call "On<ActionName>(message)" to every enabled
// component of its object that registered such an operation (taking an ActionMessage*).
// Which notifications are forwarded:
//   a button action: its press; its release too when the binding has "pressAndRelease";
//   a value action: every change (press, change and release alike).
// It also follows the control scheme in use: the first scheme with the device that acted last.

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/ActionAsset.h"
#include "engine/reflect/AssetRef.h"

#include <memory>
#include <string>

namespace engine::input {

// The argument of a forwarded call: the action's value and what caused it.
class ActionMessage : public EngineObject {
public:
    explicit ActionMessage(const ActionContext& context) : _context(context) {}
    // The action's name.
    const std::string& Name() const override;
    // "Engine.Input.ActionMessage".
    const std::string& TypeName() const override;
    // The notification that is forwarded.
    ActionPhase Phase() const { return _context.phase; }
    // The action's value after the change.
    const ActionValue& Value() const { return _context.value; }
    // True when the value is off rest (a pressed button).
    bool IsDown() const { return _context.value.AsBool(); }
    // The value as a number.
    float AsFloat() const { return _context.value.AsFloat(); }
    // The value as a vector.
    Vector2 AsVector2() const { return _context.value.AsVector2(); }
    // The control that caused it.
    const Control& Source() const { return _context.control; }

private:
    ActionContext _context;
};

class PlayerActionRelay : public Component {
    ENGINE_TYPE_NAME("Engine.Input.PlayerActionRelay")
public:
    // The input-action asset (editor-set).
    AssetRef<JsonAsset> actionAsset;
    // The map it enables and forwards (editor-set).
    std::string mapName = "Player";
    // The control scheme at start (editor-set); empty: the asset's first scheme.
    std::string startScheme;

    // Uses an asset built in code instead of the editor-set one.
    void UseAsset(std::unique_ptr<ActionAsset> asset);
    // Its copy of the asset (overrides live here), or nullptr without a usable one.
    ActionAsset* Asset() const { return _asset.get(); }
    // The map it forwards, or nullptr.
    ActionMap* Map() const { return _map; }
    // The control scheme in use; empty when the asset has none.
    const std::string& SchemeInUse() const { return _scheme; }

    // Reads the editor-set asset unless one was given in code.
    void CreationStep() override;
    // Enables the map and starts forwarding.
    void EnableStep() override;
    // Stops forwarding, then disables the asset's maps.
    void DisableStep() override;

private:
    void TakeMap();
    void Subscribe();
    void Unsubscribe();
    void HandlePressed(const ActionContext& context);
    void HandleChanged(const ActionContext& context);
    void HandleReleased(const ActionContext& context);
    void FollowDevice(DeviceKind device);
    void Forward(const ActionContext& context);

    std::unique_ptr<ActionAsset> _asset;
    ActionMap* _map = nullptr;
    std::string _scheme;
    bool _subscribed = false;
};

} // namespace engine::input
