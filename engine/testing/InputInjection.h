#pragma once
// Test input: queues key, mouse and touch events into an input system as the backend would;
// the next frame's step 1 handles them.
//
//   engine::input::InputSystem input(world.GetWorld());
//   engine::testing::InputInjector inject(input);
//   inject.PressKey("space");
//   world.StepFrames(1);

#include "engine/input/InputSystem.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string_view>

namespace engine::testing {

class InputInjector {
public:
    // Queues into this input system, which must outlive the injector.
    explicit InputInjector(input::InputSystem& system) : _system(&system) {}

    // Presses a key by its control name ("escape", "leftArrow", "a"); throws
    // std::invalid_argument for a name the engine does not know.
    void PressKey(std::string_view name);
    // Releases a key by its control name.
    void ReleaseKey(std::string_view name);
    // Presses and releases a key (both handled in the same frame).
    void TapKey(std::string_view name);
    // Presses a mouse button where the pointer is.
    void PressMouse(input::MouseButton button = input::MouseButton::Left);
    // Releases a mouse button where the pointer is.
    void ReleaseMouse(input::MouseButton button = input::MouseButton::Left);
    // Moves the mouse to a position (the delta is the way from the last position).
    void MoveMouseTo(Vector2 position);
    // Moves the mouse by a delta.
    void MoveMouseBy(Vector2 delta);
    // A finger touches the screen.
    void TouchDown(std::int64_t finger, Vector2 position);
    // A finger moves on the screen.
    void TouchMove(std::int64_t finger, Vector2 position);
    // A finger leaves the screen.
    void TouchUp(std::int64_t finger, Vector2 position);
    // A device arrives, goes away or changes its configuration.
    void ChangeDevice(input::DeviceKind device, input::DeviceChangeKind change);

private:
    void Key(std::string_view name, bool pressed);

    input::InputSystem* _system;
    Vector2 _mousePosition;
};

} // namespace engine::testing
