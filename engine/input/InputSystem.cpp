/*
 * Carries queued platform events to the enabled action maps. Queue appends under a mutex; OnEvents
 * swaps the batch out, handles it in order, publishes the summed motion and then ticks the running
 * captures. The handlers keep sets of held keys, buttons and touches, which filter out repeated
 * downs and stray ups, and they offer a new press to the captures before Publish feeds it to the
 * maps. A std::exception is logged where it is caught, so one failing event does not stop those
 * after it.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"
#include "engine/input/ActionMap.h"
#include "engine/input/BindingCapture.h"

#include <algorithm>
#include <exception>
#include <type_traits>

namespace engine::input {

namespace {

std::vector<InputSystem*>& Instances() {
    static std::vector<InputSystem*> instances;
    return instances;
}

constexpr Vector2 kDown(1.0f, 0.0f);

Control PointerControl(DeviceKind device, std::string_view name) {
    return Control{device, std::string(name)};
}

bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

} // namespace

InputSystem::InputSystem(World& world) : _world(&world) {
    // These two count as present from the start, so their first event raises no arrival through
    // NoteDevice.
    _devices = {DeviceKind::Keyboard, DeviceKind::Mouse};
    _world->AddSystem(*this);
    Instances().push_back(this);
}

InputSystem::~InputSystem() {
    _world->RemoveSystem(*this);
    auto& instances = Instances();
    instances.erase(std::remove(instances.begin(), instances.end(), this), instances.end());
}

// Gives the newest instance still alive; when that one is destroyed, the one built before it is
// current again.
InputSystem* InputSystem::Current() {
    const auto& instances = Instances();
    return instances.empty() ? nullptr : instances.back();
}

void InputSystem::Queue(InputEvent event) {
    std::lock_guard guard(_queueMutex);
    _queue.push_back(std::move(event));
}

void InputSystem::OnEvents(World& world) {
    const double now = world.Time().realSinceStart;
    {
        // The lock covers only the swap, so a handler may call Queue without a deadlock; its event
        // then waits for the next OnEvents.
        std::lock_guard guard(_queueMutex);
        _handling.swap(_queue);
    }
    _pointerRecords.clear();
    for (const InputEvent& event : _handling) {
        try {
            Handle(event, now);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    _handling.clear();
    try {
        PublishDeltas();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Ticked after the events, so a press in this batch restarts the wait before it is judged. All
    // events of a batch carry the same time.
    for (const auto& capture : BindingCapture::RunningCaptures()) {
        try {
            capture->Tick(now);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

void InputSystem::Handle(const InputEvent& event, double realNow) {
    std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, KeyEvent>)
                HandleKey(e, realNow);
            else if constexpr (std::is_same_v<E, MouseButtonEvent>)
                HandleMouseButton(e, realNow);
            else if constexpr (std::is_same_v<E, MouseMoveEvent>)
                HandleMouseMove(e);
            else if constexpr (std::is_same_v<E, MouseWheelEvent>)
                HandleWheel(e);
            else if constexpr (std::is_same_v<E, TouchEvent>)
                HandleTouch(e, realNow);
            else
                HandleDevice(e);
        },
        event);
}

void InputSystem::HandleKey(const KeyEvent& event, double realNow) {
    if (event.key == Key::None) return;
    NoteDevice(DeviceKind::Keyboard);
    const Control control = Control::OfKey(event.key);
    if (event.pressed) {
        // A second down without an up is the platform repeating the key, not a new press.
        if (!_keysDown.insert(event.key).second) return;
        // The key is already in the held set, so its later up is published as rest even when a
        // capture took the down.
        if (OfferToCaptures(control, realNow)) return;
        Publish(control, kDown);
    } else {
        if (_keysDown.erase(event.key) == 0) return;
        Publish(control, Vector2());
    }
}

void InputSystem::HandleMouseButton(const MouseButtonEvent& event, double realNow) {
    NoteDevice(DeviceKind::Mouse);
    _pointerPosition = event.position;
    const Control control = Control::OfMouseButton(event.button);
    // Must run before the set changes below: a press counts only if the button was up (count 0), a
    // release only if it was down (count 1). A press that a capture takes is still recorded.
    if (event.button == MouseButton::Left && _buttonsDown.count(event.button) == (event.pressed ? 0u : 1u))
        _pointerRecords.push_back(
            {event.pressed ? PointerRecord::Kind::Down : PointerRecord::Kind::Up, event.position});
    if (event.pressed) {
        if (!_buttonsDown.insert(event.button).second) return;
        if (OfferToCaptures(control, realNow)) return;
        Publish(control, kDown);
    } else {
        if (_buttonsDown.erase(event.button) == 0) return;
        Publish(control, Vector2());
    }
}

void InputSystem::HandleMouseMove(const MouseMoveEvent& event) {
    NoteDevice(DeviceKind::Mouse);
    _pointerPosition = event.position;
    // Motion is summed and goes out once from PublishDeltas, while each position is published at
    // once: moves of (3, 0) and (2, 1) give one delta of (5, 1).
    _mouseMotion += event.delta;
    _pointerRecords.push_back({PointerRecord::Kind::Move, event.position});
    Publish(PointerControl(DeviceKind::Mouse, kPositionControl), event.position);
}

void InputSystem::HandleWheel(const MouseWheelEvent& event) {
    NoteDevice(DeviceKind::Mouse);
    // The event has no position, so the last known one is used. The wheel goes into the records
    // only and is not published to the maps.
    _pointerRecords.push_back({PointerRecord::Kind::Wheel, _pointerPosition, event.delta.y});
}

void InputSystem::HandleTouch(const TouchEvent& event, double realNow) {
    NoteDevice(DeviceKind::Touchscreen);
    const Control position = PointerControl(DeviceKind::Touchscreen, kPositionControl);
    auto touch = std::find_if(_touches.begin(), _touches.end(),
                              [&](const Touch& t) { return t.finger == event.finger; });
    switch (event.phase) {
    case TouchPhase::Down: {
        if (touch != _touches.end()) return;
        _touches.push_back(Touch{event.finger, event.position});
        // The front of the list is the primary finger, which alone drives the pointer and the
        // motion; the others are only tracked.
        if (_touches.size() > 1) return;
        _pointerPosition = event.position;
        _pointerRecords.push_back({PointerRecord::Kind::Down, event.position});
        const Control press = PointerControl(DeviceKind::Touchscreen, kPressControl);
        if (!OfferToCaptures(press, realNow)) Publish(press, kDown);
        Publish(position, event.position);
        return;
    }
    case TouchPhase::Move: {
        if (touch == _touches.end()) return;
        const bool primary = touch == _touches.begin();
        // Must come before the stored position is overwritten: a move from (10, 10) to (14, 9)
        // adds (4, -1).
        if (primary) _touchMotion += event.position - touch->position;
        touch->position = event.position;
        if (!primary) return;
        _pointerPosition = event.position;
        _pointerRecords.push_back({PointerRecord::Kind::Move, event.position});
        Publish(position, event.position);
        return;
    }
    case TouchPhase::Up: {
        if (touch == _touches.end()) return;
        const bool primary = touch == _touches.begin();
        if (primary) _pointerRecords.push_back({PointerRecord::Kind::Up, event.position});
        _touches.erase(touch);
        // Press comes to rest only when the last finger lifts. If the primary lifts earlier, the
        // next oldest takes its place and its position is published, but the jump is not added to
        // the motion.
        if (_touches.empty()) {
            Publish(PointerControl(DeviceKind::Touchscreen, kPressControl), Vector2());
        } else if (primary) {
            _pointerPosition = _touches.front().position;
            Publish(position, _pointerPosition);
        }
        return;
    }
    }
}

void InputSystem::HandleDevice(const DeviceEvent& event) {
    if (event.change == DeviceChangeKind::Removed) {
        // Held controls come to rest in the maps before the listeners hear of the removal.
        ReleaseDevice(event.device);
        _devices.erase(event.device);
    } else if (event.change == DeviceChangeKind::Arrived) {
        _devices.insert(event.device);
    }
    OnDeviceChange.Raise(event.device, event.change);
}

void InputSystem::NoteDevice(DeviceKind device) {
    if (_devices.insert(device).second) OnDeviceChange.Raise(device, DeviceChangeKind::Arrived);
}

bool InputSystem::OfferToCaptures(const Control& control, double realNow) {
    bool taken = false;
    // Each capture is asked even after one took the press, so several can take the same control.
    // One that an earlier handler ended is still in this copy, and its Offer returns false.
    for (const auto& capture : BindingCapture::RunningCaptures()) {
        try {
            if (capture->Offer(control, realNow)) taken = true;
        } catch (const std::exception& error) {
            // The capture had taken the control before its handler failed.
            Log::Exception(error);
            taken = true;
        }
    }
    return taken;
}

void InputSystem::Publish(const Control& control, Vector2 reading) {
    for (ActionMap* map : ActionMap::EnabledMaps())
        if (map->Enabled()) map->Feed(control, reading);
}

void InputSystem::ReleaseDevice(DeviceKind device) {
    switch (device) {
    case DeviceKind::Keyboard: {
        const std::set<Key> keys = std::move(_keysDown);
        // A moved-from set has no specified content, so it is cleared. This happens before
        // publishing, and a late up for one of these keys is then dropped by HandleKey.
        _keysDown.clear();
        for (Key key : keys)
            Publish(Control::OfKey(key), Vector2());
        break;
    }
    case DeviceKind::Mouse: {
        const std::set<MouseButton> buttons = std::move(_buttonsDown);
        _buttonsDown.clear();
        for (MouseButton button : buttons)
            Publish(Control::OfMouseButton(button), Vector2());
        break;
    }
    case DeviceKind::Touchscreen:
        if (!_touches.empty()) {
            _touches.clear();
            Publish(PointerControl(DeviceKind::Touchscreen, kPressControl), Vector2());
        }
        break;
    }
}

void InputSystem::PublishDeltas() {
    const auto publish = [&](DeviceKind device, Vector2& motion, Vector2& published) {
        const Vector2 reading = motion;
        // Reset before Publish, so motion is not sent a second time if that throws.
        motion = Vector2();
        // Motion is published every frame it happens (a map enabled meanwhile hears it too), and
        // rest once after it.
        if (Same(reading, Vector2()) && Same(published, Vector2())) return;
        // Readings of (5, 1), (0, 0) and (0, 0) in three frames publish (5, 1), then (0, 0), then
        // nothing, because by then the last published value is zero too.
        published = reading;
        Publish(PointerControl(device, kDeltaControl), reading);
    };
    publish(DeviceKind::Mouse, _mouseMotion, _mouseDeltaPublished);
    publish(DeviceKind::Touchscreen, _touchMotion, _touchDeltaPublished);
}

} // namespace engine::input
