#include "game/foundation/services/SettingsReflectionHelper.h"

#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/persistence/GameSaveManager.h"

#include <string>
#include <type_traits>

namespace Vantorel::Api::Utilities {

using Managers::GameSaveManager;
using Managers::SaveFileType;
using Vantorel::Structs::GameSettings;
using Vantorel::Structs::KeyboardBindingTable;

void SettingsReflectionHelper::SaveSettings(const GameSettings& settings) {
    auto* save = engine::toolkit::Managers::Get<GameSaveManager>();
    if (!save) return;
    GameSettings::ForEachField(settings, [&](const char* name, const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, KeyboardBindingTable>) {
            for (const auto& [id, path] : field)
                save->SaveData(SaveFileType::System, id.ToString(), path);
        } else {
            save->SaveData(SaveFileType::System, name, field);
        }
    });
}

void SettingsReflectionHelper::LoadSettings(GameSettings& settings) {
    auto* save = engine::toolkit::Managers::Get<GameSaveManager>();
    if (!save) return;
    GameSettings::ForEachField(settings, [&](const char* name, auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (!std::is_same_v<Field, KeyboardBindingTable>) {
            if (save->HasKey(SaveFileType::System, name))
                field = save->GetData<Field>(SaveFileType::System, name);
        }
    });
    // The hertz figure in the file is for its readers; the ratio decides.
    settings.Resolution.RefreshRate.RefreshValue();
}

} // namespace Vantorel::Api::Utilities
