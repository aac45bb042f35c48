#pragma once
// Rich-text colour mark-up for log and UI texts.

#include <string>
#include <string_view>

namespace Vantorel::Api::Utilities {

class ColoredText {
public:
    ColoredText() = delete;

    // "<color=#RRGGBB>text</color>"; the colour may be given with or without its leading "#".
    static std::string GetColoredText(std::string_view color, std::string_view text);
};

} // namespace Vantorel::Api::Utilities
