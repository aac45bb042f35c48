#include "engine/ui/PointerRouter.h"

#include <algorithm>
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

void PointerEvent::SetCurrent(Element* current, EventPhase phase) {
    _current = current;
    _phase = phase;
}

namespace {

std::shared_ptr<Element> PickIn(Element& element, float x, float y) {
    if (element.Display() == DisplayMode::None || !element.IsVisible() || !element.IsEnabledSelf())
        return nullptr;
    // Children are not clipped to their parent, so they are tried even outside its box.
    const auto& children = element.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto hit = PickIn(**it, x, y)) return hit;
    if (element.IsPicking() && element.LayoutRect().Contains(x, y)) return element.shared_from_this();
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

bool IsInside(const Element& element, const Element* root) {
    for (const Element* e = &element; e != nullptr; e = e->Parent())
        if (e == root) return true;
    return false;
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

std::shared_ptr<Element> PointerRouter::UpdateHover(float x, float y) {
    std::shared_ptr<Element> target = _root ? PickElement(*_root, x, y) : nullptr;
    std::shared_ptr<Element> old = _hovered.lock();
    if (old && !IsInside(*old, _root.get()))
        old = nullptr; // removed from the page since: nothing of it is hovered any more
    if (old == target) return target;
    _hovered = target;

    const auto oldPath = old ? PathTo(old) : std::vector<std::shared_ptr<Element>>{};
    const auto newPath = target ? PathTo(target) : std::vector<std::shared_ptr<Element>>{};
    std::size_t shared = 0;
    while (shared < oldPath.size() && shared < newPath.size() && oldPath[shared] == newPath[shared])
        ++shared;
    // Leaving runs innermost first, entering outermost first, as a pointer crosses borders.
    for (std::size_t i = oldPath.size(); i > shared; --i)
        SendToOne(PointerEventType::Leave, x, y, oldPath[i - 1]);
    for (std::size_t i = shared; i < newPath.size(); ++i)
        SendToOne(PointerEventType::Enter, x, y, newPath[i]);
    return target;
}

void PointerRouter::Dispatch(PointerEventType type, float x, float y,
                             const std::shared_ptr<Element>& target) {
    if (!target) return;
    const auto path = PathTo(target);
    PointerEvent event(type, x, y, target.get());
    for (const auto& element : path) {
        element->RunHandlers(event, EventPhase::TrickleDown);
        if (event.IsPropagationStopped()) return;
    }
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        (*it)->RunHandlers(event, EventPhase::BubbleUp);
        if (event.IsPropagationStopped()) return;
    }
}

void PointerRouter::PointerDown(float x, float y) {
    Dispatch(PointerEventType::Down, x, y, UpdateHover(x, y));
}

void PointerRouter::PointerUp(float x, float y) {
    Dispatch(PointerEventType::Up, x, y, UpdateHover(x, y));
}

void PointerRouter::PointerMove(float x, float y) {
    Dispatch(PointerEventType::Move, x, y, UpdateHover(x, y));
}

} // namespace engine::ui
