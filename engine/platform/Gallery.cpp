#include "engine/platform/Gallery.h"

#include "engine/core/Log.h"
#include "engine/render/PngWriter.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine::platform {

namespace {

std::string_view Switch() {
    const char* value = std::getenv(Gallery::SwitchVariable);
    return value ? std::string_view(value) : std::string_view();
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The value between the quotes with its backslash escapes undone; nullopt for an unquoted value,
// a missing closing quote, or a '$' that is not escaped (only the leading $HOME may expand).
std::optional<std::string> Unquote(std::string_view value, bool& leadingHome) {
    if (value.size() < 2 || value.front() != '"') return std::nullopt;
    value.remove_prefix(1);
    leadingHome = value.starts_with("$HOME") && (value.size() == 5 || value[5] == '/' || value[5] == '"');
    if (leadingHome) value.remove_prefix(5);
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"') return Trim(value.substr(i + 1)).empty() ? std::optional(out) : std::nullopt;
        if (c == '$' || c == '`') return std::nullopt;
        if (c == '\\') {
            if (++i == value.size()) return std::nullopt;
            out += value[i];
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

// Creates the first free one of name, stem-1.ext, stem-2.ext ... in folder, exclusively, so that
// two saves in the same second never share a file; empty on failure with errno set.
std::filesystem::path ReserveFreePath(const std::filesystem::path& folder, std::string_view fileName) {
    const std::filesystem::path name{std::string(fileName)};
    const std::string stem = name.stem().string(), extension = name.extension().string();
    for (int n = 0; n < 100000; ++n) {
        std::filesystem::path candidate =
            folder / (n == 0 ? name.string() : stem + "-" + std::to_string(n) + extension);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        if (errno != EEXIST) return {};
    }
    errno = EEXIST;
    return {};
}

} // namespace

GalleryPermission Gallery::CheckWritePermission() {
    const std::string_view mode = Switch();
    if (mode == "deny") return GalleryPermission::Denied;
    if (mode == "ask") return GalleryPermission::ShouldAsk;
    return GalleryPermission::Granted;
}

Task<GalleryPermission> Gallery::RequestWritePermission() {
    // Read before the wait: the answer belongs to the moment of asking.
    const GalleryPermission answer =
        Switch() == "deny" ? GalleryPermission::Denied : GalleryPermission::Granted;
    co_await NextFrame();
    co_return answer;
}

std::optional<std::filesystem::path> Gallery::ParsePicturesDir(std::string_view text, std::string_view home) {
    std::optional<std::filesystem::path> found;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        const std::string_view entry = Trim(line);
        if (entry.empty() || entry.front() == '#') continue;
        const std::size_t eq = entry.find('=');
        if (eq == std::string_view::npos || Trim(entry.substr(0, eq)) != "XDG_PICTURES_DIR") continue;
        bool leadingHome = false;
        const std::optional<std::string> value = Unquote(Trim(entry.substr(eq + 1)), leadingHome);
        if (!value) continue;
        if (leadingHome) {
            if (home.empty()) continue;
            found = std::filesystem::path(std::string(home) + *value);
        } else if (!value->empty() && value->front() == '/') {
            found = std::filesystem::path(*value);
        }
    }
    return found;
}

std::optional<std::filesystem::path> Gallery::PicturesFolder() {
    const char* homeVar = std::getenv("HOME");
    const std::string home = homeVar ? homeVar : "";
    std::filesystem::path config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        config = xdg;
    else if (!home.empty())
        config = std::filesystem::path(home) / ".config";
    if (!config.empty()) {
        std::ifstream file(config / "user-dirs.dirs", std::ios::binary);
        if (file) {
            std::ostringstream text;
            text << file.rdbuf();
            if (auto dir = ParsePicturesDir(text.str(), home)) return dir;
        }
    }
    if (home.empty()) return std::nullopt;
    return std::filesystem::path(home) / "Pictures";
}

void Gallery::SaveImage(const render::Image& image, std::string_view album, std::string_view fileName,
                        const SaveCallback& done) {
    auto finish = [&](bool success, const std::string& path) {
        if (done) done(success, path);
    };
    if (!IsPlainName(album) || !IsPlainName(fileName)) {
        Log::Error("Gallery: refused to save \"" + std::string(fileName) + "\" into album \"" +
                   std::string(album) + "\": not a plain name");
        return finish(false, "");
    }
    const std::optional<std::filesystem::path> pictures = PicturesFolder();
    if (!pictures) {
        Log::Error("Gallery: no pictures folder (HOME is not set)");
        return finish(false, "");
    }
    const std::filesystem::path folder = *pictures / std::string(album);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("Gallery: cannot create " + folder.string() + ": " + ec.message());
        return finish(false, "");
    }
    const std::filesystem::path path = ReserveFreePath(folder, fileName);
    if (path.empty()) {
        Log::Error("Gallery: cannot create a file in " + folder.string() + ": " + std::strerror(errno));
        return finish(false, "");
    }
    std::string error;
    if (!WritePng(image, path, error)) {
        std::filesystem::remove(path, ec);
        Log::Error("Gallery: cannot write " + path.string() + ": " + error);
        return finish(false, "");
    }
    finish(true, path.string());
}

} // namespace engine::platform
