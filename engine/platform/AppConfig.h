#pragma once
// The studio's settings for this build: product name, save salt, advert unit id.
// The salt and the advert id are secrets of the build: nothing here ever writes them to the log.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

// Contents of content/config/app.json.
class AppConfig {
public:
    // Reads and checks the file; nullopt with one error line (never quoting the secrets) on failure.
    static std::optional<AppConfig> Load(const std::filesystem::path& path);
    // Checks JSON text; source names it in the error line.
    static std::optional<AppConfig> Parse(std::string_view text, std::string_view source);
    // True for exactly 24 lower-case ASCII letters and digits.
    static bool IsValidSaveSalt(std::string_view salt);

    // The product's name; also names the data folder and the photo album.
    const std::string& ProductName() const { return _productName; }
    // The salt of the save-file key.
    const std::string& SaveSalt() const { return _saveSalt; }
    // The rewarded advert's unit id.
    const std::string& AdvertUnitId() const { return _advertUnitId; }

private:
    std::string _productName;
    std::string _saveSalt;
    std::string _advertUnitId;
};

} // namespace engine::platform
