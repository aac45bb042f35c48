/*
 * Loads one language's text file into a key table and answers look-ups from it, and separately
 * builds the list of languages on offer. The first frame starts the list: every labelled text file
 * is parsed, and its own language name is paired with its file name. A caller turns a display name
 * into a file name with GetLanguage and passes that to LoadLocalizedText, which swaps the table
 * and then notifies subscribers. Both paths share Parse; a load counter keeps overlapping loads in
 * order.
 */
#include "game/foundation/media/LocalizationManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "game/foundation/framework/AssetLoader.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace Managers {

ENGINE_REFLECT(LocalizationManager, "Managers.LocalizationManager", engine::toolkit::Manager) {}

namespace {

using Vantorel::Api::Utilities::AssetLoader;

// Matches the exact display name and returns a pointer into the list, valid only until the list
// next changes; null means no match.
const std::pair<std::string, std::string>*
FindByDisplayName(const std::vector<std::pair<std::string, std::string>>& names,
                  std::string_view displayName) {
    auto found = std::find_if(names.begin(), names.end(),
                              [&](const auto& entry) { return entry.first == displayName; });
    return found == names.end() ? nullptr : &*found;
}

} // namespace

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    if (!_localizedText || _localizedText->empty()) return std::string(DefaultValue);
    // Only the requested key is lower-cased. Parse keeps keys as written, so a file's keys must be
    // lower-case to be found.
    auto found = _localizedText->find(engine::text::ToLower(key));
    return found == _localizedText->end() ? std::string(DefaultValue) : found->second;
}

bool LocalizationManager::HasLocalizedValue(std::string_view key) const {
    return _localizedText && _localizedText->contains(engine::text::ToLower(key));
}

std::string LocalizationManager::GetLanguageByKey() const {
    return GetLocalizedValue(LanguageNameKey);
}

std::vector<std::string> LocalizationManager::GetLanguages() const {
    std::vector<std::string> names;
    names.reserve(_textNames.size());
    for (const auto& [displayName, fileName] : _textNames)
        names.push_back(displayName);
    return names;
}

std::string LocalizationManager::GetLanguage(std::string_view displayName) const {
    if (const auto* entry = FindByDisplayName(_textNames, displayName)) return entry->second;
    // Until the language list has been built, every name ends up here.
    throw std::out_of_range("The language \"" + std::string(displayName) + "\" is not in the language list");
}

engine::Task<> LocalizationManager::LoadLocalizedText(std::string filename) {
    // Each call takes its number before waiting: if load 2 starts while load 1 is pending, load 1
    // later finds the counter at 2 and leaves without touching the table.
    const std::uint64_t generation = ++_loadGeneration;
    // Look-ups answer the default text while the new language is on its way.
    _localizedText.emplace();
    engine::Ref<LocalizationManager> self(this);
    // The file name goes no further than the address: the asset system refuses any address that
    // would reach outside the asset root.
    std::string address = std::string(TextAddressPrefix) + filename + std::string(TextAddressSuffix);
    engine::Task<std::shared_ptr<engine::TextAsset>> loading =
        AssetLoader::LoadAssetAsync<engine::TextAsset>(std::move(address));
    std::shared_ptr<engine::TextAsset> asset = co_await loading;
    // A quick switch of languages may see an older load finish last; it must not win.
    if (!self || generation != _loadGeneration) co_return;
    _currentTextAsset = asset;
    // A failed load keeps the empty table set above, so look-ups answer the default text, and
    // subscribers are not told.
    if (!asset) {
        engine::Log::Error("Localization file not found!", this);
        co_return;
    }
    // The table must be in place before the event is raised, so that subscribers who look texts up
    // at once get the new language.
    _localizedText = Parse(asset->Text(), asset->Address());
    OnTextUpdate.Invoke();
}

engine::Task<> LocalizationManager::LoadLocalizedVoice(std::string) {
    co_return;
}

