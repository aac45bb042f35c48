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

void StyleProperties::Merge(const StyleProperties& other) {
#define ENGINE_UI_MERGE(type, field, css, inherited, fallback) \
    if (other.field) field = other.field;
    ENGINE_UI_STYLE_PROPERTIES(ENGINE_UI_MERGE)
#undef ENGINE_UI_MERGE
}

bool StyleProperties::Empty() const {
#define ENGINE_UI_SET(type, field, css, inherited, fallback) \
    if (field) return false;
    ENGINE_UI_STYLE_PROPERTIES(ENGINE_UI_SET)
#undef ENGINE_UI_SET
    return true;
}

void StyleProperties::SetMargin(Length all) {
    marginLeft = marginTop = marginRight = marginBottom = all;
}

void StyleProperties::SetPadding(Length all) {
    paddingLeft = paddingTop = paddingRight = paddingBottom = all;
}

void StyleProperties::SetBorderWidth(float width) {
    borderLeftWidth = borderTopWidth = borderRightWidth = borderBottomWidth = width;
}

void StyleProperties::SetBorderColor(const Color& color) {
    borderLeftColor = borderTopColor = borderRightColor = borderBottomColor = color;
}

void StyleProperties::SetBorderRadius(float radius) {
    borderTopLeftRadius = borderTopRightRadius = borderBottomRightRadius = borderBottomLeftRadius = radius;
}

ComputedStyle ComputedStyle::InheritFrom(const ComputedStyle* parent) {
    ComputedStyle style;
    if (parent == nullptr) return style;
#define ENGINE_UI_INHERIT(type, field, css, inherited, fallback) \
    if constexpr (inherited) style.field = parent->field;
    ENGINE_UI_STYLE_PROPERTIES(ENGINE_UI_INHERIT)
#undef ENGINE_UI_INHERIT
    return style;
}

void ComputedStyle::ResetInheriting(const ComputedStyle* parent) {
    static const ComputedStyle defaults;
    *this = defaults;
    if (parent == nullptr) return;
#define ENGINE_UI_INHERIT(type, field, css, inherited, fallback) \
    if constexpr (inherited) field = parent->field;
    ENGINE_UI_STYLE_PROPERTIES(ENGINE_UI_INHERIT)
#undef ENGINE_UI_INHERIT
}

void ComputedStyle::Apply(const StyleProperties& properties) {
#define ENGINE_UI_APPLY(type, field, css, inherited, fallback) \
    if (properties.field) field = *properties.field;
    ENGINE_UI_STYLE_PROPERTIES(ENGINE_UI_APPLY)
#undef ENGINE_UI_APPLY
}

Edges ComputedStyle::Margin() const {
    return Edges{marginLeft, marginTop, marginRight, marginBottom};
}

Edges ComputedStyle::Padding() const {
    return Edges{paddingLeft, paddingTop, paddingRight, paddingBottom};
}

bool Rect::Contains(float px, float py) const {
    // Half-open so two abutting boxes never both claim the shared edge.
    return px >= x && px < x + width && py >= y && py < y + height;
}

} // namespace engine::ui
