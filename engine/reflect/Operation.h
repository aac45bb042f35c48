#pragma once
// Calling a member function (or a function object taking the owner first) with arguments given
// at run time (scene wiring, animation events): each parameter is converted from an Argument, or
// the call is refused with the reason. Parameters: bool, int, float, text, engine objects and
// enumerations, at most four; the trailing ones may have defaults, which stand in for arguments
// that content leaves out. An operation that returns a Routine has it started on its owner, a
// component.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/reflect/TypeInfo.h"

#include <cstddef>
#include <cstdint>
#include <limits>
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
// Reads an enumeration argument: an int that is one of the registered values (any value of the
// underlying range [min, max] when none are registered), or a registered name. False with the
// reason ("wants ..., got ...") otherwise.
bool LoadEnum(const TypeInfo& type, std::int64_t min, std::int64_t max, const Argument& given,
              std::int64_t& value, std::string& why);

template <class P> struct Param {
    static_assert(sizeof(P) == 0, "operation parameters are bool, int, float, text, enumerations or engine "
                                  "object pointers/refs");
};
template <> struct Param<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    bool value = false;
    bool Load(const Argument& a, std::string&) {
        if (auto* b = std::get_if<bool>(&a)) return value = *b, true;
        return false;
    }
    bool Get() const { return value; }
};
template <> struct Param<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    int value = 0;
    bool Load(const Argument& a, std::string&) {
        if (auto* i = std::get_if<int>(&a)) return value = *i, true;
        return false;
    }
    int Get() const { return value; }
};
template <> struct Param<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    float value = 0.0f;
    bool Load(const Argument& a, std::string&) {
        if (auto* f = std::get_if<float>(&a)) return value = *f, true;
        if (auto* i = std::get_if<int>(&a)) return value = static_cast<float>(*i), true;
        return false;
    }
    float Get() const { return value; }
};
template <> struct Param<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    std::string value;
    bool Load(const Argument& a, std::string&) {
        auto* s = std::get_if<std::string>(&a);
        if (!s) return false;
        value = *s;
        return true;
    }
    const std::string& Get() const { return value; }
};
template <> struct Param<std::string_view> : Param<std::string> {
    std::string_view Get() const { return value; }
};
template <class X> struct Param<X*> {
    static_assert(std::is_base_of_v<EngineObject, X>, "object parameters are engine objects");
    static constexpr ArgKind kind = ArgKind::Object;
    X* value = nullptr;
    bool Load(const Argument& a, std::string&) {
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
template <class E>
requires std::is_enum_v<E>
struct Param<E> {
    static constexpr ArgKind kind = ArgKind::Enum;
    E value{};
    bool Load(const Argument& a, std::string& why) {
        using U = std::underlying_type_t<E>;
        std::int64_t read = 0;
        if (!LoadEnum(TypeOf<E>(), static_cast<std::int64_t>(std::numeric_limits<U>::min()),
                      static_cast<std::int64_t>(std::numeric_limits<U>::max()), a, read, why))
            return false;
        value = static_cast<E>(static_cast<U>(read));
        return true;
    }
    E Get() const { return value; }
};

template <class P> using ParamOf = Param<std::remove_cvref_t<P>>;

template <class... P> struct Types {};

// What an operation is made of: the class it belongs to, its result and parameters, and how to
// call it on an object. Member function pointers, and function objects whose first parameter is
// the owner (for operations the type has no member for).
template <class R, class C, class... P> struct Signature {
    using Class = C;
    using Result = R;
    using Params = Types<P...>;
    static constexpr std::size_t Count = sizeof...(P);
    static_assert(sizeof...(P) <= 4, "operations take at most four arguments");
};
template <class F> struct MemberTraits;
template <class R, class C, class... P> struct MemberTraits<R (C::*)(P...)> : Signature<R, C, P...> {};
template <class R, class C, class... P> struct MemberTraits<R (C::*)(P...) const> : Signature<R, C, P...> {};
template <class R, class C, class... P>
struct MemberTraits<R (C::*)(P...) noexcept> : Signature<R, C, P...> {};
template <class R, class C, class... P>
struct MemberTraits<R (C::*)(P...) const noexcept> : Signature<R, C, P...> {};
template <class F> struct FunctorTraits;
template <class R, class L, class C, class... P>
struct FunctorTraits<R (L::*)(C&, P...) const> : Signature<R, std::remove_cv_t<C>, P...> {};

template <class F, bool Member = std::is_member_function_pointer_v<F>> struct OperationTraits;
template <class F> struct OperationTraits<F, true> : MemberTraits<F> {
    template <class T, class... A> static decltype(auto) Call(const F& f, T* object, A&&... a) {
        return (object->*f)(std::forward<A>(a)...);
    }
};
template <class F> struct OperationTraits<F, false> : FunctorTraits<decltype(&F::operator())> {
    template <class T, class... A> static decltype(auto) Call(const F& f, T* object, A&&... a) {
        return f(*object, std::forward<A>(a)...);
    }
};

template <class... P> std::vector<ArgKind> KindsOf(Types<P...>) {
    return {ParamOf<P>::kind...};
}

// "expects 2 argument(s)" or, with defaults, "expects 1 to 3 argument(s)", then what came.
std::string CountMismatch(std::size_t required, std::size_t count, std::size_t given);

template <class T, class Traits, class F, class... D, class... P, std::size_t... I>
bool CallWith(T* object, const F& function, std::span<const Argument> args, const std::tuple<D...>& defaults,
              std::string& error, Types<P...>, std::index_sequence<I...>) {
    constexpr std::size_t Count = sizeof...(P);
    constexpr std::size_t Required = Count - sizeof...(D);
    if (args.size() < Required || args.size() > Count) {
        error = CountMismatch(Required, Count, args.size());
        return false;
    }
    std::tuple<ParamOf<P>...> params;
    bool ok = true;
    (
        [&] {
            if (!ok) return;
            if (I < args.size()) {
                std::string why;
                if (!std::get<I>(params).Load(args[I], why)) {
                    ok = false;
                    error = why.empty() ? ArgumentMismatch(I, ParamOf<P>::kind, args[I])
                                        : "argument " + std::to_string(I + 1) + " " + why;
                }
            } else if constexpr (I >= Required) {
                std::get<I>(params).value =
                    static_cast<decltype(std::get<I>(params).value)>(std::get<I - Required>(defaults));
            }
        }(),
        ...);
    if (!ok) return false;
    if constexpr (std::is_same_v<typename Traits::Result, Routine>) {
        static_assert(std::is_base_of_v<Component, T>,
                      "an operation that returns a Routine belongs to a component");
        static_cast<Component*>(object)->StartRoutine(
            Traits::Call(function, object, std::get<I>(params).Get()...));
    } else {
        Traits::Call(function, object, std::get<I>(params).Get()...);
    }
    return true;
}

// Calls `function` on `object` with the arguments, the defaults filling the trailing parameters
// that were left out.
template <class T, class F, class... D>
bool CallOperation(T* object, const F& function, std::span<const Argument> args,
                   const std::tuple<D...>& defaults, std::string& error) {
    using Traits = OperationTraits<F>;
    return CallWith<T, Traits>(object, function, args, defaults, error, typename Traits::Params{},
                               std::make_index_sequence<Traits::Count>{});
}

// Checks at registration that the defaults fit the trailing parameters.
template <class... D, class... P> constexpr bool DefaultsFit(Types<P...>) {
    if constexpr (sizeof...(D) > sizeof...(P)) {
        return false;
    } else {
        return []<std::size_t... I>(std::index_sequence<I...>) {
            using Trailing = std::tuple<P...>;
            constexpr std::size_t First = sizeof...(P) - sizeof...(D);
            return (
                std::is_convertible_v<D,
                                      decltype(ParamOf<std::tuple_element_t<First + I, Trailing>>{}.value)> &&
                ...);
        }
        (std::index_sequence_for<D...>{});
    }
}

} // namespace engine::reflect::detail
