#pragma once
// The shape of a value that a field, a list element or a saved value can hold, with the
// type-erased operations the readers and writers need. ShapeOf<T>() gives the one ValueType of
// each supported C++ type; an unsupported field type fails to compile at its registration.
// Besides the kinds below: std::uint8_t is a byte-ranged Enum, Vector3Int a registered record
// {"x", "y", "z"} ("Engine.Vector3Int"), and a dictionary that stores itself as two lists (public
// `keys` and `values` vectors, BeforeSerialize and AfterDeserialize hooks) a record
// {"keys": [...], "values": [...]} whose hooks run around every write and read.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/AssetRef.h"
#include "engine/reflect/TypeInfo.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine::reflect {

enum class ValueKind {
    Bool,
    Int32,
    Int64,
    UInt32,
    Float,
    Double,
    String,
    Enum, // an enumeration or a byte (std::uint8_t): stored and written as its integer value
    Vector2,
    Vector3,
    Vector4,
    Quaternion, // x, y, z, w in content and files; content may also give three Euler degrees
    Color,
    Curve,
    List,         // std::vector<T>
    Record,       // a registered type held by value
    Owned,        // std::unique_ptr<B> of a registered base; the content names the concrete type
    ObjectRef,    // Ref<SceneObject>
    ComponentRef, // Ref<T> of a component type
    Asset,        // AssetRef<T>
};

// Type-erased access to a std::vector<T>.
struct ListOps {
    std::size_t (*size)(const void* list);
    void (*resize)(void* list, std::size_t count);
    // The element's address; nullptr for std::vector<bool>, whose bits use getBit/setBit.
    void* (*at)(void* list, std::size_t index);
    bool (*getBit)(const void* list, std::size_t index);
    void (*setBit)(void* list, std::size_t index, bool value);
};

// Type-erased access to a std::unique_ptr<B>.
struct OwnedOps {
    // The held object as a B*, or nullptr.
    void* (*get)(const void* field);
    // Takes ownership of an object given as a B* (nullptr clears).
    void (*reset)(void* field, void* object);
    // The dynamic type and the most-derived address of the held object.
    std::type_index (*dynamicType)(const void* field);
    const void* (*mostDerived)(const void* field);
    // False when B cannot delete a derived object (no virtual destructor).
    bool polymorphicDelete;
};

// Type-erased access to a Ref<T>.
struct RefOps {
    EngineObject* (*get)(const void* field);
    // Points the reference at the object; false when it is not a T (the field stays unchanged).
    bool (*set)(void* field, EngineObject* target);
};

class ValueType {
public:
    // The kind of value.
    ValueKind Kind() const { return _kind; }
    // The name written in "$type" members (without the module), e.g. "Engine.List<Engine.Int32>".
    std::string TypeName() const;
    // List: the element type.
    const ValueType& Element() const { return *_element; }
    // Record, Owned (the base) and ComponentRef (the component type): the registered type.
    const TypeInfo& Record() const { return *_record; }
    // Enum: the integer value, and setting it back.
    std::int64_t (*enumGet)(const void*) = nullptr;
    void (*enumSet)(void*, std::int64_t) = nullptr;
    // Enum: the range of the underlying integer.
    std::int64_t enumMin = 0;
    std::int64_t enumMax = 0;
    // Enum: the name of a plain integer held this way ("Engine.UInt8"), nullptr for an enumeration.
    const char* integerName = nullptr;
    // Copies a whole value onto another of the same type; set for numbers, texts, vectors,
    // colours, curves and asset references (nullptr for lists, records and references).
    void (*assign)(void* target, const void* source) = nullptr;
    // List, Owned, refs: the operations of the container.
    ListOps list{};
    OwnedOps owned{};
    RefOps ref{};
    // Asset: the asset type an AssetRef<T> wants.
    std::type_index assetType = typeid(void);

    explicit ValueType(ValueKind kind, const ValueType* element = nullptr, const TypeInfo* record = nullptr)
        : _kind(kind), _element(element), _record(record) {}

private:
    ValueKind _kind;
    const ValueType* _element;
    const TypeInfo* _record;
};

template <class T> const ValueType& ShapeOf();

