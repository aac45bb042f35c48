/*
 * Translates between controls and the text that names them. SplitBindingPath cuts a binding path,
 * DeviceFromName looks up the device half and KnownControl the control half, giving back the
 * engine's own spelling. Keys are left to the functions of Key.h, while pointer controls come from
 * one table that also holds their display names. Control's equality compares names exactly, so
 * text in unknown case should go through ControlOfPath before it is compared that way.
 */
#include "engine/input/Controls.h"

#include <array>
#include <cstddef>

namespace engine::input {

namespace {

struct PointerControl {
    DeviceKind device;
    std::string_view name;
    std::string_view display;
};

// KnownControl and DisplayName both read this table; a pointer control without an entry is unknown
// to ControlOfPath and shows its bare name. The button names must match those of
// MouseButtonControlName to the letter, as DisplayName compares with case.
constexpr std::array kPointerControls{
    PointerControl{DeviceKind::Mouse, "leftButton", "Left Button"},
    PointerControl{DeviceKind::Mouse, "rightButton", "Right Button"},
    PointerControl{DeviceKind::Mouse, "middleButton", "Middle Button"},
    PointerControl{DeviceKind::Mouse, kPositionControl, "Position"},
    PointerControl{DeviceKind::Mouse, kDeltaControl, "Delta"},
    PointerControl{DeviceKind::Touchscreen, kPressControl, "Press"},
    PointerControl{DeviceKind::Touchscreen, kPositionControl, "Position"},
    PointerControl{DeviceKind::Touchscreen, kDeltaControl, "Delta"},
};

// Does not depend on the locale, and leaves bytes outside A to Z, such as those of UTF-8 letters,
// as they are.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The known control of a device with this name (any case), as the engine spells it.
std::optional<Control> KnownControl(DeviceKind device, std::string_view name) {
    if (device == DeviceKind::Keyboard) {
        const Key key = KeyFromControlName(name);
        if (key == Key::None) return std::nullopt;
        return Control::OfKey(key);
    }
    // The result takes the table's name, not the caller's, so "<mouse>/LEFTBUTTON" gives a Control
    // equal to the one from OfMouseButton.
    for (const PointerControl& control : kPointerControls)
        if (control.device == device && EqualsIgnoreAsciiCase(control.name, name))
            return Control{device, std::string(control.name)};
    return std::nullopt;
}

} // namespace

std::string_view DeviceName(DeviceKind device) {
    switch (device) {
    case DeviceKind::Keyboard:
        return "Keyboard";
    case DeviceKind::Mouse:
        return "Mouse";
    case DeviceKind::Touchscreen:
        return "Touchscreen";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

std::optional<DeviceKind> DeviceFromName(std::string_view name) {
    for (DeviceKind device : {DeviceKind::Keyboard, DeviceKind::Mouse, DeviceKind::Touchscreen})
        if (EqualsIgnoreAsciiCase(DeviceName(device), name)) return device;
    return std::nullopt;
}

std::string_view MouseButtonControlName(MouseButton button) {
    switch (button) {
    case MouseButton::Left:
        return "leftButton";
    case MouseButton::Right:
        return "rightButton";
    case MouseButton::Middle:
        return "middleButton";
    }
    return {};
}

Control Control::OfKey(Key key) {
    return Control{DeviceKind::Keyboard, std::string(KeyControlName(key))};
}

Control Control::OfMouseButton(MouseButton button) {
    return Control{DeviceKind::Mouse, std::string(MouseButtonControlName(button))};
}

std::string Control::Path() const {
    return "/" + std::string(DeviceName(device)) + "/" + name;
}

std::string Control::BindingPath() const {
    return "<" + std::string(DeviceName(device)) + ">/" + name;
}

std::string Control::DisplayName() const {
    if (device == DeviceKind::Keyboard) {
        const Key key = KeyFromControlName(name);
        return key == Key::None ? name : std::string(KeyDisplayName(key));
    }
    for (const PointerControl& control : kPointerControls)
        if (control.device == device && control.name == name) return std::string(control.display);
    return name;
}

std::optional<PathParts> SplitBindingPath(std::string_view path) {
    if (path.size() < 4 || path.front() != '<') return std::nullopt;
    const std::size_t close = path.find('>');
    // In "<Mouse>/delta" the bracket closes at 6, so the device is the 5 characters from 1 and the
    // control starts at 8. A close below 2 means an empty device name, and the size test guards
    // the index after it.
    if (close == std::string_view::npos || close < 2 || close + 1 >= path.size() || path[close + 1] != '/')
        return std::nullopt;
    const std::string_view control = path.substr(close + 2);
    // A second slash is refused, so "<Mouse>/a/b" does not split.
    if (control.empty() || control.find('/') != std::string_view::npos) return std::nullopt;
    return PathParts{std::string(path.substr(1, close - 1)), std::string(control)};
}

std::optional<Control> ControlOfPath(std::string_view bindingPath) {
    const auto parts = SplitBindingPath(bindingPath);
    if (!parts) return std::nullopt;
    const auto device = DeviceFromName(parts->device);
    if (!device) return std::nullopt;
    return KnownControl(*device, parts->control);
}

// Compares names only, without asking whether the engine knows the control; a path that does not
// split matches nothing.
bool PathNamesControl(std::string_view bindingPath, const Control& control) {
    const auto parts = SplitBindingPath(bindingPath);
    return parts && EqualsIgnoreAsciiCase(parts->device, DeviceName(control.device)) &&
           EqualsIgnoreAsciiCase(parts->control, control.name);
}

std::string PathDisplayName(std::string_view bindingPath) {
    if (const auto control = ControlOfPath(bindingPath)) return control->DisplayName();
    // An unknown path shows what follows its last slash: "<Gamepad>/south" gives "south". Without
    // a slash the brackets go, so "<Mouse>" gives "Mouse".
    const std::size_t slash = bindingPath.rfind('/');
    std::string_view last = slash == std::string_view::npos ? bindingPath : bindingPath.substr(slash + 1);
    if (!last.empty() && last.front() == '<') last.remove_prefix(1);
    if (!last.empty() && last.back() == '>') last.remove_suffix(1);
    return std::string(last);
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool StartsWithIgnoreAsciiCase(std::string_view text, std::string_view prefix) {
    // An empty prefix matches any text, so as an exclusion in BindingCapture it leaves alone every
    // control but the cancelling one.
    return text.size() >= prefix.size() && EqualsIgnoreAsciiCase(text.substr(0, prefix.size()), prefix);
}

} // namespace engine::input
