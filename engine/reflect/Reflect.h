#pragma once
// The type registry: every type that content or logs name registers once, in the .cpp that
// defines its other code, with
//
//     ENGINE_REFLECT(Shared::Actions::InitGameAction, "Shared.Actions.InitGameAction",
//     engine::toolkit::Action) {
//         type.Field("loadSceneAction", &InitGameAction::loadSceneAction);
//         type.Operation("Execute", &InitGameAction::Execute);
//     }
//
// (no base: ENGINE_REFLECT(Type, "Full.Name") { ... }; more than one base may be listed).
// An enumeration registers its named values the same way:
//
//     ENGINE_REFLECT(Entities::Player::VolumeProfileType, "Entities.Player.VolumeProfileType") {
//         type.Enumerator("Profile1", VolumeProfileType::Profile1);
//     }
// Bases must be registered too. A component's ENGINE_TYPE_NAME must equal its registered
// name; a mismatch is reported by TypeRegistry::Problems().
//
// Linking: a registration is a static object, and the linker drops an object file of a
// static library that nothing references. Keep each registration in the .cpp that holds the
// type's other code; a type only ever created by name from content (nothing else references
// its .cpp) still needs the engine and game archives linked whole into the executables.

#include "engine/reflect/Operation.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/ValueType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::reflect {

// Look-ups over every registered type.
class TypeRegistry {
public:
    // The registered type of that full name, or nullptr.
    static const TypeInfo* Find(std::string_view fullName);
    // The registered type of a C++ type (e.g. an object's dynamic type), or nullptr.
    static const TypeInfo* Find(std::type_index cppType);
    // Every registered type, in registration order.
    static std::vector<const TypeInfo*> All();
    // Registration mistakes: bases never registered, a name registered twice, a component whose
    // declared type name differs from its registered name. Empty when all is well.
    static std::vector<std::string> Problems();

    // Used by the registration macro.
    static void Add(TypeInfo& info, std::string name);
    static void AddProblem(std::string problem);
};

namespace detail {
// Creates `fullName` and adjusts the pointer to `base`; nullptr with an error text otherwise.
void* CreateUpcast(std::string_view fullName, const TypeInfo& base, bool baseDeletesDerived,
                   std::string& error);
// Writes an error to `error`, or to the log when no text was asked for.
void Report(std::string* error, const std::string& text);
} // namespace detail

// A new object of the registered type `fullName` as a B; nullptr when the name is unknown, the
// type is not a B or cannot be created. The reason goes to `error`, or to the log without one.
template <class B> std::unique_ptr<B> CreateAs(std::string_view fullName, std::string* error = nullptr) {
    std::string text;
    void* object = detail::CreateUpcast(fullName, TypeOf<B>(), std::has_virtual_destructor_v<B>, text);
    if (!object) detail::Report(error, text);
    return std::unique_ptr<B>(static_cast<B*>(object));
}

// The registered most-derived type of an engine object and its address as that type;
// {nullptr, nullptr} when its dynamic type is not registered.
struct Instance {
    const TypeInfo* type = nullptr;
    void* object = nullptr;
};
Instance InstanceOf(EngineObject& object);

// Calls a registered operation on an engine object by name; false (and error, a text that names
// the operation and the reason) when the object's type is not registered, has no such operation
// or the arguments do not fit.
bool InvokeOperation(EngineObject& target, std::string_view name, std::span<const Argument> args,
                     std::string& error);

