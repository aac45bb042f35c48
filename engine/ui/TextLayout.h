#pragma once
// The plain results of text layout (lines, glyph quads, sizes) and the font-independent steps that
// produce them: UTF-8 decoding and greedy line breaking over measured characters.

#include "engine/ui/GlyphQuad.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine::render {
class Texture;
}

namespace engine::ui {

// Where each line sits within the text block's width.
enum class HorizontalAlign { Left, Center, Right };

// A width and a height, in the units of the call that produced them.
struct Size {
    float width = 0.0f;
    float height = 0.0f;
};

// One laid-out line: the bytes [begin, end) it shows and their width. A line's trailing spaces,
// the spaces a wrap consumed and its '\n' are outside the range and the width.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
};

// A block of text ready to draw: its lines, glyph quads and the atlas the quads sample.
struct TextLayout {
    std::vector<GlyphQuad> quads;
    std::vector<TextLine> lines;
    // White RGBA8 with coverage in alpha; null when there is nothing to draw.
    std::shared_ptr<const render::Texture> atlas;
    // The block: the widest line by the lines' total height. Lines are aligned within this width.
    Size size;
    // Distance from one line's top to the next.
    float lineHeight = 0.0f;
};

// The code point drawn for bytes that are not well-formed UTF-8.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Decodes the code point starting at offset and moves offset past it; a malformed sequence (stray
// continuation, overlong form, surrogate, truncation) yields ReplacementCharacter and moves one byte.
// At or past the end it yields ReplacementCharacter and leaves offset at the end.
char32_t DecodeUtf8(std::string_view text, std::size_t& offset);

// A decoded character with its horizontal metrics, as the line breaker consumes it.
struct MeasuredChar {
    char32_t codepoint = 0;
    std::size_t begin = 0; // first byte
    std::size_t end = 0;   // one past the last byte
    float advance = 0.0f;  // pen movement after the glyph
    float kerning = 0.0f;  // adjustment against the previous character, dropped at a line start
};

// Breaks measured characters into lines: at spaces when a word would pass wrapWidth, inside a word
// that alone is wider than the line, and always at '\n'. wrapWidth <= 0 breaks only at '\n'.
// textSize is the byte length of the text the characters came from; empty text gives no lines.
std::vector<TextLine> BreakLines(std::span<const MeasuredChar> chars, std::size_t textSize, float wrapWidth);
// The same into `lines` (emptied first), keeping its storage.
void BreakLinesInto(std::span<const MeasuredChar> chars, std::size_t textSize, float wrapWidth,
                    std::vector<TextLine>& lines);

// The x offset of a line of the given width inside a block of blockWidth.
float AlignOffset(HorizontalAlign align, float lineWidth, float blockWidth);

} // namespace engine::ui
