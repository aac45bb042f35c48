#pragma once
// Read access to the content folder by paths relative to it ("scenes/Startup.json"), confined
// to the folder: absolute paths, "..", backslashes and NUL are refused.

#include "engine/serialize/Json.h"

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

// Parses a content document; false with the reason ("invalid JSON: parse error at line 3,
// column 7: ...", without the library's own prefix) for any failure of the JSON library, so that
// error lines read "file: /: reason" like every other content error.
bool ParseContent(std::string_view text, Json& out, std::string& reason);

} // namespace engine::serialize
