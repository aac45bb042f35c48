#pragma once
// Moves a whole settings record in and out of the settings store, one key per field.

#include "game/foundation/services/GameSettings.h"

namespace Vantorel::Api::Utilities {

class SettingsReflectionHelper {
public:
    // Saves every field under its name and each keyboard binding under its identifier's text;
    // each key is its own whole-file write.
    static void SaveSettings(const Vantorel::Structs::GameSettings& settings);
    // Reads every field but the keyboard table whose name the store holds; the others keep
    // their values.
    static void LoadSettings(Vantorel::Structs::GameSettings& settings);
};

} // namespace Vantorel::Api::Utilities
