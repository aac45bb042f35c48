#pragma once
// Reads a JSON file among the built-in resources into a record (plain mapping, no type names).
//   std::optional<CreditsData> credits = JsonLoader::LoadJsonFile<CreditsData>("Jsons/credits-data");

#include "engine/serialize/JsonRead.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Vantorel::Api::Utilities {

class JsonLoader {
public:
    JsonLoader() = delete;

    // The record read from the resource at the path (below the resources folder, no extension);
    // nullopt with one error line when the resource is missing or does not read as a T.
    template <class T> static std::optional<T> LoadJsonFile(std::string_view path);

private:
    // The resource's text; nullopt with the error line when there is none.
    static std::optional<std::string> LoadText(std::string_view path);
    // Writes the error line of a text that did not read as the record.
    static void ReportParseFailure(const std::string& reason);
};

template <class T> std::optional<T> JsonLoader::LoadJsonFile(std::string_view path) {
    std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    T record{};
    std::string error;
    try {
        if (engine::serialize::FromPlainText(*text, record, error)) return record;
    } catch (const std::exception& e) {
        error = e.what();
    }
    ReportParseFailure(error);
    return std::nullopt;
}

} // namespace Vantorel::Api::Utilities
