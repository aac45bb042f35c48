#include "engine/ui/Style.h"

namespace engine::ui {

Length Length::Px(float pixels) {
    return Length{pixels, LengthUnit::Px};
}

Length Length::Percent(float percent) {
    return Length{percent, LengthUnit::Percent};
}

Length Length::Auto() {
    return Length{};
}

bool Length::IsAuto() const {
    return unit == LengthUnit::Auto;
}

float Length::Resolve(float base, float fallback) const {
    switch (unit) {
    case LengthUnit::Px:
        return value;
    case LengthUnit::Percent:
        return base * value / 100.0f;
    case LengthUnit::Auto:
        break;
    }
    return fallback;
}

Edges Edges::All(Length length) {
    return Edges{length, length, length, length};
}

bool Rect::Contains(float px, float py) const {
    // Half-open so two abutting boxes never both claim the shared edge.
    return px >= x && px < x + width && py >= y && py < y + height;
}

} // namespace engine::ui
