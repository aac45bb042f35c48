#pragma once
// What the running program knows about itself and its desktop: name, arguments, folders, clock.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

// The local wall-clock time, split into fields (month 1-12, day 1-31).
struct LocalDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Process-wide application services; start-up sets the product name, the arguments and any data folder.
class Application {
public:
    // Records the command line, the program path first.
    static void SetCommandLineArguments(std::vector<std::string> arguments);
    // Records the command line from main's parameters.
    static void SetCommandLineArguments(int argc, const char* const* argv);
    // The command line as recorded, the program path first.
    static std::vector<std::string> CommandLineArguments();

    // Sets the product name (from the app config).
    static void SetProductName(std::string productName);
    // The product name, empty until set.
    static std::string ProductName();

    // Uses this folder for persistent data (--data-dir), creating it; nullopt returns to the default.
    // On failure logs an error, keeps the previous choice and returns false.
    static bool SetDataFolderOverride(std::optional<std::filesystem::path> folder);
    // The persistent data folder, created if missing; throws std::runtime_error when it has no
    // product name to go by or cannot be created.
    static std::filesystem::path DataFolder();
    // Replaces a file of the data folder with the text, written aside first and renamed, so a
    // reader never sees half of it. On failure `failure` names the file that failed (and why).
    static bool ReplaceDataFile(std::string_view name, std::string_view text, std::string& failure);
    // Where the desktop keeps a product's data: $XDG_DATA_HOME or ~/.local/share, then the
    // product's folder, with a trailing slash; not created.
    static std::filesystem::path DefaultDataFolder(std::string_view productName);

    // The user's Pictures folder: XDG_PICTURES_DIR from user-dirs.dirs, else ~/Pictures.
    static std::filesystem::path PicturesFolder();
    // False: this build runs on desktops only.
    static bool IsMobilePlatform() { return false; }
    // The local date and time now.
    static LocalDateTime LocalNow();
};

} // namespace engine::platform
