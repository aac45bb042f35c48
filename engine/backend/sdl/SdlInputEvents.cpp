/*
 * Turns one SDL event into at most one engine input event, holding no state between calls.
 * TranslateSdlInputEvent switches on the event type, filters out what the engine should not see,
 * and builds the matching key, button, move, wheel, touch or device event. Keys pass through the
 * scancode table, mouse buttons through ButtonOf, and positions through WindowPoint, which flips
 * the vertical axis. An empty result means the event is dropped, so callers must test it before
 * use.
 */
#include "engine/backend/sdl/SdlInputEvents.h"

#include <array>
#include <utility>

namespace engine {

namespace {

using input::Key;

// Every key the engine names has its scancode here; the engine's vocabulary stays free of SDL.
constexpr std::array<std::pair<SDL_Scancode, Key>, 104> kScancodes{{
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_B, Key::B},
    {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_G, Key::G},
    {SDL_SCANCODE_H, Key::H},
    {SDL_SCANCODE_I, Key::I},
    {SDL_SCANCODE_J, Key::J},
    {SDL_SCANCODE_K, Key::K},
    {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_M, Key::M},
    {SDL_SCANCODE_N, Key::N},
    {SDL_SCANCODE_O, Key::O},
    {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_T, Key::T},
    {SDL_SCANCODE_U, Key::U},
    {SDL_SCANCODE_V, Key::V},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_Y, Key::Y},
    {SDL_SCANCODE_Z, Key::Z},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1},
    {SDL_SCANCODE_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3},
    {SDL_SCANCODE_4, Key::Digit4},
    {SDL_SCANCODE_5, Key::Digit5},
    {SDL_SCANCODE_6, Key::Digit6},
    {SDL_SCANCODE_7, Key::Digit7},
    {SDL_SCANCODE_8, Key::Digit8},
    {SDL_SCANCODE_9, Key::Digit9},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::Quote},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_SCROLLLOCK, Key::ScrollLock},
    {SDL_SCANCODE_NUMLOCKCLEAR, Key::NumLock},
    {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen},
    {SDL_SCANCODE_PAUSE, Key::Pause},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_LGUI, Key::LeftWindows},
    {SDL_SCANCODE_RGUI, Key::RightWindows},
    {SDL_SCANCODE_APPLICATION, Key::ContextMenu},
    {SDL_SCANCODE_F1, Key::F1},
    {SDL_SCANCODE_F2, Key::F2},
    {SDL_SCANCODE_F3, Key::F3},
    {SDL_SCANCODE_F4, Key::F4},
    {SDL_SCANCODE_F5, Key::F5},
    {SDL_SCANCODE_F6, Key::F6},
    {SDL_SCANCODE_F7, Key::F7},
    {SDL_SCANCODE_F8, Key::F8},
    {SDL_SCANCODE_F9, Key::F9},
    {SDL_SCANCODE_F10, Key::F10},
    {SDL_SCANCODE_F11, Key::F11},
    {SDL_SCANCODE_F12, Key::F12},
    {SDL_SCANCODE_KP_0, Key::Numpad0},
    {SDL_SCANCODE_KP_1, Key::Numpad1},
    {SDL_SCANCODE_KP_2, Key::Numpad2},
    {SDL_SCANCODE_KP_3, Key::Numpad3},
    {SDL_SCANCODE_KP_4, Key::Numpad4},
    {SDL_SCANCODE_KP_5, Key::Numpad5},
    {SDL_SCANCODE_KP_6, Key::Numpad6},
    {SDL_SCANCODE_KP_7, Key::Numpad7},
    {SDL_SCANCODE_KP_8, Key::Numpad8},
    {SDL_SCANCODE_KP_9, Key::Numpad9},
    {SDL_SCANCODE_KP_DIVIDE, Key::NumpadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, Key::NumpadMultiply},
    {SDL_SCANCODE_KP_MINUS, Key::NumpadMinus},
    {SDL_SCANCODE_KP_PLUS, Key::NumpadPlus},
    {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
    {SDL_SCANCODE_KP_PERIOD, Key::NumpadPeriod},
}};

