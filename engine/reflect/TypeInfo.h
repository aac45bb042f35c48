#pragma once
// What the registry knows of one C++ type: its full name, factory, bases (with the pointer
// adjustment to each), fields in declaration order, operations callable by name, the named
// values of an enumeration, and the hooks a record runs around being read and written.
// One TypeInfo exists per C++ type from first use on (TypeOf<T>), so registrations in any
// order can point at each other; registering fills it in.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

namespace engine {
class EngineObject;
}

namespace engine::reflect {

class TypeInfo;
class TypeRegistry;
class ValueType;

namespace detail {
struct GeneratedRecord;
}

// One argument of an invoked operation; monostate stands for "no object" (null).
using Argument = std::variant<std::monostate, bool, int, float, std::string, EngineObject*>;

// The kinds of parameter an operation can take. An enumeration reads from an int (checked
// against its registered values, else its underlying range) or from an enumerator's name.
enum class ArgKind { Bool, Int, Float, String, Object, Enum };

// A field: its name, its value type and where it lives inside an object of its owner type.
class FieldInfo {
public:
    using Accessor = std::function<void*(void* ownerObject)>;
    FieldInfo(const TypeInfo& owner, std::string name, const ValueType& type, Accessor access)
        : _owner(&owner), _name(std::move(name)), _type(&type), _access(std::move(access)) {}
    // The field's name as content spells it.
    const std::string& Name() const { return _name; }
    // The field's value type.
    const ValueType& Type() const { return *_type; }
    // The type that registered the field.
    const TypeInfo& Owner() const { return *_owner; }
    // The field inside an object of the owner type.
    void* Address(void* ownerObject) const { return _access(ownerObject); }

private:
    const TypeInfo* _owner;
    std::string _name;
    const ValueType* _type;
    Accessor _access;
};

// An operation that content may call by name with up to four arguments, the trailing ones of
// which may have defaults.
class OperationInfo {
public:
    using Invoker = std::function<bool(void* object, std::span<const Argument> args, std::string& error)>;
    OperationInfo(const TypeInfo& owner, std::string name, std::vector<ArgKind> params, std::size_t required,
                  Invoker invoke)
        : _owner(&owner), _name(std::move(name)), _params(std::move(params)), _required(required),
          _invoke(std::move(invoke)) {}
    // The operation's name.
    const std::string& Name() const { return _name; }
    // The parameter kinds in order.
    const std::vector<ArgKind>& Parameters() const { return _params; }
    // How many leading parameters have no default (content must give at least these).
    std::size_t Required() const { return _required; }
    // The type that registered the operation.
    const TypeInfo& Owner() const { return *_owner; }
    // Calls it on an object of the owner type; false (and error) when the arguments do not fit.
    bool Invoke(void* ownerObject, std::span<const Argument> args, std::string& error) const {
        return _invoke(ownerObject, args, error);
    }

private:
    const TypeInfo* _owner;
    std::string _name;
    std::vector<ArgKind> _params;
    std::size_t _required;
    Invoker _invoke;
};

// A named value of a registered enumeration.
struct Enumerator {
    std::string name;
    std::int64_t value;
};

// A registered base: its TypeInfo and the adjustment from a derived pointer to a base pointer.
struct BaseLink {
    const TypeInfo* base;
    void* (*upcast)(void*);
};

class TypeInfo {
public:
    explicit TypeInfo(std::type_index cppType) : _cppType(cppType) {}
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    // The full name, "Namespace.Type"; empty while unregistered.
    const std::string& Name() const { return _name; }
    // True once the type's registration ran.
    bool Registered() const { return _registered; }
    // The C++ type this describes.
    std::type_index CppType() const { return _cppType; }
    // The direct bases in declaration order.
    const std::vector<BaseLink>& Bases() const { return _bases; }
    // True when this is `other` or derives from it through registered bases.
    bool IsA(const TypeInfo& other) const;
    // Adjusts a pointer to an object of this type into a pointer to its base `target`;
    // nullptr when target is not this type or one of its bases.
    void* Upcast(void* object, const TypeInfo& target) const;

    // True when the registry can create objects of this type (default constructible, not abstract).
    bool CanCreate() const { return _create != nullptr; }
    // A new default object of this type (owned by the caller; free it with Destroy); nullptr if it cannot be
    // created.
    void* Create() const { return _create ? _create() : nullptr; }
    // Frees an object made by Create.
    void Destroy(void* object) const {
        if (object) _destroy(object);
    }

    // The fields this type registered, in declaration order (bases not included).
    const std::vector<FieldInfo>& Fields() const { return _fields; }
    // Visits every field of an object of this type: the bases' fields first, then its own, each
    // in declaration order, with the field's address inside `object`.
    void ForEachField(void* object, const std::function<void(const FieldInfo&, void* address)>& visit) const;
    // Visits every field of a read-only object: how writers see an object, so the write hooks
    // (BeforeWrite) run first.
    void ForEachField(const void* object,
                      const std::function<void(const FieldInfo&, const void* address)>& visit) const;
    // The field of that name, own fields first, then the bases'; nullptr when there is none.
    const FieldInfo* FindField(std::string_view name) const;
    // The address of a field found by FindField inside an object of this type.
    void* FieldAddress(void* object, const FieldInfo& field) const;

    // The operations this type registered (bases not included).
    const std::vector<OperationInfo>& Operations() const { return _operations; }
    // Calls the named operation (own first, then the bases') on an object of this type; false
    // (and error) when there is no such operation or the arguments do not fit.
    bool Invoke(void* object, std::string_view name, std::span<const Argument> args,
                std::string& error) const;
    // True when this type or a base has an operation of that name.
    bool HasOperation(std::string_view name) const;

    // An enumeration's registered values in registration order (empty for other types).
    const std::vector<Enumerator>& Enumerators() const { return _enumerators; }
    // The enumerator of that name, or nullptr.
    const Enumerator* FindEnumerator(std::string_view name) const;
    // The enumerator of that value, or nullptr.
    const Enumerator* FindEnumerator(std::int64_t value) const;

    // Copies a whole object of this type onto another; set for generated records (dictionaries),
    // whose working form is not a field, nullptr for registered types (copied field by field).
    using AssignFunction = void (*)(void* target, const void* source);
    AssignFunction Assign() const { return _assign; }

    // Runs the type's own and its bases' hooks before its fields are written (a record that keeps
    // its saved form apart from its working form refreshes the saved form here).
    void BeforeWrite(const void* object) const;
    // Runs the hooks after its fields were read (the working form is rebuilt from the saved
    // form); a hook's failure is thrown as std::exception.
    void AfterRead(void* object) const;
    // True when this type or a base has a read or write hook.
    bool HasHooks() const;

private:
    template <class T, class... Bases> friend class Registrar;
    template <class T> friend class TypeBuilder;
    friend class TypeRegistry;
    friend struct detail::GeneratedRecord;

    std::type_index _cppType;
    std::string _name;
    bool _registered = false;
    std::vector<BaseLink> _bases;
    void* (*_create)() = nullptr;
    void (*_destroy)(void*) = nullptr;
    AssignFunction _assign = nullptr;
    void (*_beforeWrite)(void*) = nullptr;
    void (*_afterRead)(void*) = nullptr;
    std::vector<Enumerator> _enumerators;
    std::vector<FieldInfo> _fields;
    std::vector<OperationInfo> _operations;
};

// The one TypeInfo of a C++ type (registered or not); stable for the whole process.
template <class T> TypeInfo& TypeOf() {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "TypeOf wants a plain type");
    static TypeInfo info{std::type_index(typeid(T))};
    return info;
}

} // namespace engine::reflect
