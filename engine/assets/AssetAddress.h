#pragma once
// Rules for addresses and built-in resource paths: they name files below one root folder and
// must never reach outside it.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetAddress {
public:
    // Why the address is refused (empty, NUL, backslash, absolute, ".." segment), or nullopt.
    static std::optional<std::string> Refusal(std::string_view address);
    // The text quoted for a log line: control characters as \xNN, backslashes and quotes escaped.
    static std::string Escape(std::string_view text);
    // The file name without its extension ("Audio/Player/Test_Voice.mp3" -> "Test_Voice").
    static std::string NameOf(std::string_view address);
};

} // namespace engine
