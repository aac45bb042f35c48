/*
 * Trims, cuts, joins and replaces text by scanning views of the caller's input and copying into
 * owned strings for the result. Trimming first breaks the character set into UTF-8 sequences, then
 * peels matches off the ends; the char overloads for splitting forward to the string_view ones.
 * Split, SplitFirst and Replace each deal with an empty search text before they scan.
 */
#include "engine/text/Strings.h"

#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

// Byte length of the UTF-8 sequence a lead byte announces; stray bytes count as one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    // Bytes from 0xF8 up also land here and count as single bytes.
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The characters of a trim set, each as its whole UTF-8 sequence.
std::vector<std::string_view> Characters(std::string_view chars) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < chars.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(chars[i]));
        // substr clamps at the end, so a sequence cut short becomes a shorter entry. No entry is
        // ever empty, which the trim loops need in order to finish.
        out.push_back(chars.substr(i, length));
        i += length;
    }
    return out;
}

std::string_view TrimStartView(std::string_view text, const std::vector<std::string_view>& set) {
    // Each removal restarts the search through the whole set, since a different character may come
    // next; a pass without a match ends the loop.
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        for (const std::string_view c : set) {
            if (text.starts_with(c)) {
                text.remove_prefix(c.size());
                trimmed = true;
                break;
            }
        }
    }
    return text;
}

std::string_view TrimEndView(std::string_view text, const std::vector<std::string_view>& set) {
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        for (const std::string_view c : set) {
            if (text.ends_with(c)) {
                text.remove_suffix(c.size());
                trimmed = true;
                break;
            }
        }
    }
    return text;
}

} // namespace

std::string Trim(std::string_view text, std::string_view chars) {
    const auto set = Characters(chars);
    return std::string(TrimEndView(TrimStartView(text, set), set));
}

std::string TrimStart(std::string_view text, std::string_view chars) {
    return std::string(TrimStartView(text, Characters(chars)));
}

std::string TrimEnd(std::string_view text, std::string_view chars) {
    return std::string(TrimEndView(text, Characters(chars)));
}

std::vector<std::string> Split(std::string_view text, char separator, bool removeEmpty) {
    // The view covers the parameter itself, which lives until the inner call has copied the pieces
    // out.
    return Split(text, std::string_view(&separator, 1), removeEmpty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty) {
    std::vector<std::string> parts;
    const auto add = [&](std::string_view part) {
        if (!removeEmpty || !part.empty()) parts.emplace_back(part);
    };
    // find matches an empty separator at `start` without moving on, so the loop below would never
    // end.
    if (separator.empty()) {
        add(text);
        return parts;
    }
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        add(text.substr(start, at - start));
        // Resuming after the whole separator keeps matches from overlapping: "aaa" split at "aa"
        // gives "" and "a".
        start = at + separator.size();
    }
    // The remainder counts as a piece even when empty, so "a," gives "a" and "" unless empties are
    // removed.
    add(text.substr(start));
    return parts;
}

TextCut SplitFirst(std::string_view text, char separator) {
    return SplitFirst(text, std::string_view(&separator, 1));
}

TextCut SplitFirst(std::string_view text, std::string_view separator) {
    // An empty separator is ruled out first because find would report it at 0.
    const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
    if (at == std::string_view::npos) return {std::string(text), std::string(), false};
    return {std::string(text.substr(0, at)), std::string(text.substr(at + separator.size())), true};
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out += text.substr(start, at - start);
        out += to;
        // The scan continues in the source text, so a `to` that contains `from` cannot loop:
        // replacing "a" with "aa" turns "aa" into "aaaa".
        start = at + from.size();
    }
    out += text.substr(start);
    return out;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Malformed bytes pass through ToLower unchanged, so they must match exactly.
    return ToLower(a) == ToLower(b);
}

} // namespace engine::text
