/*
 * Turns save text into the Base64 of IV plus ciphertext and back, with a key hashed from one
 * process-wide salt. The salt has to be set before Encrypt, which throws without it for any
 * non-empty text; Decrypt instead returns its input unchanged when the salt is missing or decoding
 * or deciphering fails.
 */
#include "game/foundation/persistence/EncryptionUtility.h"

#include "engine/platform/Base64.h"
#include "engine/platform/Crypto.h"

#include <stdexcept>

namespace Managers {

namespace {
std::string& Salt() {
    static std::string salt;
    return salt;
}
} // namespace

void EncryptionUtility::SetSalt(std::string salt) { Salt() = std::move(salt); }

bool EncryptionUtility::HasSalt() { return !Salt().empty(); }

std::array<std::uint8_t, 32> EncryptionUtility::GenerateKeyFromSalt() {
    return engine::platform::Crypto::Sha256(std::string_view(Salt()));
}

bool EncryptionUtility::IsBase64String(std::string_view text) { return !text.empty() && text.size() % 4 == 0; }

std::string EncryptionUtility::Encrypt(std::string_view text) {
    using engine::platform::Crypto;
    if (text.empty()) return std::string();
    if (!HasSalt()) throw std::runtime_error("The save encryption salt is not set.");
    const auto key = GenerateKeyFromSalt();
    engine::platform::Bytes packed = Crypto::RandomBytes(Crypto::IvSize);
    const engine::platform::Bytes cipher = Crypto::Encrypt(key, packed, text);
    // The buffer served as the IV while it held only random bytes; appending now leaves the IV in
    // front, where Decrypt splits it off.
    packed.insert(packed.end(), cipher.begin(), cipher.end());
    return engine::platform::Base64::Encode(packed);
}

std::string EncryptionUtility::Decrypt(std::string_view text) {
    using engine::platform::Crypto;
    if (!IsBase64String(text) || !HasSalt()) return std::string(text);
    const auto bytes = engine::platform::Base64::Decode(text);
    // The split below needs a full IV, so shorter input has to leave here.
    if (!bytes || bytes->size() < Crypto::IvSize) return std::string(text);
    const auto key = GenerateKeyFromSalt();
    const engine::platform::ByteView all(*bytes);
    const auto plain = Crypto::Decrypt(key, all.first(Crypto::IvSize), all.subspan(Crypto::IvSize));
    if (!plain) return std::string(text);
    return std::string(plain->begin(), plain->end());
}

} // namespace Managers
