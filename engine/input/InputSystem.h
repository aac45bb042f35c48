#pragma once
// The input system: takes the platform's events (queued by the backend, or by tests), keeps the
// devices' state and turns it into control readings for the running rebindings and the enabled
// action maps, in step 1 of the frame. Pointer deltas are summed over a frame: an action bound to
// one changes once per frame while the pointer moves and comes back to rest in the first frame
// without motion. It also holds the cursor state the backend applies, and tells about devices.
//
//   engine::input::InputSystem input(world);   // joins the world's systems until destroyed
//   input.Queue(engine::input::KeyEvent{engine::input::Key::Space, true});

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <mutex>
#include <set>
#include <vector>

namespace engine::input {

// What the primary pointer did during a frame, in order, for the UI to replay; positions in
// window points from the bottom-left corner like every input event.
struct PointerRecord {
    enum class Kind { Down, Up, Move, Wheel };
    Kind kind = Kind::Move;
    Vector2 position;
    float wheel = 0.0f; // Wheel only: > 0 away from the user
};

class InputSystem : public WorldSystem {
public:
    // Joins the world's systems and becomes the current input system.
    explicit InputSystem(World& world);
    // Leaves the world's systems (the world must still exist).
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The input system created last and still alive, or nullptr.
    static InputSystem* Current();

    // Queues a platform event for the next step 1; safe from any thread.
    void Queue(InputEvent event);
    // Step 1: handles the queued events in order, then the frame's pointer motion and the
    // rebindings' waits. Listener failures are logged and the next event goes on.
    void OnEvents(World& world) override;

    // True while the key is down.
    bool IsKeyDown(Key key) const { return _keysDown.count(key) != 0; }
    // True while the mouse button is down.
    bool IsMouseButtonDown(MouseButton button) const { return _buttonsDown.count(button) != 0; }
    // Where the pointer that moved or pressed last is: the mouse or the first finger down.
    Vector2 PointerPosition() const { return _pointerPosition; }
    // What the primary pointer (the left mouse button or the first finger) did in this frame's step 1.
    const std::vector<PointerRecord>& FramePointerRecords() const { return _pointerRecords; }
    // True while a device of this kind is known to be there (keyboard and mouse from the start,
    // a touchscreen from its first touch).
    bool HasDevice(DeviceKind device) const { return _devices.count(device) != 0; }

    // Locks the cursor to the window (pointer deltas keep coming); the backend applies it.
    void SetCursorLocked(bool locked) { _cursorLocked = locked; }
    // True while the cursor is locked.
    bool CursorLocked() const { return _cursorLocked; }
    // Shows or hides the cursor; the backend applies it.
    void SetCursorVisible(bool visible) { _cursorVisible = visible; }
    // True while the cursor is shown.
    bool CursorVisible() const { return _cursorVisible; }

    // A device arrived, went away or changed its configuration (the keyboard layout, for one).
    static inline Event<InputSystem, DeviceKind, DeviceChangeKind> OnDeviceChange;

private:
    struct Touch {
        std::int64_t finger;
        Vector2 position;
    };

    void Handle(const InputEvent& event, double realNow);
    void HandleKey(const KeyEvent& event, double realNow);
    void HandleMouseButton(const MouseButtonEvent& event, double realNow);
    void HandleMouseMove(const MouseMoveEvent& event);
    void HandleTouch(const TouchEvent& event, double realNow);
    void HandleWheel(const MouseWheelEvent& event);
    void HandleDevice(const DeviceEvent& event);
    // A control went down: the running rebindings first; true when one of them took it.
    bool OfferToCaptures(const Control& control, double realNow);
    // A control's new reading for every enabled map.
    void Publish(const Control& control, Vector2 reading);
    // Brings a device's controls that are down back to rest (the device went away).
    void ReleaseDevice(DeviceKind device);
    // Ends the frame's pointer motion: the delta controls take the summed motion, or rest.
    void PublishDeltas();
    void NoteDevice(DeviceKind device);

    World* _world;
    std::mutex _queueMutex;
    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _handling;

    std::set<Key> _keysDown;
    std::set<MouseButton> _buttonsDown;
    std::vector<PointerRecord> _pointerRecords;
    std::vector<Touch> _touches; // in the order the fingers came down; the first is the primary
    std::set<DeviceKind> _devices;
    Vector2 _pointerPosition;
    Vector2 _mouseMotion;
    Vector2 _touchMotion;
    Vector2 _mouseDeltaPublished;
    Vector2 _touchDeltaPublished;
    bool _cursorLocked = false;
    bool _cursorVisible = true;
};

} // namespace engine::input
