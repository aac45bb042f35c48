#pragma once
// Registry manager: the game's texts in one language at a time, the list of languages on offer,
// and the parser of the text files ("key" = "text"; records, one text file per language).

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/toolkit/Manager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Managers {

class LocalizationManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.LocalizationManager")
public:
    using TextTable = std::unordered_map<std::string, std::string>;

    // What every look-up answers while no text is at hand.
    static constexpr std::string_view DefaultValue = "Not loaded...";
    // The label every language's text file carries.
    static constexpr std::string_view TextLabel = "LocalizationsText";
    // The key whose text names the language in the language lists.
    static constexpr std::string_view LanguageNameKey = "language_name";
    // Where a language's text file lives: prefix + file name + suffix.
    static constexpr std::string_view TextAddressPrefix = "Text/Localization/";
    static constexpr std::string_view TextAddressSuffix = ".csv";

    // Raised after each text table is put in place.
    static inline engine::HandlerList<> OnTextUpdate;
    // For followers of the voice language; nothing raises it yet.
    static inline engine::HandlerList<> OnVoiceUpdate;

    // The text under the key lower-cased; DefaultValue when there is none or no table is loaded.
    std::string GetLocalizedValue(std::string_view key) const;
    // Whether the loaded table has a text under the key (lower-cased), for callers that fall back
    // to a text of their own instead of DefaultValue.
    bool HasLocalizedValue(std::string_view key) const;
    // The display name of the language loaded last.
    std::string GetLanguageByKey() const;
    // Every display name on offer, in the order the text files were found.
    std::vector<std::string> GetLanguages() const;
    // The file name of a display name; throws std::out_of_range for one that is not on offer.
    std::string GetLanguage(std::string_view displayName) const;
    // Loads one language's text file by its file name; completes once its table is in place.
    engine::Task<> LoadLocalizedText(std::string filename);
    // Voice languages have nothing to load; completes at once.
    engine::Task<> LoadLocalizedVoice(std::string languageName);
    // True when `language` names a text file of the game: a plain file name (letters, digits,
    // '-' and '_') whose file is below the asset root. Stored settings are checked with it.
    static bool HasLanguageFile(std::string_view language);
    // Reads a text file's records into a table; a leading byte-order mark is skipped. A record
    // without "=" is logged as "source:line: Invalid line format: record (reason)" and skipped.
    static TextTable Parse(std::string_view text, std::string_view source = {});

    // Builds the language list.
    void FirstFrameStep() override;

    // The text file loaded last, or null.
    const std::shared_ptr<engine::TextAsset>& CurrentTextAsset() const { return _currentTextAsset; }

private:
    engine::Task<> BuildLanguageList();

    std::optional<TextTable> _localizedText;
    std::shared_ptr<engine::TextAsset> _currentTextAsset;
    // Display name -> file name, in the order added.
    std::vector<std::pair<std::string, std::string>> _textNames;
    // Counts text loads: only the newest may install its table.
    std::uint64_t _loadGeneration = 0;
};

} // namespace Managers
