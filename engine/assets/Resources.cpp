#include "engine/assets/Resources.h"

#include "engine/assets/AssetAddress.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

std::filesystem::path Resources::Root() {
    return Assets::ContentRoot() / "resources";
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path) {
    if (auto refusal = AssetAddress::Refusal(path)) {
        Log::Error("Refused resource path \"" + AssetAddress::Escape(path) + "\": " + *refusal);
        return std::nullopt;
    }
    const std::filesystem::path wanted = Root() / std::filesystem::path(std::string(path));
    const std::string stem = wanted.filename().string();
    std::error_code ec;
    std::vector<std::filesystem::path> matches;
    for (std::filesystem::directory_iterator it(wanted.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().stem().string() == stem && it->path().has_extension())
            matches.push_back(it->path());
    }
    if (matches.empty()) return std::nullopt;
    // Directory order differs between file systems; the name order does not.
    std::sort(matches.begin(), matches.end());
    if (matches.size() > 1)
        Log::Warning("Resource \"" + AssetAddress::Escape(path) + "\" has several files; using " +
                     matches.front().filename().string());
    return matches.front();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Find(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    std::string out = text.str();
    if (out.size() >= 3 && out.compare(0, 3, "\xEF\xBB\xBF") == 0) out.erase(0, 3);
    return out;
}

} // namespace engine