// What a registration body receives as `type`.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    // Adds a field in declaration order; a member of a base class may be listed too.
    template <class M, class C> TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to another type");
        static_assert(!std::is_function_v<M>, "Field takes data members; use Operation for functions");
        _info._fields.emplace_back(_info, std::move(name), ShapeOf<M>(), [member](void* object) -> void* {
            return &(static_cast<T*>(object)->*member);
        });
        return *this;
    }

    // Adds a record held with shared ownership, so code may hand the very record to objects that
    // outlive this one; content reads and writes the record itself, made on first access when
    // the holder has none.
    template <class R, class C> TypeBuilder& Field(std::string name, std::shared_ptr<R> C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to another type");
        static_assert(std::is_class_v<R>, "shared fields hold records");
        _info._fields.emplace_back(_info, std::move(name), ShapeOf<R>(), [member](void* object) -> void* {
            std::shared_ptr<R>& held = static_cast<T*>(object)->*member;
            if (!held) held = std::make_shared<R>();
            return held.get();
        });
        return *this;
    }

    // Adds an operation callable by name: a member function, or a function object whose first
    // parameter is the owner (T& or a base), with up to four bool/int/float/text/enumeration/object
    // parameters. Values after the function are the defaults of the last parameters, in order:
    //     type.Operation("Stop", &ParticleSystem::Stop, true, ParticleStopBehavior::StopEmitting);
    // lets content call "Stop" with none, one or both arguments. An operation that returns a
    // Routine starts it on the component it was called on. Operations of one name are tried in
    // registration order; the first that accepts the arguments runs.
    template <class F, class... D> TypeBuilder& Operation(std::string name, F function, D... defaults) {
        using Traits = detail::OperationTraits<F>;
        static_assert(std::is_base_of_v<typename Traits::Class, T>, "the operation belongs to another type");
        static_assert(detail::DefaultsFit<D...>(typename Traits::Params{}),
                      "the defaults do not fit the operation's last parameters");
        _info._operations.emplace_back(
            _info, std::move(name), detail::KindsOf(typename Traits::Params{}), Traits::Count - sizeof...(D),
            [function, stored = std::make_tuple(std::move(defaults)...)](
                void* object, std::span<const Argument> args, std::string& error) {
                return detail::CallOperation(static_cast<T*>(object), function, args, stored, error);
            });
        return *this;
    }

    // Names a value of a registered enumeration; operations then accept the name as well as the
    // number, and refuse numbers that name no value.
    TypeBuilder& Enumerator(std::string name, T value) requires std::is_enum_v<T> {
        _info._enumerators.push_back({std::move(name), static_cast<std::int64_t>(value)});
        return *this;
    }

    // Hooks a record runs around its fields being written (Before) and read (After), e.g. a
    // dictionary that stores itself as two lists. After may throw: the read then fails there.
    template <auto Before, auto After> TypeBuilder& SerializationHooks() {
        _info._beforeWrite = [](void* object) { (static_cast<T*>(object)->*Before)(); };
        _info._afterRead = [](void* object) { (static_cast<T*>(object)->*After)(); };
        return *this;
    }

private:
    TypeInfo& _info;
};

namespace detail {
// The name a component declares with ENGINE_TYPE_NAME, or nullptr for other types.
template <class T> const std::string* DeclaredTypeName() {
    if constexpr (requires { T::StaticTypeName(); })
        return &T::StaticTypeName();
    else
        return nullptr;
}
} // namespace detail

// The static object behind ENGINE_REFLECT: fills the type's TypeInfo at start-up.
template <class T, class... Bases> class Registrar {
public:
    Registrar(const char* fullName, void (*body)(TypeBuilder<T>&)) {
        static_assert((std::is_base_of_v<Bases, T> && ...), "a listed base is not a base of the type");
        TypeInfo& info = TypeOf<T>();
        if constexpr (std::is_class_v<T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info._create = []() -> void* { return new T(); };
            info._destroy = [](void* object) { delete static_cast<T*>(object); };
        }
        (info._bases.push_back(
             BaseLink{&TypeOf<Bases>(),
                      [](void* object) -> void* { return static_cast<Bases*>(static_cast<T*>(object)); }}),
         ...);
        if (const std::string* declared = detail::DeclaredTypeName<T>(); declared && *declared != fullName)
            TypeRegistry::AddProblem("'" + std::string(fullName) +
                                     "' is registered under another name than its declared '" + *declared +
                                     "'");
        TypeRegistry::Add(info, fullName);
        TypeBuilder<T> builder(info);
        body(builder);
    }
};

} // namespace engine::reflect

#define ENGINE_REFLECT_JOIN2(a, b) a##b
#define ENGINE_REFLECT_JOIN(a, b) ENGINE_REFLECT_JOIN2(a, b)

// Registers Type under FullName with its bases; the braces that follow are the body, where
// `type` adds fields and operations.
#define ENGINE_REFLECT(Type, FullName, ...)                                                                  \
    static void ENGINE_REFLECT_JOIN(EngineReflectBody_,                                                      \
                                    __LINE__)(::engine::reflect::TypeBuilder<Type> & type);                  \
    static const ::engine::reflect::Registrar<Type __VA_OPT__(, ) __VA_ARGS__> ENGINE_REFLECT_JOIN(          \
        engineReflectRegistrar_, __LINE__){FullName, &ENGINE_REFLECT_JOIN(EngineReflectBody_, __LINE__)};    \
    static void ENGINE_REFLECT_JOIN(EngineReflectBody_,                                                      \
                                    __LINE__)([[maybe_unused]] ::engine::reflect::TypeBuilder<Type> & type)
