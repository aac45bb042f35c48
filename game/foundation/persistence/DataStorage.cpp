#include "game/foundation/persistence/DataStorage.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/serialize/StoreText.h"
#include "engine/text/Format.h"
#include "engine/text/Utf8.h"
#include "game/foundation/persistence/EncryptionUtility.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace Managers {

namespace fs = std::filesystem;

std::string SaveFileTypeName(SaveFileType type) {
    switch (type) {
    case SaveFileType::System: return "System";
    case SaveFileType::Progress: return "Progress";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

namespace {

DataStorage::FileOps RealOps() {
    return {[](const char* p, int f, mode_t m) { return ::open(p, f, m); }, &::write, &::fsync, &::close,
            &::rename};
}

// Files found unreadable at load: kept aside before the first write replaces them.
std::set<std::string>& Unreadable() {
    static std::set<std::string> paths;
    return paths;
}

std::runtime_error SystemError(const std::string& what, int error = errno) {
    return std::runtime_error(what + ": " + std::strerror(error));
}

void WriteAll(DataStorage::FileOps& ops, int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ops.write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw SystemError("write failed");
        done += static_cast<std::size_t>(n);
    }
}

// Makes the rename itself durable.
void SyncFolder(DataStorage::FileOps& ops, const fs::path& folder) {
    const int fd = ops.open(folder.c_str(), O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) throw SystemError("cannot open the save folder");
    const int synced = ops.fsync(fd);
    const int error = errno;
    ops.close(fd);
    if (synced != 0) throw SystemError("fsync of the save folder failed", error);
}

void AtomicWrite(const std::string& path, const std::string& text) {
    auto& ops = DataStorage::Ops();
    const std::string temporary = path + ".tmp";
    const int fd = ops.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw SystemError("cannot create " + temporary);
    try {
        WriteAll(ops, fd, text);
        if (ops.fsync(fd) != 0) throw SystemError("fsync failed");
    } catch (...) {
        ops.close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (ops.close(fd) != 0) {
        const auto error = SystemError("close failed");
        ::unlink(temporary.c_str());
        throw error;
    }
    if (ops.rename(temporary.c_str(), path.c_str()) != 0) {
        const auto error = SystemError("rename failed");
        ::unlink(temporary.c_str());
        throw error;
    }
    SyncFolder(ops, fs::path(path).parent_path());
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

// Moves an unreadable file aside under a name no earlier copy holds.
void KeepUnreadable(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    const std::string base = path + ".unreadable-" + Timestamp();
    std::string target = base;
    for (int n = 1; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    if (DataStorage::Ops().rename(path.c_str(), target.c_str()) != 0)
        throw SystemError("cannot keep the unreadable file " + path);
    engine::Log::Warning(engine::text::Format("The unreadable save file {0} was kept as {1}", path, target));
}

// A reader's failure may quote the file's own bytes: the log takes them as "\xNN" so that its
// line stays text.
std::string Printable(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const char32_t c = engine::text::DecodeAt(text, i, length);
        if (c == engine::text::InvalidCodePoint || c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[i]));
            out += hex;
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

} // namespace

DataStorage::FileOps& DataStorage::Ops() {
    static FileOps ops = RealOps();
    return ops;
}

void DataStorage::ResetOps() { Ops() = RealOps(); }

void DataStorage::ForgetUnreadable() { Unreadable().clear(); }

std::string DataStorage::GetSaveFilePath(SaveFileType type, std::uint8_t index) {
    const fs::path folder = engine::platform::Application::DataFolder();
    switch (type) {
    case SaveFileType::System: return (folder / "settings.data").string();
    case SaveFileType::Progress: return (folder / engine::text::Format("progress_{0}.data", int(index))).string();
    }
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'type')");
}

void DataStorage::SaveToFile(SaveFileType type, const SaveStore& data, std::uint8_t index) {
    try {
        const std::string path = GetSaveFilePath(type, index);
        const std::string text = EncryptionUtility::Encrypt(engine::serialize::WriteStoreText(data.ToTypedEntries()));
        if (Unreadable().count(path)) {
            KeepUnreadable(path);
            Unreadable().erase(path);
        }
        AtomicWrite(path, text);
    } catch (const std::exception& e) {
        engine::Log::Error(engine::text::Format("Failed to save {0} data: {1}", SaveFileTypeName(type), e.what()));
    }
}

SaveStore DataStorage::LoadFromFile(SaveFileType type, std::uint8_t index) {
    std::string path;
    try {
        path = GetSaveFilePath(type, index);
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        if (!fs::exists(status)) return SaveStore();
        // A folder or a device in the file's place reads as nothing; kept aside, it makes way for
        // the next write instead of failing every one.
        if (!fs::is_regular_file(status)) throw std::runtime_error(path + " is not a file");
        // The stores hold a few dozen small entries: a file this large is not one of ours, and
        // reading and deciphering it would hold up the start.
        if (const auto size = fs::file_size(path, ec); !ec && size > DataStorage::MaxFileBytes)
            throw std::runtime_error(engine::text::Format("{0} holds {1} bytes, more than a save file can ({2})",
                                                          path, size, DataStorage::MaxFileBytes));
        std::ifstream file(path, std::ios::binary);
        if (!file) throw std::runtime_error("cannot open " + path);
        std::ostringstream text;
        text << file.rdbuf();
        if (file.bad()) throw std::runtime_error("cannot read " + path);
        SaveStore store;
        if (text.str().empty()) {
            // Nothing to lose and nothing to keep aside, but a file that was written and is now
            // empty is worth a word: the disk or another program emptied it.
            engine::Log::Warning(
                engine::text::Format("The save file {0} is empty; it is read as a first launch", path));
        } else {
            const std::string plain = EncryptionUtility::Decrypt(text.str());
            store = SaveStore::FromGenericEntries(engine::serialize::ReadStoreText(plain));
        }
        // A file repaired since an earlier failed load is the player's again: it is not kept aside.
        Unreadable().erase(path);
        return store;
    } catch (const std::exception& e) {
        if (!path.empty()) Unreadable().insert(path);
        engine::Log::Error(
            engine::text::Format("Failed to load {0} data: {1}", SaveFileTypeName(type), Printable(e.what())));
        return SaveStore();
    }
}

} // namespace Managers
