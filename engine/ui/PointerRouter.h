#pragma once

#include "engine/ui/Element.h"

#include <memory>

namespace engine::ui {

// The topmost element under a point that is displayed, visible, enabled and picking; later
// children lie on top. Hidden or disabled elements hide their whole subtree from the pointer.
std::shared_ptr<Element> PickElement(Element& root, float x, float y);

// Feeds pointer input into one element tree: picks the target, tracks hover and dispatches
// each event root to target (trickle-down), then target to root (bubble-up).
class PointerRouter {
public:
    // A router for the tree under root; the tree must be laid out before events arrive.
    explicit PointerRouter(std::shared_ptr<Element> root);

    // The pointer went down at a point in reference pixels.
    void PointerDown(float x, float y);
    // The pointer went up at a point in reference pixels.
    void PointerUp(float x, float y);
    // The pointer moved to a point in reference pixels.
    void PointerMove(float x, float y);

    // The element the pointer is over, or null (also once it left the tree).
    std::shared_ptr<Element> Hovered() const;

private:
    std::shared_ptr<Element> UpdateHover(float x, float y);
    void Dispatch(PointerEventType type, float x, float y, const std::shared_ptr<Element>& target);

    std::shared_ptr<Element> _root;
    std::weak_ptr<Element> _hovered;
};

} // namespace engine::ui
