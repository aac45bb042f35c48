#pragma once
// The engine's own id of a C++ type: one per type in the program, compared as a plain value,
// with no name behind it. Finding components by type keys its answers with these ids.

namespace engine {

class TypeId {
public:
    constexpr TypeId() = default;
    bool operator==(const TypeId&) const = default;

private:
    template <class T> friend constexpr TypeId TypeIdOf();
    explicit constexpr TypeId(const void* key) : _key(key) {}
    const void* _key = nullptr;
};

namespace detail {
// One object per type; its address is the type's id (inline, so every translation unit agrees).
template <class T> inline constexpr char TypeKey = 0;
} // namespace detail

// The id of T.
template <class T> constexpr TypeId TypeIdOf() {
    return TypeId(&detail::TypeKey<T>);
}

} // namespace engine
