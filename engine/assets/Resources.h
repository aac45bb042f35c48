#pragma once
// The built-in resources: files below content/resources/ named by their path without extension
// ("Jsons/credits-data" is content/resources/Jsons/credits-data.json; the manager templates are
// "Managers/<Type>"). They are read at once, on the calling thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    // The folder they live in: the content folder's resources/.
    static std::filesystem::path Root();
    // The file of a resource; nullopt when there is none. A path reaching outside the folder
    // is refused with an error line.
    static std::optional<std::filesystem::path> Find(std::string_view path);
    // The whole text of a resource (a leading byte-order mark dropped); nullopt when there is none.
    static std::optional<std::string> LoadText(std::string_view path);
};

} // namespace engine
