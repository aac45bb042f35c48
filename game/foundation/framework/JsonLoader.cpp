/*
 * Fetches the resource text and logs failures for the header's template: a missing file is
 * reported here at once, a parse failure when the template passes its reason in.
 */
#include "game/foundation/framework/JsonLoader.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Vantorel::Api::Utilities {

std::optional<std::string> JsonLoader::LoadText(std::string_view path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) engine::Log::Error("Файл по пути " + std::string(path) + " не найден.");
    return text;
}

void JsonLoader::ReportParseFailure(const std::string& reason) {
    engine::Log::Error("Ошибка при десериализации JSON: " + reason);
}

} // namespace Vantorel::Api::Utilities
