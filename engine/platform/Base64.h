#pragma once
// Strict Base64 (standard alphabet, "=" padding) for the text form of save files.

#include "engine/platform/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

// Encoding and strict decoding: a text is accepted only in the exact form Encode writes.
class Base64 {
public:
    // The padded Base64 text of the bytes.
    static std::string Encode(ByteView data);
    // The padded Base64 text of the bytes of a text.
    static std::string Encode(std::string_view text);
    // The bytes; nullopt for a length not a multiple of 4, a character outside the alphabet
    // (whitespace included), "=" anywhere but the last one or two places, or non-zero unused bits.
    static std::optional<Bytes> Decode(std::string_view text);
};

} // namespace engine::platform
