#pragma once
// The cipher layer of the save files: AES-256-CBC with a fresh random IV per write, keyed by
// the SHA-256 of the salt setting, carried as one line of Base64 (IV first).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Managers {

class EncryptionUtility {
public:
    // Sets the salt (a setting from the app config; never logged).
    static void SetSalt(std::string salt);
    // True once a salt was set.
    static bool HasSalt();
    // The Base64 of IV + ciphertext of the text; an empty text is returned unchanged.
    static std::string Encrypt(std::string_view text);
    // The plain text; any text that is not ours (not Base64, too short, wrong key) comes back unchanged.
    static std::string Decrypt(std::string_view text);
    // Not empty and a length that is a multiple of 4 (nothing else is tested).
    static bool IsBase64String(std::string_view text);
    // The SHA-256 of the salt's UTF-8 bytes.
    static std::array<std::uint8_t, 32> GenerateKeyFromSalt();
};

} // namespace Managers