namespace detail {

template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type { using Element = E; };
template <class T> struct IsUniquePtr : std::false_type {};
template <class B> struct IsUniquePtr<std::unique_ptr<B>> : std::true_type { using Base = B; };
template <class T> struct IsRef : std::false_type {};
template <class X> struct IsRef<Ref<X>> : std::true_type { using Target = X; };
template <class T> struct IsAssetRef : std::false_type {};
template <class X> struct IsAssetRef<AssetRef<X>> : std::true_type { using Asset = X; };

template <class T> struct AlwaysFalse : std::false_type {};

// A dictionary kept as two parallel lists for storage (the game's SerializableDictionary).
template <class T>
concept StoredAsKeysAndValues = requires(T& t) {
    typename T::key_type;
    typename T::mapped_type;
    requires std::is_same_v<decltype(t.keys), std::vector<typename T::key_type>>;
    requires std::is_same_v<decltype(t.values), std::vector<typename T::mapped_type>>;
    t.BeforeSerialize();
    t.AfterDeserialize();
};

// Fills in the TypeInfo of a record type that needs no registration of its own (dictionaries).
struct GeneratedRecord {
    struct FieldSpec {
        const char* name;
        const ValueType* type;
        void* (*access)(void* record);
    };
    // Defines it once: usable by the readers and writers under `name`, but not findable by name.
    static void Define(TypeInfo& info, std::string name, std::initializer_list<FieldSpec> fields,
                       void (*beforeWrite)(void*), void (*afterRead)(void*), void* (*create)(),
                       void (*destroy)(void*), void (*assign)(void*, const void*));
};

// Values copied by assignment as a whole; lists, records and references are copied member by
// member (a clone remaps the references).
template <class T>
constexpr bool CopiedWhole = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                             std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                             std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> ||
                             std::is_same_v<T, Color> || std::is_same_v<T, Curve> || IsAssetRef<T>::value;

template <class T> void DefineDictionary() {
    using K = typename T::key_type;
    using V = typename T::mapped_type;
    GeneratedRecord::Define(
        TypeOf<T>(), "Engine.Dictionary<" + ShapeOf<K>().TypeName() + "," + ShapeOf<V>().TypeName() + ">",
        {{"keys", &ShapeOf<std::vector<K>>(), [](void* o) -> void* { return &static_cast<T*>(o)->keys; }},
         {"values", &ShapeOf<std::vector<V>>(),
          [](void* o) -> void* { return &static_cast<T*>(o)->values; }}},
        [](void* o) { static_cast<T*>(o)->BeforeSerialize(); },
        [](void* o) { static_cast<T*>(o)->AfterDeserialize(); }, []() -> void* { return new T(); },
        [](void* o) { delete static_cast<T*>(o); },
        [](void* target, const void* source) { *static_cast<T*>(target) = *static_cast<const T*>(source); });
}

template <class T> ValueType MakeShape() {
    if constexpr (std::is_same_v<T, bool>)
        return ValueType(ValueKind::Bool);
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return ValueType(ValueKind::Int32);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return ValueType(ValueKind::Int64);
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return ValueType(ValueKind::UInt32);
    else if constexpr (std::is_same_v<T, std::uint8_t>) {
        ValueType shape(ValueKind::Enum);
        shape.enumGet = [](const void* p) {
            return static_cast<std::int64_t>(*static_cast<const std::uint8_t*>(p));
        };
        shape.enumSet = [](void* p, std::int64_t v) {
            *static_cast<std::uint8_t*>(p) = static_cast<std::uint8_t>(v);
        };
        shape.enumMin = 0;
        shape.enumMax = 255;
        shape.integerName = "Engine.UInt8";
        return shape;
    } else if constexpr (std::is_same_v<T, float>)
        return ValueType(ValueKind::Float);
    else if constexpr (std::is_same_v<T, double>)
        return ValueType(ValueKind::Double);
    else if constexpr (std::is_same_v<T, std::string>)
        return ValueType(ValueKind::String);
    else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        static_assert(sizeof(U) <= 4, "enum fields are stored as 32-bit integers or smaller");
        ValueType shape(ValueKind::Enum);
        shape.enumGet = [](const void* p) {
            return static_cast<std::int64_t>(static_cast<U>(*static_cast<const T*>(p)));
        };
        shape.enumSet = [](void* p, std::int64_t v) {
            *static_cast<T*>(p) = static_cast<T>(static_cast<U>(v));
        };
        shape.enumMin = static_cast<std::int64_t>(std::numeric_limits<U>::min());
        shape.enumMax = static_cast<std::int64_t>(std::numeric_limits<U>::max());
        return shape;
    } else if constexpr (std::is_same_v<T, Vector2>)
        return ValueType(ValueKind::Vector2);
    else if constexpr (std::is_same_v<T, Vector3>)
        return ValueType(ValueKind::Vector3);
    else if constexpr (std::is_same_v<T, Vector4>)
        return ValueType(ValueKind::Vector4);
    else if constexpr (std::is_same_v<T, Quaternion>)
        return ValueType(ValueKind::Quaternion);
    else if constexpr (std::is_same_v<T, Color>)
        return ValueType(ValueKind::Color);
    else if constexpr (std::is_same_v<T, Curve>)
        return ValueType(ValueKind::Curve);
    else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        ValueType shape(ValueKind::List, &ShapeOf<E>());
        shape.list.size = [](const void* l) { return static_cast<const T*>(l)->size(); };
        shape.list.resize = [](void* l, std::size_t n) { static_cast<T*>(l)->resize(n); };
        if constexpr (std::is_same_v<E, bool>) {
            shape.list.at = [](void*, std::size_t) -> void* { return nullptr; };
            shape.list.getBit = [](const void* l, std::size_t i) -> bool {
                return (*static_cast<const T*>(l))[i];
            };
            shape.list.setBit = [](void* l, std::size_t i, bool v) { (*static_cast<T*>(l))[i] = v; };
        } else {
            shape.list.at = [](void* l, std::size_t i) -> void* { return &(*static_cast<T*>(l))[i]; };
        }
        return shape;
    } else if constexpr (IsUniquePtr<T>::value) {
        using B = typename IsUniquePtr<T>::Base;
        ValueType shape(ValueKind::Owned, nullptr, &TypeOf<B>());
        shape.owned.get = [](const void* f) -> void* { return static_cast<const T*>(f)->get(); };
        shape.owned.reset = [](void* f, void* o) { static_cast<T*>(f)->reset(static_cast<B*>(o)); };
        shape.owned.dynamicType = [](const void* f) -> std::type_index {
            const B* p = static_cast<const T*>(f)->get();
            if constexpr (std::is_polymorphic_v<B>)
                return p ? std::type_index(typeid(*p)) : std::type_index(typeid(B));
            else
                return std::type_index(typeid(B));
        };
        shape.owned.mostDerived = [](const void* f) -> const void* {
            const B* p = static_cast<const T*>(f)->get();
            if constexpr (std::is_polymorphic_v<B>)
                return p ? dynamic_cast<const void*>(p) : nullptr;
            else
                return p;
        };
        shape.owned.polymorphicDelete = std::has_virtual_destructor_v<B>;
        return shape;
    } else if constexpr (IsRef<T>::value) {
        using X = typename IsRef<T>::Target;
        static_assert(std::is_same_v<X, SceneObject> || std::is_base_of_v<Component, X>,
                      "references name scene objects or components");
        ValueType shape = std::is_same_v<X, SceneObject>
                              ? ValueType(ValueKind::ObjectRef)
                              : ValueType(ValueKind::ComponentRef, nullptr, &TypeOf<X>());
        shape.ref.get = [](const void* f) -> EngineObject* { return static_cast<const T*>(f)->Get(); };
        shape.ref.set = [](void* f, EngineObject* o) {
            X* typed = dynamic_cast<X*>(o);
            if (o && !typed) return false;
            *static_cast<T*>(f) = T(typed);
            return true;
        };
        return shape;
    } else if constexpr (IsAssetRef<T>::value) {
        ValueType shape(ValueKind::Asset);
        shape.assetType = std::type_index(typeid(typename IsAssetRef<T>::Asset));
        return shape;
    } else if constexpr (StoredAsKeysAndValues<T>) {
        DefineDictionary<T>();
        return ValueType(ValueKind::Record, nullptr, &TypeOf<T>());
    } else if constexpr (std::is_class_v<T>) {
        return ValueType(ValueKind::Record, nullptr, &TypeOf<T>());
    } else {
        static_assert(AlwaysFalse<T>::value, "this field type is not supported by the registry");
    }
}

} // namespace detail

// The one ValueType of a supported C++ type.
template <class T> const ValueType& ShapeOf() {
    using Plain = std::remove_cv_t<T>;
    static const ValueType shape = [] {
        ValueType made = detail::MakeShape<Plain>();
        if constexpr (detail::CopiedWhole<Plain>)
            made.assign = [](void* target, const void* source) {
                *static_cast<Plain*>(target) = *static_cast<const Plain*>(source);
            };
        return made;
    }();
    return shape;
}

} // namespace engine::reflect
