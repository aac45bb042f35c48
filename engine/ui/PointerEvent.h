#pragma once

#include <cstdint>

namespace engine::ui {

class Element;

// The pointer happenings an element can listen to.
enum class PointerEventType { Down, Up, Move, Enter, Leave };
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
    // The element the pointer is over (the deepest one picked).
    Element* Target() const;
    // The element whose handlers are running now.
    Element* CurrentTarget() const;
    // The pass running now.
    EventPhase Phase() const;
    // Keeps the event from reaching further elements; the current element's other handlers still run.
    void StopPropagation();
    // True once a handler stopped the event.
    bool IsPropagationStopped() const;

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
};

} // namespace engine::ui
