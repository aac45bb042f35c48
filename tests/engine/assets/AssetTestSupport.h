#pragma once
// A throw-away content folder for the asset tests: files are written below it, the asset system
// points at it while the helper lives, and goes back to the previous folder afterwards.

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace engine::assettest {

class ContentFolder {
public:
    explicit ContentFolder(std::filesystem::path root)
        : _root(std::move(root)), _previous(Assets::ContentRoot()) {
        std::filesystem::create_directories(_root / "assets");
        Assets::SetContentRoot(_root);
    }
    ~ContentFolder() { Assets::SetContentRoot(_previous); }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Writes a file below the content folder ("assets/Text/a.txt", "resources/Jsons/x.json").
    void Write(const std::string& relative, std::string_view bytes) const {
        const auto path = _root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Writes the catalog, an "assets" list of the given JSON entries.
    void Catalog(const std::string& entries) const {
        Write("assets/catalog.json", "{\"assets\": [" + entries + "]}");
    }
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
    std::filesystem::path _previous;
};

// True when no line of the capture holds a control character (a refused address must not
// smuggle line breaks or NUL into the log).
inline bool LinesArePrintable(const CaptureSink& logs) {
    for (const LogEntry& entry : logs.Entries())
        for (char c : entry.text)
            if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

} // namespace engine::assettest
