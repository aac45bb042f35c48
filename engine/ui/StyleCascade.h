#pragma once

#include "engine/ui/Element.h"

namespace engine::ui {

// Turns sheets, inline styles and inheritance into each element's resolved style, and moves the
// animated properties towards their new values.
class StyleCascade {
public:
    // Resolves the whole tree under root: inherited values from the parent, then the rules of every
    // sheet attached to the element or an ancestor (outermost first, then by specificity and order),
    // then the element's inline style.
    static void Resolve(Element& root);
    // The same result as Resolve for a tree whose elements were cascaded before, reached by
    // resolving only the subtrees under elements whose own style inputs changed since.
    static void Restyle(Element& root);
    // Advances running transitions by seconds of unscaled time.
    static void Advance(Element& root, float seconds);
};

} // namespace engine::ui
