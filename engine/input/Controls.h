#pragma once
// Devices and their controls, and the two ways paths name a control: a binding writes
// "<Keyboard>/escape", a control found by a rebinding shows itself as "/Keyboard/escape".
// Device and control names compare ignoring ASCII case, as players' settings files may differ.

#include "engine/input/Key.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine::input {

enum class DeviceKind { Keyboard, Mouse, Touchscreen };

enum class MouseButton { Left, Right, Middle };

// Control names shared by the pointer devices.
inline constexpr std::string_view kPositionControl = "position";
inline constexpr std::string_view kDeltaControl = "delta";
inline constexpr std::string_view kPressControl = "press";

// The device's name in paths ("Keyboard", "Mouse", "Touchscreen").
std::string_view DeviceName(DeviceKind device);
// The device of a path name, ignoring ASCII case; nullopt for an unknown one.
std::optional<DeviceKind> DeviceFromName(std::string_view name);
// The control name of a mouse button ("leftButton").
std::string_view MouseButtonControlName(MouseButton button);

// One control of a device: a key, a mouse button, a pointer's position or motion, a touch press.
struct Control {
    DeviceKind device = DeviceKind::Keyboard;
    std::string name;

    // The control of a key.
    static Control OfKey(Key key);
    // The control of a mouse button.
    static Control OfMouseButton(MouseButton button);
    // The path a rebinding's candidate shows: "/Keyboard/escape".
    std::string Path() const;
    // The path a binding names it by: "<Keyboard>/escape".
    std::string BindingPath() const;
    // The text players see: "Escape", "Left Button".
    std::string DisplayName() const;

    bool operator==(const Control&) const = default;
};

// A binding path cut at its slash: "<Keyboard>/escape" gives "Keyboard" and "escape".
struct PathParts {
    std::string device;
    std::string control;
};

// The parts of "<Device>/control"; nullopt for text of another shape.
std::optional<PathParts> SplitBindingPath(std::string_view path);
// The control a binding path names when the engine knows it; nullopt otherwise.
std::optional<Control> ControlOfPath(std::string_view bindingPath);
// True when the binding path names this control.
bool PathNamesControl(std::string_view bindingPath, const Control& control);
// The text players see for a binding path: the control's display name when the control is known,
// else the path's last element; empty for an empty path.
std::string PathDisplayName(std::string_view bindingPath);

// ASCII-only case folding for paths.
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);
// True when text begins with prefix, ignoring ASCII case.
bool StartsWithIgnoreAsciiCase(std::string_view text, std::string_view prefix);

} // namespace engine::input
