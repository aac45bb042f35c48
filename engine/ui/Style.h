#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::ui {

// How a length is measured: left to content, reference pixels, or a share of the containing box.
enum class LengthUnit { Auto, Px, Percent };

// A style length; Auto means "let the layout decide".
struct Length {
    float value = 0.0f;
    LengthUnit unit = LengthUnit::Auto;

    // A length of the given reference pixels.
    static Length Px(float pixels);
    // A length as a percentage (0..100) of the containing box.
    static Length Percent(float percent);
    // A length the layout decides.
    static Length Auto();
    // True when the layout decides this length.
    bool IsAuto() const;
    // Pixels against the given base, or fallback when Auto.
    float Resolve(float base, float fallback) const;

    bool operator==(const Length&) const = default;
};

// Four sides of a margin or padding.
struct Edges {
    Length left = Length::Px(0.0f);
    Length top = Length::Px(0.0f);
    Length right = Length::Px(0.0f);
    Length bottom = Length::Px(0.0f);

    // The same length on all four sides.
    static Edges All(Length length);
};

// Whether an element takes part in the layout at all.
enum class DisplayMode { Flex, None };
// Whether an element flows with its siblings or is placed against its parent's padding box.
enum class PositionMode { Relative, Absolute };
// The main axis children are laid along.
enum class FlexDirection { Row, Column };
// Whether children that do not fit start a new line.
enum class FlexWrap { NoWrap, Wrap };
// Where children go along the main axis.
enum class Justify { Start, Center, End, SpaceBetween, SpaceAround };
// Where children go across the main axis; Auto (only for align-self) follows the parent.
enum class Align { Auto, Start, Center, End, Stretch };
// Where text sits inside its box, vertically then horizontally.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
// Normal wraps text at the box width; NoWrap keeps each line whole. '\n' always breaks.
enum class WhiteSpace { Normal, NoWrap };
// Whether children are drawn outside the element's box.
enum class Overflow { Visible, Hidden };

// A two-axis scale about the element's centre.
struct Scale2 {
    float x = 1.0f;
    float y = 1.0f;
    bool operator==(const Scale2&) const = default;
};

// A translation; percentages are of the element's own size.
struct Translate2 {
    Length x = Length::Px(0.0f);
    Length y = Length::Px(0.0f);
    bool operator==(const Translate2&) const = default;
};

// Every style property: X(type, field, "css-name", inherited, default).
// The cascade, the sheet parser and inline styles are all generated from this one list.
#define ENGINE_UI_STYLE_PROPERTIES(X)                                                                  \
    X(Length, width, "width", false, Length::Auto())                                                  \
    X(Length, height, "height", false, Length::Auto())                                                \
    X(Length, minWidth, "min-width", false, Length::Auto())                                           \
    X(Length, minHeight, "min-height", false, Length::Auto())                                         \
    X(Length, maxWidth, "max-width", false, Length::Auto())                                           \
    X(Length, maxHeight, "max-height", false, Length::Auto())                                         \
    X(Length, marginLeft, "margin-left", false, Length::Px(0.0f))                                     \
    X(Length, marginTop, "margin-top", false, Length::Px(0.0f))                                       \
    X(Length, marginRight, "margin-right", false, Length::Px(0.0f))                                   \
    X(Length, marginBottom, "margin-bottom", false, Length::Px(0.0f))                                 \
    X(Length, paddingLeft, "padding-left", false, Length::Px(0.0f))                                   \
    X(Length, paddingTop, "padding-top", false, Length::Px(0.0f))                                     \
    X(Length, paddingRight, "padding-right", false, Length::Px(0.0f))                                 \
    X(Length, paddingBottom, "padding-bottom", false, Length::Px(0.0f))                               \
    X(float, borderLeftWidth, "border-left-width", false, 0.0f)                                       \
    X(float, borderTopWidth, "border-top-width", false, 0.0f)                                         \
    X(float, borderRightWidth, "border-right-width", false, 0.0f)                                     \
    X(float, borderBottomWidth, "border-bottom-width", false, 0.0f)                                   \
    X(Color, borderLeftColor, "border-left-color", false, Color::Clear)                               \
    X(Color, borderTopColor, "border-top-color", false, Color::Clear)                                 \
    X(Color, borderRightColor, "border-right-color", false, Color::Clear)                             \
    X(Color, borderBottomColor, "border-bottom-color", false, Color::Clear)                           \
    X(float, borderTopLeftRadius, "border-top-left-radius", false, 0.0f)                              \
    X(float, borderTopRightRadius, "border-top-right-radius", false, 0.0f)                            \
    X(float, borderBottomRightRadius, "border-bottom-right-radius", false, 0.0f)                      \
    X(float, borderBottomLeftRadius, "border-bottom-left-radius", false, 0.0f)                        \
    X(PositionMode, position, "position", false, PositionMode::Relative)                              \
    X(Length, left, "left", false, Length::Auto())                                                    \
    X(Length, top, "top", false, Length::Auto())                                                      \
    X(Length, right, "right", false, Length::Auto())                                                  \
    X(Length, bottom, "bottom", false, Length::Auto())                                                \
    X(FlexDirection, flexDirection, "flex-direction", false, FlexDirection::Column)                   \
    X(float, flexGrow, "flex-grow", false, 0.0f)                                                      \
    X(float, flexShrink, "flex-shrink", false, 1.0f)                                                  \
    X(Length, flexBasis, "flex-basis", false, Length::Auto())                                         \
    X(FlexWrap, flexWrap, "flex-wrap", false, FlexWrap::NoWrap)                                       \
    X(Justify, justifyContent, "justify-content", false, Justify::Start)                              \
    X(Align, alignItems, "align-items", false, Align::Stretch)                                        \
    X(Align, alignSelf, "align-self", false, Align::Auto)                                             \
    X(Color, backgroundColor, "background-color", false, Color::Clear)                                \
    X(std::string, backgroundImage, "background-image", false, std::string())                         \
    X(Color, color, "color", true, Color::Black)                                                      \
    X(float, fontSize, "font-size", true, 32.0f)                                                      \
    X(bool, bold, "font-weight", true, false)                                                         \
    X(TextAlign, textAlign, "text-align", true, TextAlign::UpperLeft)                                 \
    X(WhiteSpace, whiteSpace, "white-space", true, WhiteSpace::Normal)                                \
    X(float, opacity, "opacity", false, 1.0f)                                                         \
    X(DisplayMode, display, "display", false, DisplayMode::Flex)                                      \
    X(bool, visible, "visibility", true, true)                                                        \
    X(Overflow, overflow, "overflow", false, Overflow::Visible)                                       \
    X(Scale2, scale, "scale", false, Scale2())                                                        \
    X(float, rotate, "rotate", false, 0.0f)                                                           \
    X(Translate2, translate, "translate", false, Translate2())                                        \
    X(std::vector<float>, transitionDuration, "transition-duration", false, std::vector<float>())     \
    X(std::vector<std::string>, transitionProperty, "transition-property", false,                     \
      std::vector<std::string>())

