#pragma once
// Text helpers the style-sheet readers share: the value parsers (StyleProperty.cpp) and the rule
// and selector reader (StyleSheet.cpp). Internal to the UI module.

#include <string_view>
#include <vector>

namespace engine::ui::styletext {

// The text without surrounding white space.
std::string_view Trim(std::string_view text);
// Splits at top-level separators (spaces or commas), leaving parentheses whole, so
// "rgba(1, 2, 3, 0.5) 2px" gives two words.
std::vector<std::string_view> Words(std::string_view text, char separator);

} // namespace engine::ui::styletext
