#pragma once
// Moves a whole settings record in and out of the settings store, one key per field. Main
// thread only; used by the settings manager.

#include "game/foundation/services/GameSettings.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Api::Utilities {

class SettingsReflectionHelper {
public:
    // Saves every field under its name and each keyboard binding under its identifier's text;
    // each key is its own whole-file write. Fields named in `skip` are left as the file has them.
    static void SaveSettings(const Vantorel::Structs::GameSettings& settings,
                             const std::set<std::string, std::less<>>& skip = {});
    // Reads every field but the keyboard table whose name the store holds; the others keep
    // their values. A stored value of the wrong kind (a text for a bool, a record missing its
    // shape, a number beyond the field's range) leaves the field as it was, with a warning;
    // gives the names of those fields.
    static std::vector<std::string> LoadSettings(Vantorel::Structs::GameSettings& settings);
    // The warning for a stored value the game does not take: what the file holds and what is
    // used instead ("the default …" or the nearest usable value).
    static void WarnUnusable(std::string_view key, std::string_view stored, std::string_view used);
};

} // namespace Vantorel::Api::Utilities