// Values set on an element or by a sheet rule; an unset property falls through the cascade.
struct StyleProperties {
#define ENGINE_UI_DECLARE_OPTIONAL(type, field, css, inherited, fallback) std::optional<type> field;
    ENGINE_UI_STYLE_PROPERTIES(ENGINE_UI_DECLARE_OPTIONAL)
#undef ENGINE_UI_DECLARE_OPTIONAL

    // Copies every property set in `other` over this one.
    void Merge(const StyleProperties& other);
    // True when no property is set.
    bool Empty() const;

    // Margin on all sides at once.
    void SetMargin(Length all);
    // Padding on all sides at once.
    void SetPadding(Length all);
    // Border width on all sides at once.
    void SetBorderWidth(float width);
    // Border colour on all sides at once.
    void SetBorderColor(const Color& color);
    // Border radius on all corners at once.
    void SetBorderRadius(float radius);
};

// The value of every property after the cascade (and, for the animated ones, the transitions).
struct ComputedStyle {
#define ENGINE_UI_DECLARE_VALUE(type, field, css, inherited, fallback) type field = fallback;
    ENGINE_UI_STYLE_PROPERTIES(ENGINE_UI_DECLARE_VALUE)
#undef ENGINE_UI_DECLARE_VALUE

    // The defaults, with the inherited properties taken from the parent's computed style.
    static ComputedStyle InheritFrom(const ComputedStyle* parent);
    // The same in place: back to the defaults plus the parent's inherited properties, keeping
    // the storage its strings and lists already hold.
    void ResetInheriting(const ComputedStyle* parent);
    // Sets every property that `properties` carries.
    void Apply(const StyleProperties& properties);

    // Margins as one value.
    Edges Margin() const;
    // Paddings as one value.
    Edges Padding() const;
};

// A resolved box in reference pixels, relative to the layout root's top-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // True when the point lies inside (left/top edges inclusive, right/bottom exclusive).
    bool Contains(float px, float py) const;
};

// One of the properties that transitions animate.
struct TransitionTrack {
    float from[2] = {0.0f, 0.0f};
    float to[2] = {0.0f, 0.0f};
    float elapsed = 0.0f;
    float duration = 0.0f;
    bool running = false;
};

// An element's animation state: the cascade's targets and the tracks moving towards them.
struct TransitionState {
    bool primed = false; // false until the first cascade: the first values appear at once
    ComputedStyle target;
    TransitionTrack opacity;
    TransitionTrack scale;
    TransitionTrack rotate;
    TransitionTrack translate;
};

} // namespace engine::ui
