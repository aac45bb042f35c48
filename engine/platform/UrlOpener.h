#pragma once
// Opens web addresses in the player's browser, and nothing else.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

// Hands http and https URLs to the desktop's opener; every other URL is refused with a warning.
class UrlOpener {
public:
    // Starts program with args (the program name is not among them); true when it started.
    using Launcher = std::function<bool(const std::string& program, const std::vector<std::string>& args)>;

    // Opens the URL through the launcher as "xdg-open" with the URL as its one argument;
    // false when the URL is refused or the launcher fails.
    static bool Open(std::string_view url);
    // True for an http or https URL (scheme in any case) in well-formed UTF-8 with no control
    // character (C0, DEL, C1) and no bidirectional formatting character.
    static bool IsAllowed(std::string_view url);
    // Replaces the launcher; an empty function restores the default.
    static void SetLauncher(Launcher launcher);
    // The default launcher: fork and exec, no shell, output to /dev/null, never waits for the
    // program; the program inherits no descriptor but standard input, output and error.
    static bool LaunchDetached(const std::string& program, const std::vector<std::string>& args);
};

} // namespace engine::platform
