#pragma once
// The byte buffer that the crypto and encoding services trade in.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine::platform {

// An owned run of bytes.
using Bytes = std::vector<std::uint8_t>;

// A read-only view of bytes; a Bytes or a std::array converts to it.
using ByteView = std::span<const std::uint8_t>;

// The bytes of a text, unchanged (UTF-8 stays UTF-8).
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace engine::platform
