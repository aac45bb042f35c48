#pragma once

#include <cstdint>
#include <memory>

namespace engine::ui {

class Element;

// The pointer happenings an element can listen to. Click follows a down and an up that both
// landed inside one element; Wheel carries a scroll delta.
enum class PointerEventType { Down, Up, Move, Enter, Leave, Click, Wheel };
// Which pass of a dispatch a handler runs in: root to target, then target to root.
enum class EventPhase { TrickleDown, BubbleUp };

// One pointer happening as it travels through the tree.
class PointerEvent {
public:
    // An event of the given type at a point in reference pixels.
    PointerEvent(PointerEventType type, float x, float y, Element* target);

    // What happened.
    PointerEventType Type() const;
    // Pointer x in reference pixels.
    float X() const;
    // Pointer y in reference pixels.
    float Y() const;
    // The element the pointer is over (the deepest one picked), or the one holding the capture.
    Element* Target() const;
    // The element whose handlers are running now.
    Element* CurrentTarget() const;
    // The pass running now.
    EventPhase Phase() const;
    // Keeps the event from reaching further elements; the current element's other handlers still run.
    void StopPropagation();
    // True once a handler stopped the event.
    bool IsPropagationStopped() const;

    // For Wheel: notches turned; positive scrolls towards the end of the content.
    float WheelDelta() const;
    // Sets the wheel notches (the router does this for Wheel events).
    void SetWheelDelta(float delta);
    // True while the pointer is held down (during the Down event and until the Up).
    bool IsPointerDown() const;
    // Set by the router.
    void SetPointerDown(bool down);

    // Asks the router to send the following moves and the up to the current element, wherever
    // the pointer goes, until the up or a release.
    void CapturePointer();
    // Asks the router to end a capture.
    void ReleasePointer();
    // For the router: the element that asked for the capture (null when none asked).
    const std::shared_ptr<Element>& CaptureRequest() const;
    // For the router: true when a handler asked to release the capture.
    bool ReleaseRequested() const;

    // Set by the dispatcher as the event moves along its path.
    void SetCurrent(Element* current, EventPhase phase);

private:
    PointerEventType _type;
    float _x;
    float _y;
    Element* _target;
    Element* _current = nullptr;
    EventPhase _phase = EventPhase::TrickleDown;
    bool _stopped = false;
    float _wheelDelta = 0.0f;
    bool _pointerDown = false;
    std::shared_ptr<Element> _captureRequest;
    bool _releaseRequested = false;
};

} // namespace engine::ui
