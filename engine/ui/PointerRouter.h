#pragma once

#include "engine/ui/Element.h"

#include <memory>
#include <vector>

namespace engine::ui {

// The topmost element under a point that is displayed, visible, enabled and picking; later
// children lie on top. Hidden or disabled elements hide their whole subtree from the pointer, and
// an element whose overflow is hidden hides its children outside its box.
std::shared_ptr<Element> PickElement(Element& root, float x, float y);

// Feeds pointer input into one element tree: picks the target, tracks hover and press, sends
// clicks and wheel turns, honours pointer capture, and dispatches each event root to target
// (trickle-down), then target to root (bubble-up).
class PointerRouter {
public:
    // A router for the tree under root; the tree must be laid out before events arrive.
    explicit PointerRouter(std::shared_ptr<Element> root);

    // The pointer went down at a point in reference pixels.
    void PointerDown(float x, float y);
    // The pointer went up at a point in reference pixels; may follow with a Click.
    void PointerUp(float x, float y);
    // The pointer moved to a point in reference pixels.
    void PointerMove(float x, float y);
    // The wheel turned by delta notches (positive: towards the end of the content) at a point.
    void PointerWheel(float x, float y, float delta);

    // The element the pointer is over, or null (also once it left the tree).
    std::shared_ptr<Element> Hovered() const;
    // The element the pointer went down on and has not come up from, or null.
    std::shared_ptr<Element> Pressed() const;
    // The element holding the pointer capture, or null.
    std::shared_ptr<Element> Captured() const;
    // Sends the following moves and the up to this element until the up or a release.
    void Capture(const std::shared_ptr<Element>& element);
    // Ends the capture, if any.
    void ReleaseCapture();

private:
    std::shared_ptr<Element> UpdateHover(float x, float y);
    std::shared_ptr<Element> LiveCapture();
    void Dispatch(PointerEvent& event, const std::shared_ptr<Element>& target);
    void Send(PointerEventType type, float x, float y, const std::shared_ptr<Element>& target);

    std::shared_ptr<Element> _root;
    std::weak_ptr<Element> _hovered;
    std::vector<std::weak_ptr<Element>> _hoverChain; // root first, as flagged hovered
    std::weak_ptr<Element> _pressed;
    std::weak_ptr<Element> _captured;
    bool _down = false;
};

} // namespace engine::ui
