/*
 * Holds the entries of a save file as a key list and turns them into JSON and back. Values set by
 * the game keep their C++ type or record, while values read from a file stay generic JSON until
 * they are replaced. ValueJson is the one conversion behind both the typed form for the file and
 * the plain form for readers.
 */
#include "game/foundation/persistence/SaveStore.h"

#include "engine/serialize/JsonRead.h"
#include "engine/text/Format.h"

#include <algorithm>

namespace Managers {

using engine::serialize::Json;

// Even a simple value stays wrapped as Json: for a loaded 5, As<int>() returns nullptr and
// GameSaveManager::GetData has to convert it.
SaveValue SaveValue::Generic(Json json) {
    SaveValue v;
    v._value = std::move(json);
    return v;
}

// False for a generic array, number or text, and for a stored record. GetData tries the direct
// FromJson conversion only when this is true.
bool SaveValue::IsGenericObject() const {
    const auto* json = std::get_if<Json>(&_value);
    return json && json->is_object();
}

namespace {
// Typed and plain JSON differ only in how records are written.
template <bool Typed> Json ValueJson(const std::variant<bool, int, float, std::string, StoredRecord, Json>& value) {
    // A record is read through its pointer at this moment, so a shared class record comes out with
    // its present contents. Generic JSON falls to the last branch and is copied unchanged in both
    // forms.
    return std::visit(
        [](const auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, float>)
                return engine::serialize::FloatJson(v);
            else if constexpr (std::is_same_v<V, StoredRecord>)
                return Typed ? engine::serialize::ToTypedJson(*v.shape, v.object.get())
                             : engine::serialize::ToPlainJson(*v.shape, v.object.get());
            else
                return Json(v);
        },
        value);
}
} // namespace

Json SaveValue::ToTypedJson() const { return ValueJson<true>(_value); }

Json SaveValue::ToPlainJson() const { return ValueJson<false>(_value); }

std::string SaveValue::TextForm() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, float>) {
                return engine::text::Format("{0}", v);
            } else if constexpr (std::is_same_v<V, StoredRecord>) {
                return engine::serialize::WriteIndented(engine::serialize::ToPlainJson(*v.shape, v.object.get()));
            } else {
                // Taken out as raw text, since dump() would put quotes around it and escape
                // characters.
                if (v.is_string()) return v.template get<std::string>();
                if (v.is_boolean()) return v.template get<bool>() ? "True" : "False";
                if (v.is_object() || v.is_array()) return engine::serialize::WriteIndented(v);
                // Numbers and null end up here: 5 gives "5" and null gives "null".
                return v.dump();
            }
        },
        _value);
}

// The pointer leads into the vector, so use it before the next Set, Remove or Clear, which may
// move or destroy the value.
const SaveValue* SaveStore::Find(std::string_view key) const {
    for (const auto& [k, v] : _entries)
        if (k == key) return &v;
    return nullptr;
}

void SaveStore::Set(std::string key, SaveValue value) {
    for (auto& [k, v] : _entries) {
        if (k == key) {
            // Assigned in place to keep the order: with A, B stored, setting A leaves A, B.
            v = std::move(value);
            return;
        }
    }
    _entries.emplace_back(std::move(key), std::move(value));
}

bool SaveStore::Remove(std::string_view key) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const auto& e) { return e.first == key; });
    if (it == _entries.end()) return false;
    _entries.erase(it);
    return true;
}

Json SaveStore::ToTypedEntries() const {
    // Starts as an object so that an empty store is written as {} and not as null.
    Json entries = Json::object();
    for (const auto& [k, v] : _entries) entries[k] = v.ToTypedJson();
    return entries;
}

SaveStore SaveStore::FromGenericEntries(const Json& entries) {
    SaveStore store;
    // Anything but an object, such as null or an array, gives an empty store and no error.
    if (!entries.is_object()) return store;
    // Only the top level is split into keys; a nested object stays whole as one generic value.
    for (auto it = entries.begin(); it != entries.end(); ++it) store.Set(it.key(), SaveValue::Generic(it.value()));
    return store;
}

} // namespace Managers
