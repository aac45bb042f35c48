/*
 * Translates between key codes, the names binding paths use and the text players see, all from one
 * constant table. A compile-time check ties each entry's position to its enum value, which lets
 * Info find a key by index instead of searching. KeyControlName and KeyDisplayName go through
 * Info, while KeyFromControlName has no code to index with and walks the table. AllKeys hands out
 * a second constant array derived from the same table. None of this data changes at run time, so
 * the returned views and the span stay valid for the whole program.
 */
#include "engine/input/Key.h"

#include "engine/input/Controls.h"

#include <array>
#include <cstddef>

namespace engine::input {

namespace {

// One row of the table. KeyFromControlName searches `name` and not `display`: looking up "1" finds
// nothing, because Digit1 is named "digit1" and "1" is just its text for players.
struct KeyInfo {
    Key key;
    std::string_view name;
    std::string_view display;
};

// The spellings are the ones binding paths and the settings file use; the rebinding's list of
// refused keys compares them exactly, so they must not drift.
constexpr std::array kKeys{
    KeyInfo{Key::A, "a", "A"},
    KeyInfo{Key::B, "b", "B"},
    KeyInfo{Key::C, "c", "C"},
    KeyInfo{Key::D, "d", "D"},
    KeyInfo{Key::E, "e", "E"},
    KeyInfo{Key::F, "f", "F"},
    KeyInfo{Key::G, "g", "G"},
    KeyInfo{Key::H, "h", "H"},
    KeyInfo{Key::I, "i", "I"},
    KeyInfo{Key::J, "j", "J"},
    KeyInfo{Key::K, "k", "K"},
    KeyInfo{Key::L, "l", "L"},
    KeyInfo{Key::M, "m", "M"},
    KeyInfo{Key::N, "n", "N"},
    KeyInfo{Key::O, "o", "O"},
    KeyInfo{Key::P, "p", "P"},
    KeyInfo{Key::Q, "q", "Q"},
    KeyInfo{Key::R, "r", "R"},
    KeyInfo{Key::S, "s", "S"},
    KeyInfo{Key::T, "t", "T"},
    KeyInfo{Key::U, "u", "U"},
    KeyInfo{Key::V, "v", "V"},
    KeyInfo{Key::W, "w", "W"},
    KeyInfo{Key::X, "x", "X"},
    KeyInfo{Key::Y, "y", "Y"},
    KeyInfo{Key::Z, "z", "Z"},
    KeyInfo{Key::Digit0, "digit0", "0"},
    KeyInfo{Key::Digit1, "digit1", "1"},
    KeyInfo{Key::Digit2, "digit2", "2"},
    KeyInfo{Key::Digit3, "digit3", "3"},
    KeyInfo{Key::Digit4, "digit4", "4"},
    KeyInfo{Key::Digit5, "digit5", "5"},
    KeyInfo{Key::Digit6, "digit6", "6"},
    KeyInfo{Key::Digit7, "digit7", "7"},
    KeyInfo{Key::Digit8, "digit8", "8"},
    KeyInfo{Key::Digit9, "digit9", "9"},
    KeyInfo{Key::Space, "space", "Space"},
    KeyInfo{Key::Enter, "enter", "Enter"},
    KeyInfo{Key::Escape, "escape", "Escape"},
    KeyInfo{Key::Backspace, "backspace", "Backspace"},
    KeyInfo{Key::Tab, "tab", "Tab"},
    KeyInfo{Key::Minus, "minus", "-"},
    KeyInfo{Key::Equals, "equals", "="},
    KeyInfo{Key::LeftBracket, "leftBracket", "["},
    KeyInfo{Key::RightBracket, "rightBracket", "]"},
    KeyInfo{Key::Backslash, "backslash", "\\"},
    KeyInfo{Key::Semicolon, "semicolon", ";"},
    KeyInfo{Key::Quote, "quote", "'"},
    KeyInfo{Key::Backquote, "backquote", "`"},
    KeyInfo{Key::Comma, "comma", ","},
    KeyInfo{Key::Period, "period", "."},
    KeyInfo{Key::Slash, "slash", "/"},
    KeyInfo{Key::CapsLock, "capsLock", "Caps Lock"},
    KeyInfo{Key::ScrollLock, "scrollLock", "Scroll Lock"},
    KeyInfo{Key::NumLock, "numLock", "Num Lock"},
    KeyInfo{Key::PrintScreen, "printScreen", "Print Screen"},
    KeyInfo{Key::Pause, "pause", "Pause"},
    KeyInfo{Key::Insert, "insert", "Insert"},
    KeyInfo{Key::Delete, "delete", "Delete"},
    KeyInfo{Key::Home, "home", "Home"},
    KeyInfo{Key::End, "end", "End"},
    KeyInfo{Key::PageUp, "pageUp", "Page Up"},
    KeyInfo{Key::PageDown, "pageDown", "Page Down"},
    KeyInfo{Key::LeftArrow, "leftArrow", "Left Arrow"},
    KeyInfo{Key::RightArrow, "rightArrow", "Right Arrow"},
    KeyInfo{Key::UpArrow, "upArrow", "Up Arrow"},
    KeyInfo{Key::DownArrow, "downArrow", "Down Arrow"},
    KeyInfo{Key::LeftShift, "leftShift", "Left Shift"},
    KeyInfo{Key::RightShift, "rightShift", "Right Shift"},
    KeyInfo{Key::LeftCtrl, "leftCtrl", "Left Control"},
    KeyInfo{Key::RightCtrl, "rightCtrl", "Right Control"},
    KeyInfo{Key::LeftAlt, "leftAlt", "Left Alt"},
    KeyInfo{Key::RightAlt, "rightAlt", "Right Alt"},
    KeyInfo{Key::LeftWindows, "leftWindows", "Left Windows"},
    KeyInfo{Key::RightWindows, "rightWindows", "Right Windows"},
    KeyInfo{Key::ContextMenu, "contextMenu", "Context Menu"},
    KeyInfo{Key::F1, "f1", "F1"},
    KeyInfo{Key::F2, "f2", "F2"},
    KeyInfo{Key::F3, "f3", "F3"},
    KeyInfo{Key::F4, "f4", "F4"},
    KeyInfo{Key::F5, "f5", "F5"},
    KeyInfo{Key::F6, "f6", "F6"},
    KeyInfo{Key::F7, "f7", "F7"},
    KeyInfo{Key::F8, "f8", "F8"},
    KeyInfo{Key::F9, "f9", "F9"},
    KeyInfo{Key::F10, "f10", "F10"},
    KeyInfo{Key::F11, "f11", "F11"},
    KeyInfo{Key::F12, "f12", "F12"},
    KeyInfo{Key::Numpad0, "numpad0", "Num 0"},
    KeyInfo{Key::Numpad1, "numpad1", "Num 1"},
    KeyInfo{Key::Numpad2, "numpad2", "Num 2"},
    KeyInfo{Key::Numpad3, "numpad3", "Num 3"},
    KeyInfo{Key::Numpad4, "numpad4", "Num 4"},
    KeyInfo{Key::Numpad5, "numpad5", "Num 5"},
    KeyInfo{Key::Numpad6, "numpad6", "Num 6"},
    KeyInfo{Key::Numpad7, "numpad7", "Num 7"},
    KeyInfo{Key::Numpad8, "numpad8", "Num 8"},
    KeyInfo{Key::Numpad9, "numpad9", "Num 9"},
    KeyInfo{Key::NumpadDivide, "numpadDivide", "Num /"},
    KeyInfo{Key::NumpadMultiply, "numpadMultiply", "Num *"},
    KeyInfo{Key::NumpadMinus, "numpadMinus", "Num -"},
    KeyInfo{Key::NumpadPlus, "numpadPlus", "Num +"},
    KeyInfo{Key::NumpadEnter, "numpadEnter", "Num Enter"},
    KeyInfo{Key::NumpadPeriod, "numpadPeriod", "Num ."},
};

// The table is in declaration order, so a key's entry sits at its value minus one.
constexpr bool TableFollowsTheEnum() {
    // Catches a row that is missing, doubled or out of place. Key::None is 0 and has no row, so
    // Key::A (1) must sit at index 0 and Key::Digit0 (27) at index 26.
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (static_cast<std::size_t>(kKeys[i].key) != i + 1) return false;
    // The loop alone would accept a table that stops early; this compares its length with the last
    // key's value. A key declared after NumpadPeriod must take its place here.
    return static_cast<std::size_t>(Key::NumpadPeriod) == kKeys.size();
}
static_assert(TableFollowsTheEnum(), "the key table must list every key in declaration order");

// Copies the keys out of the rows at compile time, because a span of Key needs them side by side
// without the texts between them.
constexpr std::array<Key, kKeys.size()> MakeKeyList() {
    std::array<Key, kKeys.size()> keys{};
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        keys[i] = kKeys[i].key;
    return keys;
}
constexpr std::array kKeyList = MakeKeyList();

// The row of a key in constant time, or nullptr for Key::None and for values outside the enum. The
// index is right only while the assertion above holds.
const KeyInfo* Info(Key key) {
    const auto index = static_cast<std::size_t>(key);
    // A negative value cast to size_t becomes huge, so the upper test refuses it too. The last
    // valid value equals the table size, hence > and not >=.
    if (index == 0 || index > kKeys.size()) return nullptr;
    return &kKeys[index - 1];
}

} // namespace

std::string_view KeyControlName(Key key) {
    const KeyInfo* info = Info(key);
    return info ? info->name : std::string_view{};
}

// A linear scan in table order, so its cost grows with the key's position. An empty or unknown
// name falls through to Key::None, which callers must tell apart from a real key.
Key KeyFromControlName(std::string_view name) {
    for (const KeyInfo& info : kKeys)
        if (EqualsIgnoreAsciiCase(info.name, name)) return info.key;
    return Key::None;
}

std::string_view KeyDisplayName(Key key) {
    const KeyInfo* info = Info(key);
    return info ? info->display : std::string_view{};
}

// The span refers to the constant array rather than to a temporary, so callers may keep it.
std::span<const Key> AllKeys() {
    return kKeyList;
}

} // namespace engine::input
