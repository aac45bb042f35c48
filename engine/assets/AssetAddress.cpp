/*
 * Judges and formats addresses purely as text, without touching the file system, so the answer
 * depends on the string alone. A refusal is worded as the tail of a sentence, which the asset
 * store appends to its own error line after quoting the address through Escape.
 */
#include "engine/assets/AssetAddress.h"

#include <cstdio>

namespace engine {

std::optional<std::string> AssetAddress::Refusal(std::string_view address) {
    if (address.empty()) return "it is empty";
    if (address.find('\0') != std::string_view::npos) return "it contains a NUL character";
    if (address.find('\\') != std::string_view::npos) return "it contains a backslash";
    if (address.front() == '/') return "it is an absolute path";
    std::size_t start = 0;
    while (start <= address.size()) {
        std::size_t end = address.find('/', start);
        if (end == std::string_view::npos) end = address.size();
        // Whole segments are compared, so "a/../b" is refused while "a..b/c" passes.
        if (address.substr(start, end - start) == "..") return "it leaves the asset root";
        start = end + 1;
    }
    return std::nullopt;
}

std::string AssetAddress::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            // Holds four characters and the terminator: a newline becomes \x0a. The unsigned cast
            // keeps UTF-8 bytes from 0x80 up out of this branch, so they pass through unchanged.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

std::string AssetAddress::NameOf(std::string_view address) {
    const std::size_t slash = address.rfind('/');
    std::string_view file = slash == std::string_view::npos ? address : address.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    // A leading dot starts a hidden file's name, not an extension.
    if (dot != std::string_view::npos && dot != 0) file = file.substr(0, dot);
    return std::string(file);
}

} // namespace engine
