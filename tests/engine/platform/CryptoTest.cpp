#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine::platform {
namespace {

Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

Bytes Filled(std::size_t size, std::uint8_t first) {
    Bytes out(size);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<std::uint8_t>(first + i);
    return out;
}

const Bytes Key = Filled(32, 0x10);
const Bytes Iv = Filled(16, 0xA0);

TEST(PlatformCrypto, Sha256MatchesKnownDigest) {
    const auto digest = Crypto::Sha256("abc");
    EXPECT_EQ(Bytes(digest.begin(), digest.end()),
              FromHex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

TEST(PlatformCrypto, EncryptMatchesTheStandardCbcVector) {
    // First block of the published AES-256-CBC example; PKCS7 then adds one whole block of padding.
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes cipher = Crypto::Encrypt(key, iv, FromHex("6bc1bee22e409f96e93d7e117393172a"));
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
}

TEST(PlatformCrypto, RoundTripsAroundTheBlockSize) {
    for (const std::size_t size : {0u, 15u, 16u, 17u}) {
        SCOPED_TRACE(size);
        const Bytes plain = Filled(size, 0x41);
        const Bytes cipher = Crypto::Encrypt(Key, Iv, plain);
        EXPECT_EQ(cipher.size(), (size / 16 + 1) * 16);
        EXPECT_EQ(Crypto::Decrypt(Key, Iv, cipher), plain);
    }
}

TEST(PlatformCrypto, DecryptReportsFailureInsteadOfThrowing) {
    const Bytes cipher = Crypto::Encrypt(Key, Iv, std::string_view("{\"coins\": 120}"));
    const Bytes otherKey = Filled(32, 0x11); // checked: its output has no valid padding
    struct Case {
        const char* name;
        Bytes key;
        Bytes iv;
        Bytes cipher;
    };
    const Case cases[] = {
        {"wrong key", otherKey, Iv, cipher},
        {"empty", Key, Iv, {}},
        {"not whole blocks", Key, Iv, Bytes(cipher.begin(), cipher.end() - 1)},
        {"last block damaged", Key, Iv,
         [&] {
             Bytes b = cipher;
             b.back() ^= 0x5A;
             return b;
         }()},
        {"short key", Filled(31, 0x10), Iv, cipher},
        {"short iv", Key, Filled(15, 0xA0), cipher},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Bytes> result;
        EXPECT_NO_THROW(result = Crypto::Decrypt(c.key, c.iv, c.cipher));
        EXPECT_FALSE(result.has_value());
    }
}

TEST(PlatformCrypto, EncryptRefusesKeysOfTheWrongSize) {
    EXPECT_THROW(Crypto::Encrypt(Filled(16, 0), Iv, std::string_view("x")), std::invalid_argument);
}

TEST(PlatformCrypto, RandomBytesHaveTheSizeAskedAndDiffer) {
    const Bytes a = Crypto::RandomBytes(16);
    EXPECT_EQ(a.size(), 16u);
    EXPECT_NE(a, Crypto::RandomBytes(16));
    EXPECT_TRUE(Crypto::RandomBytes(0).empty());
}

} // namespace
} // namespace engine::platform
