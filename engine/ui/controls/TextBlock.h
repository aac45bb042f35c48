#pragma once
// A label's text with its measurements and its drawable layout, each kept until the text or the
// inputs it was made for change, so an unchanged label costs nothing per frame. Kept apart from
// the font's own types so the painter's headers and the font's can live in different files.

#include "engine/ui/GlyphQuad.h"
#include "engine/ui/Style.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {
class Texture;
}

namespace engine::ui {

// A block of text ready to draw, in window pixels.
struct TextRun {
    std::vector<GlyphQuad> glyphs;
    std::shared_ptr<const render::Texture> atlas;
    float width = 0.0f;
    float height = 0.0f;
};

class TextBlock {
public:
    // The UTF-8 text.
    const std::string& Text() const;
    // Replaces the text; false (and nothing forgotten) when it is the same.
    bool SetText(std::string text);

    // The size of the text in reference pixels at the font size, wrapped at wrapWidth (<= 0: only at '\n').
    void Measure(float fontSize, bool bold, float wrapWidth, float& width, float& height) const;
    // The glyphs at a pixel size, wrapped at wrapWidth pixels (<= 0: only at '\n'), each line placed
    // in the block by the horizontal part of align.
    const TextRun& Layout(float pixelSize, bool bold, float wrapWidth, TextAlign align) const;

private:
    struct MeasureKey {
        float fontSize = -1.0f;
        bool bold = false;
        float wrapWidth = 0.0f;
        bool operator==(const MeasureKey&) const = default;
    };
    struct LayoutKey {
        float pixelSize = -1.0f;
        bool bold = false;
        float wrapWidth = 0.0f;
        TextAlign align = TextAlign::UpperLeft;
        bool operator==(const LayoutKey&) const = default;
    };

    std::string _text;
    // Layout alternates between a few widths (the measure for the width, then for the height), so
    // a couple of measurements are kept.
    mutable MeasureKey _measureKeys[2];
    mutable float _measured[2][2] = {};
    mutable bool _measureValid[2] = {false, false};
    mutable int _measureNext = 0;
    mutable LayoutKey _layoutKey;
    mutable bool _layoutValid = false;
    mutable TextRun _run;
};

} // namespace engine::ui
