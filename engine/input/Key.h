#pragma once
// The engine's keyboard vocabulary: one code per physical key (by position, not by the letter a
// layout prints on it), its control name as binding paths spell it ("<Keyboard>/leftArrow") and
// the text players see ("Left Arrow"). Backends map their own key codes to these.

#include <span>
#include <string_view>

namespace engine::input {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Backspace, Tab,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Backquote, Comma, Period, Slash,
    CapsLock, ScrollLock, NumLock, PrintScreen, Pause, Insert, Delete, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, LeftWindows, RightWindows, ContextMenu,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    NumpadDivide, NumpadMultiply, NumpadMinus, NumpadPlus, NumpadEnter, NumpadPeriod,
};
// clang-format on

// The control name of a key ("escape", "leftArrow", "digit1"); empty for Key::None.
std::string_view KeyControlName(Key key);
// The key with this control name, compared ignoring ASCII case; Key::None when there is none.
Key KeyFromControlName(std::string_view name);
// The text players see for a key ("Escape", "Left Arrow", "A", "1"); empty for Key::None.
std::string_view KeyDisplayName(Key key);
// Every key but Key::None, in declaration order.
std::span<const Key> AllKeys();

} // namespace engine::input
