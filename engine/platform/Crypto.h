#pragma once
// Cipher, digest and random bytes for the save files, through OpenSSL's EVP interface.

#include "engine/platform/Bytes.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine::platform {

// AES-256-CBC with PKCS7 padding, SHA-256 and cryptographic random bytes.
class Crypto {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t IvSize = 16;
    static constexpr std::size_t BlockSize = 16;
    static constexpr std::size_t DigestSize = 32;

    // Enciphers the plain text; throws std::invalid_argument for a key or vector of the wrong size.
    static Bytes Encrypt(ByteView key, ByteView iv, ByteView plaintext);
    // Enciphers the bytes of a text.
    static Bytes Encrypt(ByteView key, ByteView iv, std::string_view plaintext);
    // Deciphers; nullopt for a wrong key, bad padding or bad sizes. Never throws.
    static std::optional<Bytes> Decrypt(ByteView key, ByteView iv, ByteView ciphertext);
    // SHA-256 digest of the bytes.
    static std::array<std::uint8_t, DigestSize> Sha256(ByteView data);
    // SHA-256 digest of the bytes of a text.
    static std::array<std::uint8_t, DigestSize> Sha256(std::string_view text);
    // Count bytes from the system's cryptographic generator; throws std::runtime_error on failure.
    static Bytes RandomBytes(std::size_t count);
};

} // namespace engine::platform
