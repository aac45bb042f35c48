#pragma once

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
// Where children go along the main axis.
enum class Justify { Start, Center, End, SpaceBetween };
// Where children go across the main axis.
enum class Align { Start, Center, End, Stretch };

// The style set on the element itself, in reference pixels or percentages.
struct InlineStyle {
    Length width;
    Length height;
    Length minWidth;
    Length minHeight;
    Length maxWidth;
    Length maxHeight;
    Edges margin;
    Edges padding;
    PositionMode position = PositionMode::Relative;
    Length left;
    Length top;
    Length right;
    Length bottom;
    FlexDirection flexDirection = FlexDirection::Column;
    float flexGrow = 0.0f;
    float flexShrink = 1.0f;
    Justify justifyContent = Justify::Start;
    Align alignItems = Align::Stretch;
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

} // namespace engine::ui
