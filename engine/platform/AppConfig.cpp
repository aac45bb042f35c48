#include "engine/platform/AppConfig.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine::platform {

namespace {

constexpr std::size_t SaltLength = 24;

void Fail(std::string_view source, std::string_view problem) {
    std::string line = "App config '";
    line += source;
    line += "': ";
    line += problem;
    Log::Error(line);
}

// The member as a non-empty text, or nullopt.
std::optional<std::string> TextMember(const nlohmann::json& root, const char* name) {
    const auto it = root.find(name);
    if (it == root.end() || !it->is_string()) return std::nullopt;
    std::string value = it->get<std::string>();
    if (value.empty()) return std::nullopt;
    return value;
}

} // namespace

bool AppConfig::IsValidSaveSalt(std::string_view salt) {
    return salt.size() == SaltLength && std::all_of(salt.begin(), salt.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

std::optional<AppConfig> AppConfig::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Fail(path.string(), "cannot read the file");
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        Fail(path.string(), "cannot read the file");
        return std::nullopt;
    }
    return Parse(text.str(), path.string());
}

std::optional<AppConfig> AppConfig::Parse(std::string_view text, std::string_view source) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The library's message quotes the text it choked on, which may be the salt: give the place only.
        Fail(source, "not valid JSON (at byte " + std::to_string(error.byte) + ")");
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        // A number too large for a double, for one ("1e999"); the message would quote it too.
        Fail(source, "not valid JSON (a number is out of range)");
        return std::nullopt;
    }
    if (!root.is_object()) {
        Fail(source, "the top level must be a JSON object");
        return std::nullopt;
    }

    AppConfig config;
    const auto productName = TextMember(root, "productName");
    if (!productName) {
        Fail(source, "\"productName\" must be a non-empty text");
        return std::nullopt;
    }
    config._productName = *productName;

    const auto salt = TextMember(root, "saveSalt");
    if (!salt || !IsValidSaveSalt(*salt)) {
        Fail(source, "\"saveSalt\" must be exactly 24 lower-case letters and digits");
        return std::nullopt;
    }
    config._saveSalt = *salt;

    const auto advertUnitId = TextMember(root, "advertUnitId");
    if (!advertUnitId) {
        Fail(source, "\"advertUnitId\" must be a non-empty text");
        return std::nullopt;
    }
    config._advertUnitId = *advertUnitId;
    return config;
}

} // namespace engine::platform
