#pragma once
// A headless world with an input system, an injector and a small action asset, and a recorder
// of action notifications as "Jump Pressed true" lines.

#include "engine/input/ActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/InputInjection.h"
#include "engine/testing/TestWorld.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::inputtest {

// Two maps: "Game" as a game would have it, and "Menu", which stays on while "Game" is rebound.
inline constexpr const char* kTestAsset = R"({
  "name": "TestInput",
  "controlSchemes": [{"name": "Keyboard&Mouse", "devices": ["Keyboard", "Mouse"]},
                     {"name": "Touch", "devices": ["Touchscreen"]}],
  "maps": [
    {"name": "Game", "actions": [
      {"name": "Jump", "kind": "button", "bindings": [
        {"id": "0c4f2a51-8d3e-4b7a-9f10-2e6b5c7d8a01", "path": "<Keyboard>/space", "groups": ["Keyboard&Mouse"]}]},
      {"name": "Left", "kind": "button", "valueType": "bool", "bindings": [
        {"id": "0c4f2a51-8d3e-4b7a-9f10-2e6b5c7d8a02", "path": "<Keyboard>/leftArrow", "groups": ["Keyboard&Mouse"]},
        {"id": "0c4f2a51-8d3e-4b7a-9f10-2e6b5c7d8a03", "path": "<Keyboard>/a", "groups": ["Keyboard&Mouse"]}]},
      {"name": "Throttle", "kind": "value", "valueType": "float", "bindings": [
        {"id": "0c4f2a51-8d3e-4b7a-9f10-2e6b5c7d8a04", "path": "<Keyboard>/w", "groups": ["Keyboard&Mouse"]}]},
      {"name": "Screen", "kind": "button", "bindings": [
        {"id": "0c4f2a51-8d3e-4b7a-9f10-2e6b5c7d8a05", "path": "<Mouse>/leftButton", "groups": ["Keyboard&Mouse"],
         "interactions": ["pressAndRelease"]},
        {"id": "0c4f2a51-8d3e-4b7a-9f10-2e6b5c7d8a06", "path": "<Touchscreen>/press", "groups": ["Touch"],
         "interactions": ["pressAndRelease"]}]},
      {"name": "Aim", "kind": "value", "valueType": "vector2", "bindings": [
        {"id": "0c4f2a51-8d3e-4b7a-9f10-2e6b5c7d8a07", "path": "<Mouse>/delta", "groups": ["Keyboard&Mouse"]},
        {"id": "0c4f2a51-8d3e-4b7a-9f10-2e6b5c7d8a08", "path": "<Touchscreen>/delta", "groups": ["Touch"]}]},
      {"name": "Pause", "kind": "button", "bindings": [
        {"id": "0c4f2a51-8d3e-4b7a-9f10-2e6b5c7d8a09", "path": "<Keyboard>/escape", "groups": ["Keyboard&Mouse"]}]}
    ]},
    {"name": "Menu", "actions": [
      {"name": "Back", "kind": "button", "bindings": [
        {"id": "0c4f2a51-8d3e-4b7a-9f10-2e6b5c7d8a10", "path": "<Keyboard>/escape"}]},
      {"name": "Confirm", "kind": "button", "bindings": [
        {"id": "0c4f2a51-8d3e-4b7a-9f10-2e6b5c7d8a11", "path": "<Keyboard>/enter"}]},
      {"name": "Click", "kind": "button", "bindings": [
        {"id": "0c4f2a51-8d3e-4b7a-9f10-2e6b5c7d8a12", "path": "<Mouse>/leftButton"}]}
    ]}
  ]
})";

// The test asset, read as content would be.
inline std::unique_ptr<input::ActionAsset> TestAsset() {
    return input::ActionAsset::Read(nlohmann::ordered_json::parse(kTestAsset), "TestInput.json");
}

// An action value as test lines spell it: "true", "0.5", "(3, 4)".
inline std::string ValueText(const input::ActionValue& value) {
    char text[64];
    switch (value.Type()) {
    case input::ActionValueType::Bool:
        return value.AsBool() ? "true" : "false";
    case input::ActionValueType::Float:
        std::snprintf(text, sizeof text, "%g", value.AsFloat());
        return text;
    case input::ActionValueType::Vector2:
        std::snprintf(text, sizeof text, "(%g, %g)", value.AsVector2().x, value.AsVector2().y);
        return text;
    }
    return {};
}

inline const char* PhaseText(input::ActionPhase phase) {
    switch (phase) {
    case input::ActionPhase::Pressed:
        return "Pressed";
    case input::ActionPhase::Changed:
        return "Changed";
    case input::ActionPhase::Released:
        return "Released";
    }
    return "";
}

// Notes every notification of every action of an asset.
class Recorder {
public:
    explicit Recorder(const input::ActionAsset& asset) {
        for (const auto& map : asset.Maps())
            for (const auto& action : map->Actions()) {
                const auto note = [this](const input::ActionContext& context) {
                    lines.push_back(context.action->Name() + " " + PhaseText(context.phase) + " " +
                                    ValueText(context.value));
                };
                action->OnPressed.Add(note);
                action->OnChanged.Add(note);
                action->OnReleased.Add(note);
            }
    }
    // The lines so far, then forgets them.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

// A world, its input system, an injector and the test asset with "Game" and "Menu" enabled.
struct InputRig {
    testing::TestWorld world;
    input::InputSystem input{world.GetWorld()};
    testing::InputInjector inject{input};
    std::unique_ptr<input::ActionAsset> asset = TestAsset();
    input::ActionMap& game = *asset->FindMap("Game");
    input::ActionMap& menu = *asset->FindMap("Menu");
    Recorder recorder{*asset};

    InputRig() {
        game.Enable();
        menu.Enable();
    }
    // An action of "Game".
    input::Action& Game(const char* name) { return *game.FindAction(name); }
    // Runs one frame and gives the notifications it raised.
    std::vector<std::string> Frame() {
        world.StepFrames(1);
        return recorder.Take();
    }
};

} // namespace engine::inputtest
