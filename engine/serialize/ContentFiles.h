#pragma once
// Read access to the content folder by paths relative to it ("scenes/Startup.json"), confined
// to the folder: absolute paths, "..", backslashes and NUL are refused.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::serialize {

class ContentFiles {
public:
    // Files below `root` (the content folder).
    explicit ContentFiles(std::filesystem::path root) : _root(std::move(root)) {}

    // The content folder.
    const std::filesystem::path& Root() const { return _root; }
    // Reads a whole file; false with the reason when it is refused, missing or unreadable.
    bool Read(std::string_view relative, std::string& text, std::string& error) const;
    // How error lines name a file: the content folder's own name, then the relative path
    // ("content/scenes/Startup.json").
    std::string Label(std::string_view relative) const;
    // True when a relative path stays inside the folder.
    static bool Confined(std::string_view relative);

private:
    std::filesystem::path _root;
};

} // namespace engine::serialize
