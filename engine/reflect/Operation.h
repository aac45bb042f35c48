#pragma once
// Calling a member function with arguments given at run time (scene wiring, animation
// events): each parameter is converted from an Argument, or the call is refused.

#include "engine/core/Object.h"
#include "engine/reflect/TypeInfo.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::reflect::detail {

// Names an argument kind for error texts.
const char* ArgKindName(ArgKind kind);
// Names what an argument holds for error texts.
const char* ArgumentName(const Argument& argument);
// The error text for a parameter that does not accept its argument.
std::string ArgumentMismatch(std::size_t index, ArgKind wanted, const Argument& given);

template <class P> struct Param {
    static_assert(sizeof(P) == 0,
                  "operation parameters are bool, int, float, text or engine object pointers/refs");
};
template <> struct Param<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    bool value = false;
    bool Load(const Argument& a) {
        if (auto* b = std::get_if<bool>(&a)) return value = *b, true;
        return false;
    }
    bool Get() const { return value; }
};
template <> struct Param<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    int value = 0;
    bool Load(const Argument& a) {
        if (auto* i = std::get_if<int>(&a)) return value = *i, true;
        return false;
    }
    int Get() const { return value; }
};
template <> struct Param<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    float value = 0.0f;
    bool Load(const Argument& a) {
        if (auto* f = std::get_if<float>(&a)) return value = *f, true;
        if (auto* i = std::get_if<int>(&a)) return value = static_cast<float>(*i), true;
        return false;
    }
    float Get() const { return value; }
};
template <> struct Param<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    const std::string* value = nullptr;
    bool Load(const Argument& a) {
        value = std::get_if<std::string>(&a);
        return value != nullptr;
    }
    const std::string& Get() const { return *value; }
};
template <> struct Param<std::string_view> : Param<std::string> {
    std::string_view Get() const { return *value; }
};
template <class X> struct Param<X*> {
    static_assert(std::is_base_of_v<EngineObject, X>, "object parameters are engine objects");
    static constexpr ArgKind kind = ArgKind::Object;
    X* value = nullptr;
    bool Load(const Argument& a) {
        if (std::holds_alternative<std::monostate>(a)) return value = nullptr, true;
        auto* o = std::get_if<EngineObject*>(&a);
        if (!o) return false;
        value = dynamic_cast<X*>(*o);
        return *o == nullptr || value != nullptr;
    }
    X* Get() const { return value; }
};
template <class X> struct Param<Ref<X>> : Param<X*> {
    Ref<X> Get() const { return Ref<X>(this->value); }
};

template <class P> using ParamOf = Param<std::remove_cvref_t<P>>;

template <class F> struct MemberTraits;
template <class R, class C, class... P> struct MemberTraitsBase {
    using Class = C;
    static_assert(sizeof...(P) <= 3, "operations take at most three arguments");
    static std::vector<ArgKind> Kinds() { return {ParamOf<P>::kind...}; }
};
template <class R, class C, class... P> struct MemberTraits<R (C::*)(P...)> : MemberTraitsBase<R, C, P...> {};
template <class R, class C, class... P>
struct MemberTraits<R (C::*)(P...) const> : MemberTraitsBase<R, C, P...> {};
template <class R, class C, class... P>
struct MemberTraits<R (C::*)(P...) noexcept> : MemberTraitsBase<R, C, P...> {};
template <class R, class C, class... P>
struct MemberTraits<R (C::*)(P...) const noexcept> : MemberTraitsBase<R, C, P...> {};

template <class T, class F, class... P, std::size_t... I>
bool CallWith(T* object, F function, std::span<const Argument> args, std::string& error,
              std::index_sequence<I...>) {
    [[maybe_unused]] auto& unusedWithoutParameters = args;
    std::tuple<ParamOf<P>...> params;
    bool ok = true;
    (
        [&] {
            if (ok && !std::get<I>(params).Load(args[I])) {
                ok = false;
                error = ArgumentMismatch(I, ParamOf<P>::kind, args[I]);
            }
        }(),
        ...);
    if (!ok) return false;
    (object->*function)(std::get<I>(params).Get()...);
    return true;
}

template <class T, class F, class... P>
bool CallChecked(T* object, F function, std::span<const Argument> args, std::string& error) {
    if (args.size() != sizeof...(P)) {
        error =
            "expects " + std::to_string(sizeof...(P)) + " argument(s), got " + std::to_string(args.size());
        return false;
    }
    return CallWith<T, F, P...>(object, function, args, error, std::index_sequence_for<P...>{});
}

template <class T, class R, class C, class... P>
bool CallMember(T* object, R (C::*function)(P...), std::span<const Argument> args, std::string& error) {
    return CallChecked<T, decltype(function), P...>(object, function, args, error);
}
template <class T, class R, class C, class... P>
bool CallMember(T* object, R (C::*function)(P...) const, std::span<const Argument> args, std::string& error) {
    return CallChecked<T, decltype(function), P...>(object, function, args, error);
}
template <class T, class R, class C, class... P>
bool CallMember(T* object, R (C::*function)(P...) noexcept, std::span<const Argument> args,
                std::string& error) {
    return CallChecked<T, decltype(function), P...>(object, function, args, error);
}
template <class T, class R, class C, class... P>
bool CallMember(T* object, R (C::*function)(P...) const noexcept, std::span<const Argument> args,
                std::string& error) {
    return CallChecked<T, decltype(function), P...>(object, function, args, error);
}

} // namespace engine::reflect::detail
