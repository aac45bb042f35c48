/*
 * Expands positional placeholders in one pass from left to right: literal text is copied up to the
 * next brace, then the brace is either a doubled literal or opens a placeholder. Each placeholder
 * is split into index and specifier, and the argument's stored type picks the number formatter or
 * the plain text path. Every failure leaves as std::invalid_argument naming the pattern.
 */
#include "engine/text/Format.h"

#include "engine/text/NumberFormat.h"

#include <stdexcept>

namespace engine::text {
namespace {

// Six digits is far beyond any argument list; the cap keeps a typo from overflowing the index.
constexpr std::size_t kMaxIndexDigits = 6;

std::string Quoted(std::string_view pattern) {
    return "\"" + std::string(pattern) + "\"";
}

// The offset counts bytes from zero and points at the brace where the trouble starts, not at the
// offending character inside it.
[[noreturn]] void Malformed(std::string_view pattern, std::size_t at) {
    throw std::invalid_argument("malformed placeholder at offset " + std::to_string(at) + " in " +
                                Quoted(pattern));
}

// Texts and bools take no specifier: one there means the arguments are out of order, which is
// better caught than printed.
void RequireNoSpecifier(std::string_view specifier, const char* what) {
    if (!specifier.empty())
        throw std::invalid_argument("format specifier \"" + std::string(specifier) + "\" given for a " +
                                    what);
}

void AppendArg(std::string& out, const FormatArg& arg, std::string_view specifier) {
    // One overload per alternative of FormatArg::Value, matched exactly; a new alternative needs
    // its own overload here, or it may convert silently to another or fail to compile.
    struct Visitor {
        std::string& out;
        std::string_view specifier;
        void operator()(std::int64_t v) const { out += FormatInteger(v, specifier); }
        void operator()(std::uint64_t v) const { out += FormatUnsigned(v, specifier); }
        void operator()(float v) const { out += FormatFloat(v, specifier); }
        void operator()(double v) const { out += FormatDouble(v, specifier); }
        void operator()(bool v) const {
            RequireNoSpecifier(specifier, "bool");
            out += v ? "True" : "False";
        }
        void operator()(std::string_view v) const {
            RequireNoSpecifier(specifier, "text");
            out += v;
        }
    };
    std::visit(Visitor{out, specifier}, arg.Get());
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    FormatListInto(out, pattern, args);
    return out;
}

void FormatListInto(std::string& out, std::string_view pattern, std::span<const FormatArg> args) {
    // The output is cleared before the pattern and arguments are read, so neither may view the
    // string passed as out.
    out.clear();
    // Eight characters per argument is only a starting guess; longer values make the string grow
    // as usual.
    out.reserve(pattern.size() + 8 * args.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t brace = pattern.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        out += pattern.substr(i, brace - i);
        // Doubled braces are tested before placeholders, so "{{0}}" gives the text "{0}": "{{"
        // yields "{", the 0 is copied, and "}}" yields "}".
        const bool doubled = brace + 1 < pattern.size() && pattern[brace + 1] == pattern[brace];
        if (doubled) {
            out += pattern[brace];
            i = brace + 2;
            continue;
        }
        // A closing brace that is neither doubled nor consumed by a placeholder is an error, not
        // literal text.
        if (pattern[brace] == '}') Malformed(pattern, brace);

        const std::size_t close = pattern.find('}', brace + 1);
        if (close == std::string_view::npos) Malformed(pattern, brace);
        const std::string_view item = pattern.substr(brace + 1, close - brace - 1);
        // An opening brace inside the item means an earlier one was never closed, as in "{0 and
        // {1}".
        if (item.find('{') != std::string_view::npos) Malformed(pattern, brace);
        const std::size_t colon = item.find(':');
        // Without a colon the count is npos and the whole item is the index. "{0:N0}" splits into
        // index "0" and specifier "N0"; "{0:}" behaves like "{0}".
        const std::string_view indexText = item.substr(0, colon);
        const std::string_view specifier =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        if (indexText.empty() || indexText.size() > kMaxIndexDigits) Malformed(pattern, brace);
        std::size_t index = 0;
        for (const char c : indexText) {
            if (c < '0' || c > '9') Malformed(pattern, brace);
            index = index * 10 + static_cast<std::size_t>(c - '0');
        }
        if (index >= args.size())
            throw std::invalid_argument("placeholder {" + std::to_string(index) + "} has no argument (" +
                                        std::to_string(args.size()) + " given) in " + Quoted(pattern));
        // The formatting error knows only the specifier, so the pattern is added here. After a
        // throw, out keeps the text written so far.
        try {
            AppendArg(out, args[index], specifier);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(std::string(error.what()) + " in " + Quoted(pattern));
        }
        i = close + 1;
    }
}

} // namespace engine::text
