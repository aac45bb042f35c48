#pragma once
// Composite formatting for the game's texts: "{0} of {1}" with positional placeholders, each
// optionally followed by a number specifier ("{0:N0}", "{0:F1}", "{0:0.##}"). Culture is invariant:
// a dot before decimals and commas between thousands, whatever the player's locale.
//
// Placeholders may come in any order and repeat; "{{" and "}}" are literal braces. A malformed
// placeholder, an index past the arguments or an unknown specifier throws std::invalid_argument;
// callers catch it at their own boundary. Number rules are described in NumberFormat.h.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine::text {

// One argument of a composite format, built implicitly from the value a text shows. Texts are
// viewed, not copied, so a FormatArg must not outlive the call it was built for.
class FormatArg {
public:
    // The stored forms: integers keep their signedness, float keeps its own shortest digits.
    using Value = std::variant<std::int64_t, std::uint64_t, float, double, bool, std::string_view>;

    FormatArg(int value) : _value(static_cast<std::int64_t>(value)) {}
    FormatArg(long value) : _value(static_cast<std::int64_t>(value)) {}
    FormatArg(long long value) : _value(static_cast<std::int64_t>(value)) {}
    FormatArg(unsigned value) : _value(static_cast<std::uint64_t>(value)) {}
    FormatArg(unsigned long value) : _value(static_cast<std::uint64_t>(value)) {}
    FormatArg(unsigned long long value) : _value(static_cast<std::uint64_t>(value)) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(bool value) : _value(value) {}
    FormatArg(const char* value) : _value(value ? std::string_view(value) : std::string_view()) {}
    FormatArg(std::string_view value) : _value(value) {}
    FormatArg(const std::string& value) : _value(std::string_view(value)) {}

    // The value as stored.
    const Value& Get() const { return _value; }

private:
    Value _value;
};

// Formats `pattern` with an argument list built elsewhere (e.g. a UI text with runtime values).
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

// Formats into `out`, replacing what it held; its capacity is kept, so a caller that formats the
// same kind of line again and again can do so without allocating.
void FormatListInto(std::string& out, std::string_view pattern, std::span<const FormatArg> args);

// Formats `pattern` with the given values: Format("{0} of {1}", 3, name).
template <class... Args> std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

// Formats `pattern` with the given values into `out` (see FormatListInto).
template <class... Args> void FormatInto(std::string& out, std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    FormatListInto(out, pattern, list);
}

} // namespace engine::text