// Buttons beyond these three, such as the side buttons SDL numbers X1 and X2, give an empty
// result, and the translator then drops the whole event instead of reporting a wrong button.
std::optional<input::MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return input::MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return input::MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return input::MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

// SDL counts rows from the top; the engine from the bottom.
Vector2 WindowPoint(float x, float y, int windowHeight) {
    // Only y changes. In a window 720 high, a pointer at y 0 (top row) becomes 720 and one at y
    // 719 (bottom row) becomes 1. The height must be in the same units as y, so a drawable size in
    // pixels would shift points on a high-density display.
    return Vector2(x, static_cast<float>(windowHeight) - y);
}

} // namespace

input::Key KeyFromSdlScancode(SDL_Scancode scancode) {
    // A linear scan over the table, run once per key press or release. The first match wins, so a
    // scancode listed twice would only ever yield its earlier key.
    for (const auto& [code, key] : kScancodes)
        if (code == scancode) return key;
    return Key::None;
}

// The width is used for touches alone, whose positions arrive as fractions; mouse positions
// already come in window coordinates and need just the height.
std::optional<input::InputEvent> TranslateSdlInputEvent(const SDL_Event& event, int windowWidth,
                                                        int windowHeight) {
    // The type also says which member of the SDL_Event union is valid, so each case reads only its
    // own member.
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key makes SDL send further key-down events with repeat set. Dropping them leaves
        // one press and one release per stroke.
        if (event.key.repeat != 0) return std::nullopt;
        const Key key = KeyFromSdlScancode(event.key.keysym.scancode);
        if (key == Key::None) return std::nullopt;
        // The second field is true for a press and false for a release, since both event types
        // share this case.
        return input::KeyEvent{key, event.type == SDL_KEYDOWN};
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL repeats touches as mouse events; the touches themselves arrive as finger events.
        if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        const auto button = ButtonOf(event.button.button);
        if (!button) return std::nullopt;
        return input::MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN,
                                       WindowPoint(static_cast<float>(event.button.x),
                                                   static_cast<float>(event.button.y), windowHeight)};
    }
    case SDL_MOUSEMOTION: {
        // Same filter as for buttons: without it a dragging finger would be reported both as a
        // touch and as a mouse move.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        // The position is flipped against the window height, but the movement is a difference, so
        // its y only changes sign. A move 5 right and 3 down arrives as (5, 3) and leaves as (5,
        // -3).
        return input::MouseMoveEvent{
            WindowPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), windowHeight),
            Vector2(static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel))};
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        // With a flipped direction (natural scrolling) SDL reports both wheel axes with reversed
        // sign; multiplying by -1 undoes that, so a y of -1 becomes 1. No further y flip is
        // needed, because SDL already counts scrolling away from the user as positive.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        return input::MouseWheelEvent{
            Vector2(static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip)};
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // The case labels admit three types only, so whatever is neither down nor up is a motion.
        const input::TouchPhase phase = event.type == SDL_FINGERDOWN ? input::TouchPhase::Down
                                        : event.type == SDL_FINGERUP ? input::TouchPhase::Up
                                                                     : input::TouchPhase::Move;
        // Scales the fraction to window coordinates before the flip. In a 1280x720 window a touch
        // at (0.5, 0.25) gives x 640 and y 180, which WindowPoint turns into (640, 540).
        const float x = event.tfinger.x * static_cast<float>(windowWidth);
        const float y = event.tfinger.y * static_cast<float>(windowHeight);
        // The finger id stays the same from down through motion to up, which lets a receiver tie
        // the events of one finger together when several are on the screen.
        return input::TouchEvent{static_cast<std::int64_t>(event.tfinger.fingerId), phase,
                                 WindowPoint(x, y, windowHeight)};
    }
    // A layout change leaves the scancode table valid, so key lookups go on unchanged; the event
    // only tells the input system that the keyboard was reconfigured.
    case SDL_KEYMAPCHANGED:
        return input::DeviceEvent{input::DeviceKind::Keyboard, input::DeviceChangeKind::Reconfigured};
    default:
        return std::nullopt;
    }
}

} // namespace engine
