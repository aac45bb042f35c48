#pragma once
// Small effects the pages share: a button that grows while the pointer is over it, and a
// routine that pulses an element's scale. Static; main thread only; the pulse runs as a timed
// routine of its owner, which starts and stops it.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Element.h"

#include <memory>

namespace UI::Utils {

class AnimateUtils {
public:
    AnimateUtils() = delete;

    // The scale a hovered button takes.
    static constexpr float HoverScale = 1.08f;

    // Pointer enter scales the button to 1.08, leave back to 1; no button, no effect. The
    // handlers stay for the element's life.
    static void AddButtonHoverAndClickEffects(const std::shared_ptr<engine::ui::Element>& button);
    // A routine for the owner to run that swings the element's scale from scaleMin to scaleMax and
    // back, each half over about twice duration seconds of scaled time, until the owner is found
    // disabled after a shrink.
    static engine::Routine PulseElements(engine::Component& owner,
                                         std::shared_ptr<engine::ui::Element> element, float scaleMax,
                                         float scaleMin, float duration);
    // Sets the element's inline scale, the same on both axes.
    static void SetScale(engine::ui::Element& element, float scale);
    // The element's inline scale on x (1 when none is set).
    static float ScaleOf(const engine::ui::Element& element);
};

} // namespace UI::Utils
