#pragma once
// 128-bit identifiers for input bindings and other content that needs a stable id.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

// A GUID: sixteen bytes, written as lower-case 8-4-4-4-12 hex.
class Guid {
public:
    // The empty GUID (all zero).
    Guid() = default;
    // A GUID from its sixteen bytes, in text order.
    explicit Guid(const std::array<std::uint8_t, 16>& bytes) : _bytes(bytes) {}

    // A random version-4 GUID from the cryptographic generator.
    static Guid NewRandom();
    // The all-zero GUID.
    static Guid Empty() { return Guid(); }
    // Reads "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (hex in either case); nullopt for anything else.
    static std::optional<Guid> Parse(std::string_view text);

    // Lower-case 8-4-4-4-12 text.
    std::string ToString() const;
    // True for the all-zero GUID.
    bool IsEmpty() const { return *this == Guid(); }
    // The version field (4 for NewRandom).
    int Version() const { return _bytes[6] >> 4; }
    // The sixteen bytes in text order.
    const std::array<std::uint8_t, 16>& Data() const { return _bytes; }

    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

} // namespace engine::platform
