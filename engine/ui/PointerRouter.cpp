#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine::ui {

PointerEvent::PointerEvent(PointerEventType type, float x, float y, Element* target)
    : _type(type), _x(x), _y(y), _target(target) {}

PointerEventType PointerEvent::Type() const {
    return _type;
}

float PointerEvent::X() const {
    return _x;
}

float PointerEvent::Y() const {
    return _y;
}

Element* PointerEvent::Target() const {
    return _target;
}

Element* PointerEvent::CurrentTarget() const {
    return _current;
}

EventPhase PointerEvent::Phase() const {
    return _phase;
}

void PointerEvent::StopPropagation() {
    _stopped = true;
}

bool PointerEvent::IsPropagationStopped() const {
    return _stopped;
}

float PointerEvent::WheelDelta() const {
    return _wheelDelta;
}

void PointerEvent::SetWheelDelta(float delta) {
    _wheelDelta = delta;
}

bool PointerEvent::IsPointerDown() const {
    return _pointerDown;
}

void PointerEvent::SetPointerDown(bool down) {
    _pointerDown = down;
}

void PointerEvent::CapturePointer() {
    if (_current == nullptr) return;
    _captureRequest = _current->shared_from_this();
    _releaseRequested = false;
}

void PointerEvent::ReleasePointer() {
    _captureRequest.reset();
    _releaseRequested = true;
}

const std::shared_ptr<Element>& PointerEvent::CaptureRequest() const {
    return _captureRequest;
}

bool PointerEvent::ReleaseRequested() const {
    return _releaseRequested;
}

void PointerEvent::SetCurrent(Element* current, EventPhase phase) {
    _current = current;
    _phase = phase;
}

namespace {

Overflow OverflowOf(const Element& element) {
    return element.Style().overflow ? *element.Style().overflow : element.Resolved().overflow;
}

std::shared_ptr<Element> PickIn(Element& element, float x, float y) {
    if (element.Display() == DisplayMode::None || !element.IsVisible() || !element.IsEnabledSelf())
        return nullptr;
    const bool inside = element.LayoutRect().Contains(x, y);
    // Children are not clipped to their parent unless it hides its overflow (a scroll viewport):
    // what it does not show must not take the pointer either.
    if (!inside && OverflowOf(element) == Overflow::Hidden) return nullptr;
    const auto& children = element.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto hit = PickIn(**it, x, y)) return hit;
    if (element.IsPicking() && inside) return element.shared_from_this();
    return nullptr;
}

// The target and its ancestors, root first; strong references so handlers may tear the tree down.
std::vector<std::shared_ptr<Element>> PathTo(const std::shared_ptr<Element>& target) {
    std::vector<std::shared_ptr<Element>> path;
    for (Element* e = target.get(); e != nullptr; e = e->Parent())
        path.push_back(e->shared_from_this());
    std::reverse(path.begin(), path.end());
    return path;
}

bool IsInside(const Element& element, const Element* ancestor) {
    for (const Element* e = &element; e != nullptr; e = e->Parent())
        if (e == ancestor) return true;
    return false;
}

// The deepest element holding both (either may be the other's ancestor).
std::shared_ptr<Element> CommonAncestor(const std::shared_ptr<Element>& a,
                                        const std::shared_ptr<Element>& b) {
    for (Element* e = b.get(); e != nullptr; e = e->Parent())
        if (IsInside(*a, e)) return e->shared_from_this();
    return nullptr;
}

bool Contains(const std::vector<std::shared_ptr<Element>>& path, const Element* element) {
    return std::any_of(path.begin(), path.end(), [&](const auto& e) { return e.get() == element; });
}

// Enter and leave go to each element whose hovered state changed, each on its own.
void SendToOne(PointerEventType type, float x, float y, const std::shared_ptr<Element>& element) {
    PointerEvent event(type, x, y, element.get());
    element->RunHandlers(event, EventPhase::TrickleDown);
    if (!event.IsPropagationStopped()) element->RunHandlers(event, EventPhase::BubbleUp);
}

} // namespace

std::shared_ptr<Element> PickElement(Element& root, float x, float y) {
    // Ancestors above the root still decide whether the root is enabled.
    if (!root.IsEnabledInHierarchy()) return nullptr;
    return PickIn(root, x, y);
}

PointerRouter::PointerRouter(std::shared_ptr<Element> root) : _root(std::move(root)) {}

std::shared_ptr<Element> PointerRouter::Hovered() const {
    return _hovered.lock();
}

std::shared_ptr<Element> PointerRouter::Pressed() const {
    return _pressed.lock();
}

std::shared_ptr<Element> PointerRouter::Captured() const {
    return _captured.lock();
}

void PointerRouter::Capture(const std::shared_ptr<Element>& element) {
    _captured = element;
}

void PointerRouter::ReleaseCapture() {
    _captured.reset();
}

