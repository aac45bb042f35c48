#include "game/ui/pages/AnimateUtils.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/math/Scalar.h"

namespace UI::Utils {

using engine::ui::Element;
using engine::ui::EventPhase;
using engine::ui::PointerEvent;
using engine::ui::PointerEventType;

void AnimateUtils::SetScale(Element& element, float scale) {
    element.Style().scale = engine::ui::Scale2{scale, scale};
}

float AnimateUtils::ScaleOf(const Element& element) {
    const auto& scale = element.Style().scale;
    return scale ? scale->x : 1.0f;
}

void AnimateUtils::AddButtonHoverAndClickEffects(const std::shared_ptr<Element>& button) {
    if (!button) return;
    Element* self = button.get(); // the handlers die with the element
    button->On(PointerEventType::Enter, EventPhase::BubbleUp,
               [self](PointerEvent&) { SetScale(*self, HoverScale); });
    button->On(PointerEventType::Leave, EventPhase::BubbleUp,
               [self](PointerEvent&) { SetScale(*self, 1.0f); });
}

engine::Routine AnimateUtils::PulseElements(engine::Component& owner, std::shared_ptr<Element> element,
                                            float scaleMax, float scaleMin, float duration) {
    if (!element || !owner.Enabled()) co_return;
    float t = 0.0f;
    // The owner's flag is read only after a whole shrink, so a pulse always finishes its swing.
    for (;;) {
        for (bool growing : {true, false}) {
            const float from = growing ? scaleMin : scaleMax;
            const float to = growing ? scaleMax : scaleMin;
            for (;;) {
                SetScale(*element, from + (to - from) * engine::math::Clamp01(t));
                co_await engine::NextFrame();
                t += engine::Time::FrameTime() / duration * 0.5f;
                if (t > 1.0f) break;
            }
            t = 0.0f;
        }
        if (!owner.Enabled()) co_return;
    }
}

} // namespace UI::Utils
