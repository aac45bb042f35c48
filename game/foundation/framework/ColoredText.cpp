/*
 * Builds the colour tag around a text; "FF0000" and "#FF0000" give the same result, and the text
 * goes in unescaped.
 */
#include "game/foundation/framework/ColoredText.h"

namespace Vantorel::Api::Utilities {

std::string ColoredText::GetColoredText(std::string_view color, std::string_view text) {
    std::string out = "<color=";
    if (color.find('#') == std::string_view::npos) out += '#';
    out += color;
    out += '>';
    out += text;
    out += "</color>";
    return out;
}

} // namespace Vantorel::Api::Utilities
