#pragma once
// The save store: two key/value stores in memory (settings, progress), each rewritten whole
// to its file on every change. Main thread only; every call is synchronous.

#include "engine/core/Log.h"
#include "engine/serialize/JsonRead.h"
#include "engine/text/Format.h"
#include "engine/toolkit/Action.h"
#include "engine/toolkit/Manager.h"
#include "game/foundation/persistence/SaveFileType.h"
#include "game/foundation/persistence/SaveStore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Managers {

class GameSaveManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.GameSaveManager")
public:
    // Editor-set: run after each whole-store load and explicit whole-store save.
    engine::toolkit::ActionList OnLoad;
    engine::toolkit::ActionList OnSave;

    // Reads both files: the settings, then progress file 0.
    void CreationStep() override;

    // Stores a value (bool, int, float, text, a record, or a class record by shared pointer)
    // and rewrites that store's file.
    template <class T> void SaveData(SaveFileType type, std::string key, T data, std::uint8_t index = 0) {
        if constexpr (IsShared<T>::value) {
            if (!data) return LogNull(type, key);
        }
        Put(type, std::move(key), SaveValue::Of(std::move(data)), index);
    }
    // A null value: logged, nothing stored or written.
    void SaveData(SaveFileType type, const std::string& key, std::nullptr_t, std::uint8_t = 0) { LogNull(type, key); }

    // The value under the key converted to T; T's default when absent or not convertible.
    template <class T> T GetData(SaveFileType type, std::string_view key) const;
    // The value under the key as plain JSON (type names dropped); nullopt when absent. For
    // readers that must tell a value of the wrong kind from a missing one.
    std::optional<engine::serialize::Json> StoredJson(SaveFileType type, std::string_view key) const {
        const SaveValue* value = StoreOf(type).Find(key);
        if (!value) return std::nullopt;
        return value->ToPlainJson();
    }
    // Whether the store of that type holds the key.
    bool HasKey(SaveFileType type, std::string_view key) const { return StoreOf(type).Contains(key); }
    // Removes the key and rewrites the file; an absent key is logged and nothing is written.
    void DeleteData(SaveFileType type, std::string_view key, std::uint8_t index = 0);

    // Replaces the settings store by the settings file.
    void LoadSystemSave();
    // Writes the settings file from the settings store.
    void SaveSystemSave();
    // Replaces the progress store by progress file `index`.
    void LoadUserSave(std::uint8_t index);
    // Writes progress file `index` from the progress store.
    void SaveUserSave(std::uint8_t index);
    // Writes the progress file last used.
    void SaveUserSave() { SaveUserSave(_currentProgressIndex); }
    // The progress index last used.
    std::uint8_t CurrentProgressIndex() const { return _currentProgressIndex; }

private:
    template <class T> struct IsShared : std::false_type {};
    template <class E> struct IsShared<std::shared_ptr<E>> : std::true_type {
        using Element = E;
    };

    const SaveStore& StoreOf(SaveFileType type) const {
        return type == SaveFileType::System ? _systemSaveEntries : _currentUserSaveEntries;
    }
    SaveStore& StoreOf(SaveFileType type) {
        return type == SaveFileType::System ? _systemSaveEntries : _currentUserSaveEntries;
    }
    void Put(SaveFileType type, std::string key, SaveValue value, std::uint8_t index);
    void Write(SaveFileType type, std::uint8_t index);
    void LogNull(SaveFileType type, std::string_view key);
    static void LogNotConvertible(const std::string& typeName);
    static void LogNotDeserialized(const std::string& typeName);

    SaveStore _systemSaveEntries;
    SaveStore _currentUserSaveEntries;
    std::uint8_t _currentProgressIndex = 0;
};

template <class T> T GameSaveManager::GetData(SaveFileType type, std::string_view key) const {
    const SaveValue* value = StoreOf(type).Find(key);
    if (!value) return T{};
    if constexpr (IsShared<T>::value) {
        // A class record: the stored object itself, or a new one converted from what was read.
        using R = typename IsShared<T>::Element;
        if (auto same = value->SharedRecord<R>()) return same;
        return std::make_shared<R>(GetData<R>(type, key));
    } else {
        if (const T* same = value->As<T>()) return *same;
        if constexpr (std::is_same_v<T, std::string>) return value->TextForm();
        const std::string typeName = engine::reflect::ShapeOf<T>().TypeName();
        const auto plain = value->ToPlainJson();
        std::string error;
        if (value->IsGenericObject()) {
            T out{};
            if (engine::serialize::FromJson(plain, out, error)) return out;
            LogNotConvertible(typeName);
        }
        T out{};
        if (engine::serialize::FromPlainText(engine::serialize::ToPlainText(plain), out, error)) return out;
        LogNotDeserialized(typeName);
        return T{};
    }
}

} // namespace Managers
