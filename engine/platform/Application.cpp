#include "engine/platform/Application.h"

#include "engine/core/Log.h"

#include <ctime>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace engine::platform {

namespace {

struct ApplicationState {
    std::mutex mutex;
    std::vector<std::string> arguments;
    std::string productName;
    std::optional<std::filesystem::path> dataFolderOverride;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// An XDG base-directory variable; empty or relative values count as unset, as the XDG rules say.
std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') return home;
    // Services started without a login environment may lack $HOME; the password entry still knows.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return "/";
}

bool CreateFolder(const std::filesystem::path& folder, std::string& problem) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        problem = error.message();
        return false;
    }
    if (!std::filesystem::is_directory(folder, error)) {
        problem = "not a folder";
        return false;
    }
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The value of one user-dirs.dirs line for key: KEY="value", "\x" escaping x. Only "$HOME/..." and
// absolute paths are valid there; anything else is ignored, as the desktop's own tools do.
std::optional<std::filesystem::path> UserDirValue(std::string_view line, std::string_view key,
                                                  const std::filesystem::path& home) {
    line = TrimBlanks(line);
    if (line.substr(0, key.size()) != key) return std::nullopt;
    line = TrimBlanks(line.substr(key.size()));
    if (line.empty() || line.front() != '=') return std::nullopt;
    line = TrimBlanks(line.substr(1));
    if (line.size() < 2 || line.front() != '"') return std::nullopt;

    std::string value;
    bool closed = false;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            value += line[++i];
        } else if (line[i] == '"') {
            closed = true;
            break;
        } else {
            value += line[i];
        }
    }
    if (!closed) return std::nullopt;

    constexpr std::string_view HomeVariable = "$HOME";
    if (value.compare(0, HomeVariable.size(), HomeVariable) == 0 &&
        (value.size() == HomeVariable.size() || value[HomeVariable.size()] == '/')) {
        std::string rest = value.substr(HomeVariable.size());
        while (!rest.empty() && rest.front() == '/')
            rest.erase(rest.begin());
        return rest.empty() ? home : home / rest;
    }
    if (!value.empty() && value.front() == '/') return std::filesystem::path(value);
    return std::nullopt;
}

} // namespace

void Application::SetCommandLineArguments(std::vector<std::string> arguments) {
    std::lock_guard lock(State().mutex);
    State().arguments = std::move(arguments);
}

void Application::SetCommandLineArguments(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc && argv && argv[i]; ++i)
        arguments.emplace_back(argv[i]);
    SetCommandLineArguments(std::move(arguments));
}

std::vector<std::string> Application::CommandLineArguments() {
    std::lock_guard lock(State().mutex);
    return State().arguments;
}

void Application::SetProductName(std::string productName) {
    std::lock_guard lock(State().mutex);
    State().productName = std::move(productName);
}

std::string Application::ProductName() {
    std::lock_guard lock(State().mutex);
    return State().productName;
}

bool Application::ReplaceDataFile(std::string_view name, std::string_view text, std::string& failure) {
    const std::filesystem::path file = DataFolder() / std::string(name);
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            failure = partial.string();
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) {
        failure = file.string() + ": " + error.message();
        return false;
    }
    return true;
}

bool Application::SetDataFolderOverride(std::optional<std::filesystem::path> folder) {
    if (folder) {
        std::string problem;
        if (folder->empty() || !CreateFolder(*folder, problem)) {
            Log::Error("Cannot use data folder '" + folder->string() +
                       "': " + (folder->empty() ? std::string("empty path") : problem));
            return false;
        }
    }
    std::lock_guard lock(State().mutex);
    State().dataFolderOverride = std::move(folder);
    return true;
}

std::filesystem::path Application::DataFolder() {
    std::filesystem::path folder;
    {
        std::lock_guard lock(State().mutex);
        if (State().dataFolderOverride) {
            folder = *State().dataFolderOverride;
        } else {
            if (State().productName.empty())
                throw std::runtime_error("The data folder is unknown: no product name and no --data-dir");
            folder = DefaultDataFolder(State().productName);
        }
    }
    // Made again on every call: the player may delete the folder while the game runs.
    std::string problem;
    if (!CreateFolder(folder, problem))
        throw std::runtime_error("Cannot create data folder '" + folder.string() + "': " + problem);
    return folder;
}

std::filesystem::path Application::DefaultDataFolder(std::string_view productName) {
    const std::filesystem::path base =
        AbsoluteEnv("XDG_DATA_HOME").value_or(HomeFolder() / ".local" / "share");
    // The trailing slash keeps the folder's text form the same as the desktop library writes it.
    return base / std::filesystem::path(productName) / "";
}

std::filesystem::path Application::PicturesFolder() {
    const std::filesystem::path home = HomeFolder();
    const std::filesystem::path config = AbsoluteEnv("XDG_CONFIG_HOME").value_or(home / ".config");
    std::optional<std::filesystem::path> pictures;
    std::ifstream file(config / "user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        // Later lines win, as when the file is sourced by a shell.
        if (auto value = UserDirValue(line, "XDG_PICTURES_DIR", home)) pictures = std::move(value);
    }
    return pictures.value_or(home / "Pictures");
}

LocalDateTime Application::LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

} // namespace engine::platform