LocalizationManager::TextTable LocalizationManager::Parse(std::string_view text, std::string_view source) {
    TextTable table;
    // Editors on some desktops begin UTF-8 files with a byte-order mark; left in, it would hide the
    // first key ("language_name", which offers the language).
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Files saved on Windows must read the same: a line break inside a text stays one "\n".
    const std::string unified = engine::text::Replace(text, "\r\n", "\n");
    const std::string_view all(unified);
    std::size_t line = 1;
    for (std::size_t start = 0; start <= all.size();) {
        // The last record needs no closing semicolon: "a=1;b=2" yields 0..3 and 4..7, then start
        // becomes 8 and the loop ends. Quotes are not considered, so a semicolon inside a text
        // also ends its record.
        const std::size_t end = std::min(all.find(';', start), all.size());
        const std::string_view piece = all.substr(start, end - start);
        const std::string record = engine::text::Trim(piece);
        if (!record.empty()) {
            // Only the first "=" separates, so a text may contain more of them.
            const engine::text::TextCut cut = engine::text::SplitFirst(record, '=');
            if (!cut.found) {
                // The line the record starts on, so the file can be mended where it is damaged.
                const std::size_t lead = piece.find_first_not_of(engine::text::kWhitespace);
                const auto recordLine =
                    line + static_cast<std::size_t>(std::count(
                               piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(lead), '\n'));
                engine::Log::Warning(engine::text::Format(
                    "{0}:{1}: Invalid line format: {2} (no \"=\" between a key and its text)",
                    source.empty() ? std::string_view("text") : source, recordLine, record));
            } else {
                // Whitespace goes first, since it would otherwise shield the quotes from the
                // second trim.
                std::string key = engine::text::Trim(engine::text::Trim(cut.before), "\"");
                // When a key occurs twice, the later record wins.
                table.insert_or_assign(std::move(key),
                                       engine::text::Trim(engine::text::Trim(cut.after), "\";"));
            }
        }
        line += static_cast<std::size_t>(std::count(piece.begin(), piece.end(), '\n'));
        start = end + 1;
    }
    return table;
}

bool LocalizationManager::HasLanguageFile(std::string_view language) {
    if (language.empty() || language.size() > 32) return false;
    // The allowed characters include no dot or slash, so the name cannot add a folder or climb out
    // of the text folder.
    for (char c : language)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '_'))
            return false;
    std::error_code ignored;
    const std::string address =
        std::string(TextAddressPrefix) + std::string(language) + std::string(TextAddressSuffix);
    // With the error code passed in, a file system error counts as "no such file" instead of
    // throwing.
    return std::filesystem::is_regular_file(engine::Assets::AssetRoot() / address, ignored);
}

void LocalizationManager::FirstFrameStep() {
    BuildLanguageList().Detach();
}

engine::Task<> LocalizationManager::BuildLanguageList() {
    _textNames.clear();
    try {
        std::vector<std::string> labels{std::string(TextLabel)};
        auto handle = engine::Assets::LoadAll<engine::TextAsset>(std::move(labels));
        const std::vector<std::shared_ptr<engine::TextAsset>> files = co_await handle;
        if (handle.Status() != engine::LoadStatus::Succeeded) throw std::runtime_error(handle.Error());
        for (const auto& file : files) {
            const TextTable table = Parse(file->Text(), file->Address());
            auto name = table.find(std::string(LanguageNameKey));
            // A file that does not name its language is left out of the list.
            if (name == table.end()) continue;
            // A repeated display name would make GetLanguage ambiguous, so it ends the build;
            // names added before it stay on offer.
            if (FindByDisplayName(_textNames, name->second))
                throw std::runtime_error("The language \"" + name->second + "\" of " + file->Address() +
                                         " is already in the language list");
            _textNames.emplace_back(name->second, file->Name());
        }
        handle.Release();
    } catch (const engine::TaskCanceled&) {
        // Cancellation is passed on instead of being logged as an error.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Exception(e, this);
    }
}

} // namespace Managers
