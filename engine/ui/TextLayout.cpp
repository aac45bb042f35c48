#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine::ui {

char32_t DecodeUtf8(std::string_view text, std::size_t& offset) {
    if (offset >= text.size()) {
        offset = text.size();
        return ReplacementCharacter;
    }
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) {
        offset += 1;
        return lead;
    }
    std::size_t tail = 0;
    char32_t value = 0;
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        tail = 1;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        tail = 2;
        value = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        tail = 3;
        value = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        offset += 1;
        return ReplacementCharacter;
    }
    if (text.size() - offset <= tail) {
        offset += 1;
        return ReplacementCharacter;
    }
    for (std::size_t i = 1; i <= tail; ++i) {
        const unsigned char byte = at(i);
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        if (byte < min || byte > max) {
            offset += 1;
            return ReplacementCharacter;
        }
        value = (value << 6) | (byte & 0x3Fu);
    }
    offset += tail + 1;
    return value;
}

std::vector<TextLine> BreakLines(std::span<const MeasuredChar> chars, std::size_t textSize, float wrapWidth) {
    std::vector<TextLine> lines;
    BreakLinesInto(chars, textSize, wrapWidth, lines);
    return lines;
}

void BreakLinesInto(std::span<const MeasuredChar> chars, std::size_t textSize, float wrapWidth,
                    std::vector<TextLine>& lines) {
    lines.clear();
    if (chars.empty() || textSize == 0) return;
    const bool wraps = wrapWidth > 0.0f;
    // A width measured once and handed back as the wrap width (a box sized to its text) must
    // keep its line whole even after a scale round trip.
    const float limit = wrapWidth + std::max(1e-3f, wrapWidth * 1e-4f);
    const std::size_t count = chars.size();

    std::size_t lineStart = 0;
    std::size_t lineStartByte = chars[0].begin;
    while (true) {
        float pen = 0.0f;
        // Pen and byte end after the last non-space character: trailing spaces neither count
        // towards the width nor shift a centred line.
        float inkWidth = 0.0f;
        std::size_t inkEnd = lineStartByte;
        // The latest space run after a word, where a wrap would end this line.
        std::size_t breakIndex = count;
        std::size_t breakByte = 0;
        float breakWidth = 0.0f;
        bool wrapped = false;

        std::size_t i = lineStart;
        for (; i < count; ++i) {
            const MeasuredChar& c = chars[i];
            if (c.codepoint == U'\n') break;
            const float step = (i > lineStart ? c.kerning : 0.0f) + c.advance;
            if (c.codepoint == U' ') {
                if (i > lineStart && chars[i - 1].codepoint != U' ') {
                    breakIndex = i;
                    breakByte = inkEnd;
                    breakWidth = inkWidth;
                }
                pen += step;
                continue;
            }
            if (wraps && i > lineStart && pen + step > limit) {
                if (breakIndex < count) {
                    lines.push_back({lineStartByte, breakByte, breakWidth});
                    // The spaces the wrap replaced do not start the next line.
                    std::size_t resume = breakIndex;
                    while (resume < i && chars[resume].codepoint == U' ')
                        ++resume;
                    lineStart = resume;
                } else {
                    lines.push_back({lineStartByte, inkEnd, inkWidth});
                    lineStart = i;
                }
                lineStartByte = chars[lineStart].begin;
                wrapped = true;
                break;
            }
            pen += step;
            inkWidth = pen;
            inkEnd = c.end;
        }
        if (wrapped) continue;

        lines.push_back({lineStartByte, inkEnd, inkWidth});
        if (i >= count) break;
        // A hard break; a text that ends with '\n' ends with an empty line.
        lineStart = i + 1;
        lineStartByte = chars[i].end;
        if (lineStart == count) {
            lines.push_back({lineStartByte, lineStartByte, 0.0f});
            break;
        }
    }
}

float AlignOffset(HorizontalAlign align, float lineWidth, float blockWidth) {
    switch (align) {
    case HorizontalAlign::Center:
        return (blockWidth - lineWidth) * 0.5f;
    case HorizontalAlign::Right:
        return blockWidth - lineWidth;
    case HorizontalAlign::Left:
        break;
    }
    return 0.0f;
}

} // namespace engine::ui
