#pragma once
// Everyday text helpers: trimming, splitting, joining, replacing. Inputs are viewed, results are
// owned strings, so a result never dangles whatever the caller passed in.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// The characters Trim removes by default: space, \t, \n, \r, \v, \f.
inline constexpr std::string_view kWhitespace = " \t\n\r\v\f";

// `text` without leading and trailing characters from `chars`; `chars` is read as UTF-8, so a
// multi-byte character is trimmed whole and never by its bytes.
std::string Trim(std::string_view text, std::string_view chars = kWhitespace);
// `text` without leading characters from `chars`.
std::string TrimStart(std::string_view text, std::string_view chars = kWhitespace);
// `text` without trailing characters from `chars`.
std::string TrimEnd(std::string_view text, std::string_view chars = kWhitespace);

// The pieces between separators; an empty text gives one empty piece unless empties are removed.
std::vector<std::string> Split(std::string_view text, char separator, bool removeEmpty = false);
// The pieces between occurrences of `separator`; an empty separator never matches.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty = false);

// A text cut at the first separator: before it, after it, and whether it was there at all.
struct TextCut {
    std::string before; // the whole text when the separator is absent
    std::string after;  // empty when the separator is absent
    bool found = false;
};

// Cuts `text` at the first `separator`.
TextCut SplitFirst(std::string_view text, char separator);
// Cuts `text` at the first `separator`; an empty separator is never found.
TextCut SplitFirst(std::string_view text, std::string_view separator);

// True when `text` begins with `prefix`.
bool StartsWith(std::string_view text, std::string_view prefix);
// True when `text` ends with `suffix`.
bool EndsWith(std::string_view text, std::string_view suffix);

// `text` with every occurrence of `from` replaced by `to`, scanning left to right without
// rescanning replacements; an empty `from` leaves the text as it is.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// The parts with `separator` between each two.
std::string Join(std::span<const std::string> parts, std::string_view separator);

// True when both texts are equal after ToLower (see Utf8.h for which letters map).
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace engine::text
