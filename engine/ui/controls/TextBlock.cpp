#include "engine/ui/controls/TextBlock.h"

#include "engine/ui/Font.h"

#include <utility>

namespace engine::ui {

namespace {

Font& FaceFor(bool bold) {
    return bold ? Font::Bold() : Font::Regular();
}

HorizontalAlign HorizontalOf(TextAlign align) {
    switch (align) {
    case TextAlign::UpperCenter:
    case TextAlign::MiddleCenter:
    case TextAlign::LowerCenter:
        return HorizontalAlign::Center;
    case TextAlign::UpperRight:
    case TextAlign::MiddleRight:
    case TextAlign::LowerRight:
        return HorizontalAlign::Right;
    default:
        return HorizontalAlign::Left;
    }
}

} // namespace

const std::string& TextBlock::Text() const {
    return _text;
}

bool TextBlock::SetText(std::string text) {
    if (text == _text) return false;
    _text = std::move(text);
    _measureValid[0] = _measureValid[1] = false;
    _layoutValid = false;
    return true;
}

void TextBlock::Measure(float fontSize, bool bold, float wrapWidth, float& width, float& height) const {
    const MeasureKey key{fontSize, bold, wrapWidth > 0.0f ? wrapWidth : 0.0f};
    for (int i = 0; i < 2; ++i)
        if (_measureValid[i] && _measureKeys[i] == key) {
            width = _measured[i][0];
            height = _measured[i][1];
            return;
        }
    const Size size = FaceFor(bold).Measure(_text, fontSize, key.wrapWidth);
    const int slot = _measureNext;
    _measureNext = 1 - _measureNext;
    _measureKeys[slot] = key;
    _measured[slot][0] = size.width;
    _measured[slot][1] = size.height;
    _measureValid[slot] = true;
    width = size.width;
    height = size.height;
}

const TextRun& TextBlock::Layout(float pixelSize, bool bold, float wrapWidth, TextAlign align) const {
    const LayoutKey key{pixelSize, bold, wrapWidth > 0.0f ? wrapWidth : 0.0f, align};
    if (_layoutValid && _layoutKey == key) return _run;
    const TextLayout layout = FaceFor(bold).Layout(_text, pixelSize, key.wrapWidth, HorizontalOf(align));
    _run.glyphs.assign(layout.quads.begin(), layout.quads.end());
    _run.atlas = layout.atlas;
    _run.width = layout.size.width;
    _run.height = layout.size.height;
    _layoutKey = key;
    _layoutValid = true;
    return _run;
}

} // namespace engine::ui
