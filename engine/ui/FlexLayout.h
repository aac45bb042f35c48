#pragma once

#include "engine/ui/Element.h"

namespace engine::ui {

// Solves the flex layout of an element tree in reference pixels.
class FlexLayout {
public:
    // The game's portrait reference width; the window scales it later.
    static constexpr float ReferenceWidth = 1080.0f;
    // The game's portrait reference height.
    static constexpr float ReferenceHeight = 1920.0f;

    // Lays out the tree with the root filling a width x height box at the origin; the root's
    // own size, margin and position styles are ignored, its padding and flex settings apply.
    // Each element's LayoutFinished runs once its subtree is placed, innermost first.
    static void Solve(Element& root, float width = ReferenceWidth, float height = ReferenceHeight);
    // The element's laid-out box without its border and padding.
    static Rect ContentBox(const Element& element);
    // Shifts the laid-out boxes of an element and its whole subtree (for controls adjusting their
    // parts once the layout has placed them).
    static void Move(Element& element, float dx, float dy);
};

} // namespace engine::ui
