#pragma once
// The in-memory side of a save file: keys in order, each holding a plain value, a record, or
// the generic JSON value that was read from the file (kept as such until replaced).

#include "engine/reflect/ValueType.h"
#include "engine/serialize/Json.h"
#include "engine/serialize/JsonWrite.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace Managers {

// A record held by the store: a copy for struct records, the caller's own object for class
// records passed by shared pointer, so later changes reach the file at the next write.
struct StoredRecord {
    std::shared_ptr<void> object;
    const engine::reflect::ValueType* shape = nullptr;
    std::type_index type = typeid(void);
};

class SaveValue {
public:
    using Json = engine::serialize::Json;

    // A generic value read from a file.
    static SaveValue Generic(Json json);
    // A plain value or a record; class records go in by shared pointer.
    template <class T> static SaveValue Of(T value) {
        SaveValue v;
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string>) {
            v._value = std::move(value);
        } else if constexpr (IsShared<T>::value) {
            using R = typename IsShared<T>::Element;
            v._value = StoredRecord{std::static_pointer_cast<void>(value), &engine::reflect::ShapeOf<R>(), typeid(R)};
        } else {
            v._value = StoredRecord{std::make_shared<T>(std::move(value)), &engine::reflect::ShapeOf<T>(), typeid(T)};
        }
        return v;
    }

    // The value held as a T, if it is one (for records: the stored object).
    template <class T> const T* As() const {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string>) {
            return std::get_if<T>(&_value);
        } else {
            const auto* record = std::get_if<StoredRecord>(&_value);
            return record && record->type == typeid(T) ? static_cast<const T*>(record->object.get()) : nullptr;
        }
    }
    // The stored record object as shared pointer, when it is a T.
    template <class T> std::shared_ptr<T> SharedRecord() const {
        const auto* record = std::get_if<StoredRecord>(&_value);
        if (!record || record->type != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(record->object);
    }

    // True for a generic JSON object read from a file.
    bool IsGenericObject() const;
    // The typed JSON written to the file.
    Json ToTypedJson() const;
    // The plain JSON (no type names) of the value.
    Json ToPlainJson() const;
    // The value's text form ("True"/"False", numbers, texts as they are, JSON otherwise).
    std::string TextForm() const;

private:
    template <class T> struct IsShared : std::false_type {};
    template <class E> struct IsShared<std::shared_ptr<E>> : std::true_type {
        using Element = E;
    };

    std::variant<bool, int, float, std::string, StoredRecord, Json> _value = Json();
};

// Keys in the order they were first stored; replacing a value keeps its place.
class SaveStore {
public:
    // The value under a key, or nullptr.
    const SaveValue* Find(std::string_view key) const;
    // Stores a value, replacing any value under the key.
    void Set(std::string key, SaveValue value);
    // Removes a key; false when it was absent.
    bool Remove(std::string_view key);
    // True when the key is present.
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Number of keys.
    std::size_t Size() const { return _entries.size(); }
    // Removes every key.
    void Clear() { _entries.clear(); }
    // The entries as an object of typed JSON values, in order.
    engine::serialize::Json ToTypedEntries() const;
    // A store of generic values from the entries read from a file.
    static SaveStore FromGenericEntries(const engine::serialize::Json& entries);

private:
    std::vector<std::pair<std::string, SaveValue>> _entries;
};

} // namespace Managers
