/*
 * Turns a number and a short specifier into text in three steps: Parse reads the specifier,
 * FromMagnitude or FromFloating reduces the value to decimal digits, and Apply rounds those digits
 * and lays them out. Parsing comes first in each entry point, so a bad specifier throws even when
 * the value is NaN or zero. Integers under an empty or D specifier skip the digit form and print
 * straight from the integer. No state is kept between calls, and Apply takes its Decimal by value,
 * so rounding changes only its own copy.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace engine::text {
namespace {

// A number as decimal digits: magnitude = 0.d1d2d3... x 10^point. Digits carry no leading or
// trailing zeros, so zero is the empty digit string. Every specifier works on this one form, which
// is what makes rounding decimal rather than binary.
struct Decimal {
    // Both builders leave this false for zero, but rounding can empty the digits while it is still
    // true, so go through Sign to print it.
    bool negative = false;
    std::string digits;
    // Place of the decimal point relative to the first digit: 123.45 is "12345" with 3, and 0.005
    // is "5" with -2. It is 0 when there are no digits.
    int point = 0;
};

enum class Kind { Plain, Number, Fixed, Padded, Percent, Custom };

struct Specifier {
    Kind kind = Kind::Plain;
    // Decimals to round to for N, F, P and custom patterns, but the minimum digit count for D.
    int precision = 0;
    // Custom patterns only.
    int minInteger = 0;
    // Fraction digits printed even when they are zero; trailing zeros beyond this count, up to
    // precision, are dropped.
    int minFraction = 0;
    bool grouped = false;
};

// Checked only for custom patterns; letter specifiers stay within it because Parse accepts at most
// two digits.
constexpr int kMaxPrecision = 99;

[[noreturn]] void Unknown(std::string_view specifier) {
    throw std::invalid_argument("unknown format specifier \"" + std::string(specifier) + "\"");
}

bool IsPlaceholder(char c) {
    return c == '0' || c == '#';
}

Specifier ParseCustom(std::string_view text) {
    Specifier spec;
    spec.kind = Kind::Custom;
    const std::size_t dot = text.find('.');
    const std::string_view integer = text.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);

    int placeholders = 0;
    int firstZero = -1;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        const char c = integer[i];
        if (c == ',') {
            // A comma only means grouping between two digit places; elsewhere it would mean scaling
            // by thousands, which no text of ours wants, so it is refused rather than guessed.
            if (i == 0 || i + 1 == integer.size() || !IsPlaceholder(integer[i - 1]) ||
                !IsPlaceholder(integer[i + 1]))
                Unknown(text);
            spec.grouped = true;
            continue;
        }
        if (!IsPlaceholder(c)) Unknown(text);
        // Measured in digit places, not characters, so commas do not shift it.
        if (c == '0' && firstZero < 0) firstZero = placeholders;
        ++placeholders;
    }
    // Each place from the first '0' rightwards is required, even a '#': "#,##0" has four places
    // with the first zero at index 3, giving 1, while "0##" gives 3.
    spec.minInteger = firstZero < 0 ? 0 : placeholders - firstZero;

    for (std::size_t i = 0; i < fraction.size(); ++i) {
        if (!IsPlaceholder(fraction[i])) Unknown(text);
        // The last '0' decides, so a '#' before it becomes required too: "0.#0" gives 2.
        if (fraction[i] == '0') spec.minFraction = static_cast<int>(i) + 1;
    }
    spec.precision = static_cast<int>(fraction.size());
    // At least one digit place is needed, so "." is refused while "0." passes with no decimals.
    if (placeholders + spec.precision == 0 || spec.precision > kMaxPrecision) Unknown(text);
    return spec;
}

Specifier Parse(std::string_view text) {
    Specifier spec;
    if (text.empty()) return spec;
    if (IsPlaceholder(text[0]) || text[0] == '.' || text[0] == ',') return ParseCustom(text);

    bool defaultTwo = true;
    switch (text[0]) {
    case 'N':
    case 'n':
        spec.kind = Kind::Number;
        break;
    case 'F':
    case 'f':
        spec.kind = Kind::Fixed;
        break;
    case 'P':
    case 'p':
        spec.kind = Kind::Percent;
        break;
    case 'D':
    case 'd':
        spec.kind = Kind::Padded;
        defaultTwo = false;
        break;
    default:
        Unknown(text);
    }
    const std::string_view digits = text.substr(1);
    if (digits.empty()) {
        spec.precision = defaultTwo ? 2 : 0;
        return spec;
    }
    if (digits.size() > 2) Unknown(text);
    // Checked by hand because from_chars would accept a leading minus and stop quietly at the
    // first non-digit.
    for (const char c : digits)
        if (c < '0' || c > '9') Unknown(text);
    std::from_chars(digits.data(), digits.data() + digits.size(), spec.precision);
    return spec;
}

void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    // Zero must have a single form: with no digits but a point of 2, IntegerPart would print "00".
    if (d.digits.empty()) d.point = 0;
}

Decimal FromMagnitude(std::uint64_t magnitude, bool negative) {
    Decimal d;
    if (magnitude == 0) return d;
    // A 64-bit magnitude has at most 20 digits, so to_chars cannot run out of room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    d.negative = negative;
    d.digits.assign(buffer, result.ptr);
    // Taken before stripping, so the removed zeros still count as places: 1200 becomes "12" with
    // point 4.
    d.point = static_cast<int>(d.digits.size());
    StripTrailingZeros(d);
    return d;
}

// The shortest digits of a finite value, read off the standard library's round-trip scientific form
// ("-1.2345e+02"), so float and double each keep their own shortest digits.
template <class T> Decimal FromFloating(T value) {
    Decimal d;
    // Negative zero compares equal to 0 and loses its sign here. NaN and infinity must be filtered
    // out by the caller, since their text has no exponent to read.
    if (value == 0) return d;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    for (const char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    std::string_view exponentText = text.substr(e + 1);
    // from_chars reads a leading minus but rejects a plus.
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Scientific form has one digit before the point and this form has none, so 1.2345e+02 gives
    // "12345" with point 3.
    d.point = exponent + 1;
    StripTrailingZeros(d);
    return d;
}

// Keeps `decimals` digits after the point; the first dropped digit decides, so halves go up in
// magnitude, i.e. away from zero.
void RoundTo(Decimal& d, int decimals) {
    // Number of leading digits that survive. For 0.06 at one decimal, "6" with point -1 gives 0:
    // nothing is kept, yet the 6 still rounds up to 0.1. For 0.006 it is -1, which is below half a
    // unit, so the value becomes zero.
    const long keep = static_cast<long>(d.point) + decimals;
    if (keep >= static_cast<long>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // The carry runs through trailing nines. If it passes the first digit, or no digit was
        // kept, a new leading 1 moves the point: 9.96 at one decimal goes from "99" to "100" with
        // point 2 and prints as 10.0.
        long i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    StripTrailingZeros(d);
}

// Reading '0' outside the stored digits gives back the zeros that stripping removed, and, for a
// negative index, those between the point and the first digit.
char DigitAt(const Decimal& d, long index) {
    return index >= 0 && index < static_cast<long>(d.digits.size())
               ? d.digits[static_cast<std::size_t>(index)]
               : '0';
}

std::string IntegerPart(const Decimal& d, int minDigits, bool grouped) {
    std::string digits;
    // A point of 0 or less adds nothing, so a value below 1 gets its "0" only from minDigits; the
    // pattern "#.##" prints 0.5 as ".5".
    for (int i = 0; i < d.point; ++i)
        digits += DigitAt(d, i);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    if (!grouped || digits.size() <= 3) return digits;
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Groups are counted from the right and include padding: "0,000" turns 5 into "0,005".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string FractionPart(const Decimal& d, int count) {
    std::string out;
    for (int j = 0; j < count; ++j)
        out += DigitAt(d, static_cast<long>(d.point) + j);
    return out;
}

// Zero after rounding prints without a sign: a timer at -0.01 s reads "0.0", not "-0.0".
std::string Sign(const Decimal& d) {
    return d.negative && !d.digits.empty() ? "-" : "";
}

std::string Shortest(const Decimal& d) {
    if (d.digits.empty()) return "0";
    const int exponent = d.point - 1;
    // With this range 0.00001, whose exponent is -5, still prints plainly, while 1E+15 does not.
    if (exponent >= -5 && exponent <= 14) {
        const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.point);
        std::string out = Sign(d) + IntegerPart(d, 1, false);
        if (decimals > 0) out += "." + FractionPart(d, decimals);
        return out;
    }
    std::string out = Sign(d);
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

std::string Apply(Decimal d, const Specifier& spec) {
    switch (spec.kind) {
    case Kind::Plain:
        return Shortest(d);
    case Kind::Number:
    case Kind::Fixed: {
        // Rounding has to precede Sign and IntegerPart, because it can empty the digits or carry
        // into a new integer digit.
        RoundTo(d, spec.precision);
        std::string out = Sign(d) + IntegerPart(d, 1, spec.kind == Kind::Number);
        if (spec.precision > 0) out += "." + FractionPart(d, spec.precision);
        return out;
    }
    case Kind::Percent: {
        // Moving the point multiplies by 100 without any binary error; zero is left alone so that
        // its point stays 0.
        if (!d.digits.empty()) d.point += 2;
        RoundTo(d, spec.precision);
        std::string out = Sign(d) + IntegerPart(d, 1, true);
        if (spec.precision > 0) out += "." + FractionPart(d, spec.precision);
        return out + "%";
    }
    case Kind::Custom: {
        RoundTo(d, spec.precision);
        std::string fraction = FractionPart(d, spec.precision);
        // Under "0.0#" the value 2 first yields "00", which is cut back to "0" and prints as
        // "2.0".
        while (static_cast<int>(fraction.size()) > spec.minFraction && fraction.back() == '0')
            fraction.pop_back();
        std::string out = Sign(d) + IntegerPart(d, spec.minInteger, spec.grouped);
        if (!fraction.empty()) out += "." + fraction;
        return out;
    }
    // Padding works on the integer itself rather than on a Decimal, so callers deal with this kind
    // before calling Apply.
    case Kind::Padded:
        break;
    }
    throw std::invalid_argument("format specifier \"D\" needs an integer value");
}

// The width counts digits and not the sign: -5 with width 3 gives "-005".
std::string Padded(std::uint64_t magnitude, bool negative, int width) {
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

template <class T> std::string Floating(T value, std::string_view specifier) {
    const Specifier spec = Parse(specifier);
    if (spec.kind == Kind::Padded)
        throw std::invalid_argument("format specifier \"" + std::string(specifier) +
                                    "\" needs an integer value");
    // NaN and infinity ignore the specifier once it has parsed, and must return before
    // FromFloating.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return Apply(FromFloating(value), spec);
}

} // namespace

std::string FormatInteger(std::int64_t value, std::string_view specifier) {
    const Specifier spec = Parse(specifier);
    // Negating in unsigned arithmetic keeps the most negative value representable.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // Kept away from Apply, whose plain form switches to an exponent from 1E+15 on.
    if (spec.kind == Kind::Plain) return std::to_string(value);
    if (spec.kind == Kind::Padded) return Padded(magnitude, value < 0, spec.precision);
    return Apply(FromMagnitude(magnitude, value < 0), spec);
}

std::string FormatUnsigned(std::uint64_t value, std::string_view specifier) {
    const Specifier spec = Parse(specifier);
    if (spec.kind == Kind::Plain) return std::to_string(value);
    if (spec.kind == Kind::Padded) return Padded(value, false, spec.precision);
    return Apply(FromMagnitude(value, false), spec);
}

std::string FormatDouble(double value, std::string_view specifier) {
    return Floating(value, specifier);
}

std::string FormatFloat(float value, std::string_view specifier) {
    return Floating(value, specifier);
}

} // namespace engine::text
