/*
 * Turns test calls into input events and queues them on a borrowed input system; nothing is
 * handled here. Key calls resolve their control name first, while mouse calls share a remembered
 * pointer position, so a button event carries the position of the latest move. Touch and device
 * calls pass their arguments straight on and keep no state, so the caller pairs each finger's down
 * and up.
 */
#include "engine/testing/InputInjection.h"

#include <stdexcept>
#include <string>

namespace engine::testing {

void InputInjector::Key(std::string_view name, bool pressed) {
    const input::Key key = input::KeyFromControlName(name);
    // An unknown name throws before anything is queued, so a failing TapKey leaves no
    // half-finished press behind.
    if (key == input::Key::None) throw std::invalid_argument("No key is named '" + std::string(name) + "'.");
    _system->Queue(input::KeyEvent{key, pressed});
}

void InputInjector::PressKey(std::string_view name) {
    Key(name, true);
}

void InputInjector::ReleaseKey(std::string_view name) {
    Key(name, false);
}

void InputInjector::TapKey(std::string_view name) {
    Key(name, true);
    Key(name, false);
}

void InputInjector::PressMouse(input::MouseButton button) {
    _system->Queue(input::MouseButtonEvent{button, true, _mousePosition});
}

void InputInjector::ReleaseMouse(input::MouseButton button) {
    _system->Queue(input::MouseButtonEvent{button, false, _mousePosition});
}

void InputInjector::MoveMouseTo(Vector2 position) {
    // The delta must be taken before the stored position is overwritten, or it would be zero. With
    // the pointer at (10, 10), a move to (15, 12) queues delta (5, 2).
    const Vector2 delta = position - _mousePosition;
    _mousePosition = position;
    _system->Queue(input::MouseMoveEvent{position, delta});
}

void InputInjector::MoveMouseBy(Vector2 delta) {
    MoveMouseTo(_mousePosition + delta);
}

void InputInjector::TouchDown(std::int64_t finger, Vector2 position) {
    _system->Queue(input::TouchEvent{finger, input::TouchPhase::Down, position});
}

void InputInjector::TouchMove(std::int64_t finger, Vector2 position) {
    _system->Queue(input::TouchEvent{finger, input::TouchPhase::Move, position});
}

void InputInjector::TouchUp(std::int64_t finger, Vector2 position) {
    _system->Queue(input::TouchEvent{finger, input::TouchPhase::Up, position});
}

void InputInjector::ChangeDevice(input::DeviceKind device, input::DeviceChangeKind change) {
    _system->Queue(input::DeviceEvent{device, change});
}

} // namespace engine::testing
