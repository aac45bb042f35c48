/*
 * Copies GameSettings to and from the System save file field by field, with the field names from
 * ForEachField as keys. Since both directions depend on those names, a renamed field no longer
 * finds its stored value and keeps its default. Keyboard bindings differ: each is saved under its
 * own id, and loading leaves them to the caller. Without the save store, neither direction does
 * anything.
 */
#include "game/foundation/services/SettingsReflectionHelper.h"

#include "engine/core/Log.h"
#include "engine/serialize/JsonRead.h"
#include "engine/serialize/JsonWrite.h"
#include "engine/text/Format.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/persistence/GameSaveManager.h"

#include <string>
#include <type_traits>

namespace Vantorel::Api::Utilities {

using Managers::GameSaveManager;
using Managers::SaveFileType;
using Vantorel::Structs::GameSettings;
using Vantorel::Structs::KeyboardBindingTable;

void SettingsReflectionHelper::SaveSettings(const GameSettings& settings,
                                            const std::set<std::string, std::less<>>& skip) {
    auto* save = engine::toolkit::Managers::Get<GameSaveManager>();
    if (!save) return;
    GameSettings::ForEachField(settings, [&](const char* name, const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, KeyboardBindingTable>) {
            // The skip set is not consulted for bindings. Ids missing from the table are not
            // removed from the file.
            for (const auto& [id, path] : field)
                save->SaveData(SaveFileType::System, id.ToString(), path);
        } else {
            if (!skip.contains(std::string_view(name))) save->SaveData(SaveFileType::System, name, field);
        }
    });
}

// The settings passed in must already hold the defaults, because a missing or unreadable field
// keeps the value it came with. Only unreadable fields are returned; missing ones are not
// reported.
std::vector<std::string> SettingsReflectionHelper::LoadSettings(GameSettings& settings) {
    std::vector<std::string> unusable;
    auto* save = engine::toolkit::Managers::Get<GameSaveManager>();
    if (!save) return unusable;
    GameSettings::ForEachField(settings, [&](const char* name, auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (!std::is_same_v<Field, KeyboardBindingTable>) {
            const auto stored = save->StoredJson(SaveFileType::System, name);
            // Leaves only the lambda, so the next field is still read.
            if (!stored) return;
            // Read into a copy: a record is taken whole or not at all.
            Field read = field;
            std::string error;
            if (engine::serialize::FromJson(*stored, read, error)) {
                field = std::move(read);
                return;
            }
            // The field has not been changed at this point, so the default named in the warning is
            // the value that stays in use.
            WarnUnusable(name, engine::serialize::ToPlainText(*stored),
                         "the default " +
                             engine::serialize::ToPlainText(engine::serialize::ToPlainJson(field)));
            unusable.emplace_back(name);
        }
    });
    // The hertz figure in the file is for its readers; the ratio decides.
    settings.Resolution.RefreshRate.RefreshValue();
    return unusable;
}

void SettingsReflectionHelper::WarnUnusable(std::string_view key, std::string_view stored,
                                            std::string_view used) {
    engine::Log::Warning(
        engine::text::Format("The stored setting {0} ({1}) cannot be used; {2} is used", key, stored, used));
}

} // namespace Vantorel::Api::Utilities
