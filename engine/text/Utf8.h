#pragma once
// UTF-8 case mapping for the alphabets our texts use: ASCII, Latin-1 Supplement, Latin Extended-A
// and Cyrillic (U+0400-U+04FF). Simple one-to-one mappings only, so "ß" stays "ß" and a text never
// changes length in code points. Letters whose other case lies outside their own pair (dotless
// "ı", dotted "İ", long "ſ", and "µ" whose capital is Greek) keep their form, so upper and lower
// case round-trip and a non-ASCII letter never turns into ASCII. Other code points, and bytes that
// are not well-formed UTF-8, pass through unchanged.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

// Upper case of every mapped letter in `text`: "назад" -> "НАЗАД".
std::string ToUpper(std::string_view text);
// Lower case of every mapped letter in `text`: "ЁЛКА" -> "ёлка".
std::string ToLower(std::string_view text);
// What DecodeAt gives for a byte that starts no well-formed sequence.
inline constexpr char32_t InvalidCodePoint = 0xFFFFFFFF;
// The code point whose sequence starts at `offset` (< text.size()), its byte count in `length`;
// InvalidCodePoint with length 1 where no well-formed sequence starts (overlong forms and
// surrogates included).
char32_t DecodeAt(std::string_view text, std::size_t offset, std::size_t& length);
// Number of code points; each byte that is not part of a well-formed sequence counts as one.
std::size_t Utf8Length(std::string_view text);

} // namespace engine::text
