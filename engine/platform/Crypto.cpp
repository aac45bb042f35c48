#include "engine/platform/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace engine::platform {

namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// EVP counts in int; a padded buffer must still fit.
constexpr std::size_t MaxInput = static_cast<std::size_t>(INT_MAX) - Crypto::BlockSize;

bool SizesFit(ByteView key, ByteView iv) {
    return key.size() == Crypto::KeySize && iv.size() == Crypto::IvSize;
}

} // namespace

Bytes Crypto::Encrypt(ByteView key, ByteView iv, ByteView plaintext) {
    if (!SizesFit(key, iv)) throw std::invalid_argument("AES-256-CBC needs a 32-byte key and a 16-byte IV");
    if (plaintext.size() > MaxInput) throw std::invalid_argument("Plain text too large to encrypt");

    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1)
        throw std::runtime_error("Cannot set up the AES cipher");

    // PKCS7 always adds between 1 and 16 bytes.
    Bytes out(plaintext.size() + BlockSize);
    int written = 0;
    if (!plaintext.empty() && EVP_EncryptUpdate(context.get(), out.data(), &written, plaintext.data(),
                                                static_cast<int>(plaintext.size())) != 1)
        throw std::runtime_error("AES encryption failed");
    int last = 0;
    if (EVP_EncryptFinal_ex(context.get(), out.data() + written, &last) != 1)
        throw std::runtime_error("AES encryption failed");
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

Bytes Crypto::Encrypt(ByteView key, ByteView iv, std::string_view plaintext) {
    return Encrypt(key, iv, AsBytes(plaintext));
}

std::optional<Bytes> Crypto::Decrypt(ByteView key, ByteView iv, ByteView ciphertext) {
    if (!SizesFit(key, iv)) return std::nullopt;
    if (ciphertext.empty() || ciphertext.size() % BlockSize != 0 || ciphertext.size() > MaxInput)
        return std::nullopt;

    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1)
        return std::nullopt;

    Bytes out(ciphertext.size() + BlockSize);
    int written = 0;
    int last = 0;
    const bool ok = EVP_DecryptUpdate(context.get(), out.data(), &written, ciphertext.data(),
                                      static_cast<int>(ciphertext.size())) == 1 &&
                    EVP_DecryptFinal_ex(context.get(), out.data() + written, &last) == 1;
    if (!ok) {
        // A damaged last block under the right key leaves real plain text here: wipe it.
        OPENSSL_cleanse(out.data(), out.size());
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::array<std::uint8_t, Crypto::DigestSize> Crypto::Sha256(ByteView data) {
    std::array<std::uint8_t, DigestSize> digest{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != DigestSize)
        throw std::runtime_error("SHA-256 digest failed");
    return digest;
}

std::array<std::uint8_t, Crypto::DigestSize> Crypto::Sha256(std::string_view text) {
    return Sha256(AsBytes(text));
}

Bytes Crypto::RandomBytes(std::size_t count) {
    if (count > static_cast<std::size_t>(INT_MAX))
        throw std::invalid_argument("Too many random bytes requested");
    Bytes out(count);
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("The cryptographic random generator failed");
    return out;
}

} // namespace engine::platform
