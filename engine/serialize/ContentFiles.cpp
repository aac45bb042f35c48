/*
 * Reads content files by relative path and parses their JSON, reporting failures as false with a
 * reason. Read checks the path's text with Confined before it touches the disk, and gives the text
 * back once the file has been read.
 */
#include "engine/serialize/ContentFiles.h"

#include <fstream>
#include <sstream>

namespace engine::serialize {

bool ContentFiles::Confined(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos)
        return false;
    // Compares whole segments between slashes, so "a/../b" is refused while "a..b" passes. At the
    // last segment `end` is the path's size, and `start` moves one past it, which ends the loop.
    std::size_t start = 0;
    while (start <= relative.size()) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        if (relative.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool ContentFiles::Read(std::string_view relative, std::string& text, std::string& error) const {
    if (!Confined(relative)) {
        error = "refused path '" + std::string(relative) + "' (it leaves the content folder)";
        return false;
    }
    const std::filesystem::path path = _root / std::filesystem::path(std::string(relative));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "file not found";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // A failed open also ends here, since it sets the stream's fail state without end of file.
    if (!in && !in.eof()) {
        error = "cannot read the file";
        return false;
    }
    text = buffer.str();
    return true;
}

// `out` is assigned after a successful parse, so a failure leaves its old value.
bool ParseContent(std::string_view text, Json& out, std::string& reason) {
    try {
        out = Json::parse(text);
        return true;
    } catch (const std::exception& e) {
        std::string_view message = e.what();
        // "[json.exception.parse_error.101] parse error at ...": the bracket names the library's
        // own error code, which tells an author nothing.
        if (message.starts_with("[json.exception.")) {
            const std::size_t close = message.find("] ");
            if (close != std::string_view::npos) message.remove_prefix(close + 2);
        }
        reason = "invalid JSON: " + std::string(message);
        return false;
    }
}

std::string ContentFiles::Label(std::string_view relative) const {
    std::string folder = _root.filename().string();
    // A root written with a trailing slash has an empty file name; its parent path then ends in
    // the folder's name.
    if (folder.empty()) folder = _root.parent_path().filename().string();
    return (folder.empty() ? std::string() : folder + "/") + std::string(relative);
}

} // namespace engine::serialize