std::shared_ptr<Element> PointerRouter::LiveCapture() {
    std::shared_ptr<Element> captured = _captured.lock();
    // A capturing element that left the page or was disabled gives the pointer back.
    if (captured && (!IsInside(*captured, _root.get()) || !captured->IsEnabledInHierarchy())) {
        _captured.reset();
        captured = nullptr;
    }
    return captured;
}

std::shared_ptr<Element> PointerRouter::UpdateHover(float x, float y) {
    std::shared_ptr<Element> target = _root ? PickElement(*_root, x, y) : nullptr;
    _hovered = target;
    const auto newPath = target ? PathTo(target) : std::vector<std::shared_ptr<Element>>{};

    // The chain flagged last time, held strongly while the handlers below run; elements that died
    // or were moved since are dealt with one by one, so a cleared page never leaves a stale flag
    // on an element still shown nor sends a second enter to one that stayed hovered.
    std::vector<std::shared_ptr<Element>> oldPath;
    for (const auto& weak : _hoverChain)
        if (auto e = weak.lock()) oldPath.push_back(std::move(e));
    _hoverChain.assign(newPath.begin(), newPath.end());

    // Leaving runs innermost first, entering outermost first, as a pointer crosses borders.
    for (auto it = oldPath.rbegin(); it != oldPath.rend(); ++it) {
        if (Contains(newPath, it->get())) continue;
        (*it)->SetHovered(false);
        if (IsInside(**it, _root.get())) SendToOne(PointerEventType::Leave, x, y, *it);
    }
    for (const auto& element : newPath) {
        if (Contains(oldPath, element.get())) continue;
        element->SetHovered(true);
        SendToOne(PointerEventType::Enter, x, y, element);
    }
    return target;
}

void PointerRouter::Dispatch(PointerEvent& event, const std::shared_ptr<Element>& target) {
    const auto path = PathTo(target);
    for (const auto& element : path) {
        element->RunHandlers(event, EventPhase::TrickleDown);
        if (event.IsPropagationStopped()) break;
    }
    if (!event.IsPropagationStopped())
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            (*it)->RunHandlers(event, EventPhase::BubbleUp);
            if (event.IsPropagationStopped()) break;
        }
    if (event.CaptureRequest()) _captured = event.CaptureRequest();
    if (event.ReleaseRequested()) _captured.reset();
}

void PointerRouter::Send(PointerEventType type, float x, float y, const std::shared_ptr<Element>& target) {
    if (!target) return;
    PointerEvent event(type, x, y, target.get());
    event.SetPointerDown(_down);
    Dispatch(event, target);
}

void PointerRouter::PointerDown(float x, float y) {
    const std::shared_ptr<Element> target = UpdateHover(x, y);
    if (auto old = _pressed.lock()) old->SetPressed(false);
    _down = true;
    _pressed = target;
    _captured.reset();
    if (target) target->SetPressed(true);
    Send(PointerEventType::Down, x, y, target);
}

void PointerRouter::PointerMove(float x, float y) {
    const std::shared_ptr<Element> hovered = UpdateHover(x, y);
    const std::shared_ptr<Element> captured = LiveCapture();
    Send(PointerEventType::Move, x, y, captured ? captured : hovered);
}

void PointerRouter::PointerUp(float x, float y) {
    const std::shared_ptr<Element> hovered = UpdateHover(x, y);
    const std::shared_ptr<Element> captured = LiveCapture();
    const bool wasDown = _down;
    _down = false;
    Send(PointerEventType::Up, x, y, captured ? captured : hovered);

    std::shared_ptr<Element> pressed = _pressed.lock();
    _pressed.reset();
    if (pressed) pressed->SetPressed(false);
    // The up's handlers may have torn the page down or disabled what was pressed.
    const bool pressedLive = pressed && IsInside(*pressed, _root.get()) && pressed->IsEnabledInHierarchy();
    std::shared_ptr<Element> clickTarget;
    if (wasDown && pressedLive && hovered) {
        // A drag that took the capture is not a click on what lies under it; releasing over the
        // capturing element still counts as a click on that element.
        if (captured)
            clickTarget =
                IsInside(*hovered, captured.get()) && IsInside(*captured, _root.get()) ? captured : nullptr;
        else
            clickTarget = CommonAncestor(pressed, hovered);
    }
    _captured.reset();
    if (clickTarget && clickTarget->IsEnabledInHierarchy()) Send(PointerEventType::Click, x, y, clickTarget);
}

void PointerRouter::PointerWheel(float x, float y, float delta) {
    const std::shared_ptr<Element> target = UpdateHover(x, y);
    if (!target) return;
    PointerEvent event(PointerEventType::Wheel, x, y, target.get());
    event.SetPointerDown(_down);
    event.SetWheelDelta(delta);
    Dispatch(event, target);
}

} // namespace engine::ui
