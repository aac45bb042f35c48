#pragma once
// An input-action asset: control schemes and action maps, read from a JSON file of content:
//
//   {"name": "PlayerInput",
//    "controlSchemes": [{"name": "Keyboard&Mouse", "devices": ["Keyboard", "Mouse"]}],
//    "maps": [{"name": "Player", "actions": [
//        {"name": "LeftPress", "kind": "button", "valueType": "bool", "bindings": [
//            {"id": "6f1c…", "path": "<Keyboard>/leftArrow", "groups": ["Keyboard&Mouse"],
//             "interactions": []}]}]}]}
//
// "kind" is "button" or "value"; "valueType" is "bool", "float" or "vector2" (a button may leave
// it out: bool). A binding's "id" is a GUID unique in the asset, its "path" a control the engine
// knows, its "groups" names of the asset's control schemes. Members not listed here fail the read.
// Each user of an asset reads its own copy: overrides live in that copy for the process.

#include "engine/input/ActionMap.h"
#include "engine/input/Controls.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

// A named set of devices that play together; bindings name the schemes they belong to.
struct ControlScheme {
    std::string name;
    std::vector<DeviceKind> devices;

    // True when the scheme has this device.
    bool Uses(DeviceKind device) const;
};

class ActionAsset {
public:
    // An empty asset.
    explicit ActionAsset(std::string name = {});
    ActionAsset(const ActionAsset&) = delete;
    ActionAsset& operator=(const ActionAsset&) = delete;

    // Reads an asset; throws std::runtime_error naming source and the JSON path of the fault.
    static std::unique_ptr<ActionAsset> Read(const nlohmann::ordered_json& json, std::string_view source);

    // The asset's name.
    const std::string& Name() const { return _name; }
    // Its control schemes in authored order.
    const std::vector<ControlScheme>& ControlSchemes() const { return _schemes; }
    // The scheme of that exact name, or nullptr.
    const ControlScheme* FindScheme(std::string_view name) const;
    // Appends a control scheme.
    void AddControlScheme(ControlScheme scheme);
    // Its maps in authored order.
    const std::vector<std::unique_ptr<ActionMap>>& Maps() const { return _maps; }
    // The map of that exact name, or nullptr.
    ActionMap* FindMap(std::string_view name) const;
    // Appends an empty, disabled map.
    ActionMap& AddMap(std::string name);

private:
    std::string _name;
    std::vector<ControlScheme> _schemes;
    std::vector<std::unique_ptr<ActionMap>> _maps;
};

} // namespace engine::input
