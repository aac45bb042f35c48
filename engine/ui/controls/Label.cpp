#include "engine/ui/controls/Label.h"

#include "engine/ui/DrawList.h"

#include <utility>

namespace engine::ui {

namespace {

// Where the block's top sits in a box of the given height.
float VerticalOffset(TextAlign align, float blockHeight, float boxHeight) {
    switch (align) {
    case TextAlign::MiddleLeft:
    case TextAlign::MiddleCenter:
    case TextAlign::MiddleRight:
        return (boxHeight - blockHeight) * 0.5f;
    case TextAlign::LowerLeft:
    case TextAlign::LowerCenter:
    case TextAlign::LowerRight:
        return boxHeight - blockHeight;
    default:
        return 0.0f;
    }
}

float HorizontalOffset(TextAlign align, float blockWidth, float boxWidth) {
    switch (align) {
    case TextAlign::UpperCenter:
    case TextAlign::MiddleCenter:
    case TextAlign::LowerCenter:
        return (boxWidth - blockWidth) * 0.5f;
    case TextAlign::UpperRight:
    case TextAlign::MiddleRight:
    case TextAlign::LowerRight:
        return boxWidth - blockWidth;
    default:
        return 0.0f;
    }
}

} // namespace

std::shared_ptr<Label> Label::Create(std::string name) {
    return std::shared_ptr<Label>(new Label(std::move(name)));
}

Label::Label(std::string name) : Element(std::move(name)) {}

std::string_view Label::TypeName() const {
    return "Label";
}

const std::string& Label::Text() const {
    return _text.Text();
}

void Label::SetText(std::string text) {
    if (_text.SetText(std::move(text))) MarkChanged();
}

bool Label::MeasureContent(float availableWidth, float& width, float& height) const {
    const ComputedStyle& style = Resolved();
    const float wrap = style.whiteSpace == WhiteSpace::Normal ? availableWidth : 0.0f;
    _text.Measure(style.fontSize, style.bold, wrap, width, height);
    return true;
}

void Label::PaintContent(DrawList& list, const Rect& contentBox, float scale) const {
    if (_text.Text().empty() || !(scale > 0.0f)) return;
    const ComputedStyle& style = Resolved();
    // The box was sized from a measure in reference pixels; a hair of slack keeps rounding at the
    // window scale from pushing the last word of a full line onto a line of its own.
    const float wrap = style.whiteSpace == WhiteSpace::Normal ? contentBox.width + 0.5f : 0.0f;
    const TextRun& run = _text.Layout(style.fontSize * scale, style.bold, wrap, style.textAlign);
    if (run.glyphs.empty() || !run.atlas) return;
    const Vector2 origin{contentBox.x + HorizontalOffset(style.textAlign, run.width, contentBox.width),
                         contentBox.y + VerticalOffset(style.textAlign, run.height, contentBox.height)};
    list.DrawGlyphs(run.glyphs, run.atlas, style.color, origin);
}

} // namespace engine::ui
