/*
 * Decodes UTF-8 one sequence at a time and builds case mapping and code point counting on top of
 * that. MapCase walks the text with DecodeAt, hands each valid code point to UpperOf or LowerOf,
 * and encodes it again with Append only if the mapping changed it. The loops rely on DecodeAt
 * reporting a length of at least 1 even for malformed bytes. UpperOf and LowerOf mirror each
 * other, so a range changed in one needs the matching change in the other.
 */
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

constexpr char32_t kInvalid = InvalidCodePoint;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

// Decodes the sequence at `offset` and sets `length`; a byte that does not start a well-formed
// sequence (overlong forms and surrogates included) yields kInvalid with length 1, so an overlong
// "a" is never mistaken for a letter.
char32_t DecodeAt(std::string_view text, std::size_t offset, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    const unsigned char lead = byte(0);
    // Set up front so that each early kInvalid return reports one byte and the caller resumes at
    // the next.
    length = 1;
    if (lead < 0x80) return lead;

    std::size_t count = 0;
    // Bounds for the second byte, narrowed below for leads where the full continuation range would
    // admit ill-formed values.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t value = 0;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 2;
        value = lead & 0x0F;
        // After 0xE0 a second byte below 0xA0 would encode a value that fits in two bytes; after
        // 0xED one above 0x9F would encode a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 3;
        value = lead & 0x07;
        // After 0xF0 a second byte below 0x90 would encode a value that fits in three bytes; after
        // 0xF4 one above 0x8F would pass U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kInvalid;
    }
    // offset + count is the index of the last byte needed, so this must come before the reads
    // below.
    if (offset + count >= text.size()) return kInvalid;
    const unsigned char second = byte(1);
    if (second < low || second > high) return kInvalid;
    // Each continuation byte adds six bits: 0xC3 0xA9 starts as 3 and becomes 3 * 64 + 0x29 =
    // 0xE9.
    value = (value << 6) | (second & 0x3F);
    for (std::size_t i = 2; i <= count; ++i) {
        if (!IsContinuation(byte(i))) return kInvalid;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    length = count + 1;
    return value;
}

namespace {

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // For example 0x416 splits into 0x10 and 0x16, giving the bytes 0xD0 0x96.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool In(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}
bool Odd(char32_t c) {
    return (c & 1) != 0;
}

// Most of Latin Extended-A and the outer Cyrillic letters come as (capital, small) neighbours; the
// ranges below say on which parity the capital sits.
char32_t UpperOf(char32_t c) {
    if (In(c, 'a', 'z')) return c - 0x20;
    // 0xF7 is the division sign in the middle of the letters; LowerOf skips the multiplication
    // sign at 0xD7 for the same reason.
    if (In(c, 0xE0, 0xFE)) return c == 0xF7 ? c : c - 0x20;
    if (c == 0xFF) return 0x178;
    // Capitals are even here, so 0x101 steps down to 0x100. 0x138 and 0x149 lie between the ranges
    // and stay as they are.
    if (In(c, 0x100, 0x137)) return Odd(c) && c != 0x131 ? c - 1 : c;
    // The parity flips in this stretch: capitals are odd, so 0x13A goes to 0x139.
    if (In(c, 0x139, 0x148)) return Odd(c) ? c : c - 1;
    if (In(c, 0x14A, 0x177)) return Odd(c) ? c - 1 : c;
    if (In(c, 0x179, 0x17E)) return Odd(c) ? c : c - 1;
    if (In(c, 0x430, 0x44F)) return c - 0x20;
    if (In(c, 0x450, 0x45F)) return c - 0x50;
    if (In(c, 0x460, 0x481) || In(c, 0x48A, 0x4BF) || In(c, 0x4D0, 0x4FF)) return Odd(c) ? c - 1 : c;
    if (In(c, 0x4C1, 0x4CE)) return Odd(c) ? c : c - 1;
    if (c == 0x4CF) return 0x4C0;
    return c;
}

char32_t LowerOf(char32_t c) {
    if (In(c, 'A', 'Z')) return c + 0x20;
    if (In(c, 0xC0, 0xDE)) return c == 0xD7 ? c : c + 0x20;
    if (c == 0x178) return 0xFF;
    // 0x130 and 0x131 are neighbours but not a case pair, so each function leaves its half out.
    if (In(c, 0x100, 0x137)) return Odd(c) || c == 0x130 ? c : c + 1;
    if (In(c, 0x139, 0x148)) return Odd(c) ? c + 1 : c;
    if (In(c, 0x14A, 0x177)) return Odd(c) ? c : c + 1;
    if (In(c, 0x179, 0x17E)) return Odd(c) ? c + 1 : c;
    if (In(c, 0x400, 0x40F)) return c + 0x50;
    if (In(c, 0x410, 0x42F)) return c + 0x20;
    if (In(c, 0x460, 0x481) || In(c, 0x48A, 0x4BF) || In(c, 0x4D0, 0x4FF)) return Odd(c) ? c : c + 1;
    if (In(c, 0x4C1, 0x4CE)) return Odd(c) ? c + 1 : c;
    if (c == 0x4C0) return 0x4CF;
    return c;
}

std::string MapCase(std::string_view text, char32_t (*map)(char32_t)) {
    std::string out;
    // The mappings never change a code point's byte count, so the output is as long as the input.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 1;
        const char32_t c = DecodeAt(text, i, length);
        const char32_t mapped = c == kInvalid ? c : map(c);
        // Copying the source bytes lets a malformed byte survive, where kInvalid could not be
        // encoded.
        if (mapped == c)
            out += text.substr(i, length);
        else
            Append(out, mapped);
        i += length;
    }
    return out;
}

} // namespace

std::string ToUpper(std::string_view text) {
    return MapCase(text, UpperOf);
}

std::string ToLower(std::string_view text) {
    return MapCase(text, LowerOf);
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    std::size_t length = 1;
    for (std::size_t i = 0; i < text.size(); i += length) {
        DecodeAt(text, i, length);
        ++count;
    }
    return count;
}

} // namespace engine::text
