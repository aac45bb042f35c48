#pragma once
// Save files on disk: paths in the persistent data folder, the enciphered JSON text, and a
// write that never leaves a half-written file behind (temporary file, fsync, rename).

#include "game/foundation/persistence/SaveFileType.h"
#include "game/foundation/persistence/SaveStore.h"

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace Managers {

class DataStorage {
public:
    // The POSIX calls a write goes through; tests replace them to inject faults.
    struct FileOps {
        int (*open)(const char* path, int flags, mode_t mode);
        ssize_t (*write)(int fd, const void* data, std::size_t size);
        int (*fsync)(int fd);
        int (*close)(int fd);
        int (*rename)(const char* from, const char* to);
    };
    // The largest save file that is read; a larger one is handled as unreadable.
    static constexpr std::uintmax_t MaxFileBytes = 4 * 1024 * 1024;

    // The calls in use.
    static FileOps& Ops();
    // Back to the real POSIX calls.
    static void ResetOps();

    // The file of a store: "settings.data" or "progress_{index}.data" in the data folder;
    // any other type fails with an out-of-range error naming "type".
    static std::string GetSaveFilePath(SaveFileType type, std::uint8_t index);
    // Writes the store's enciphered JSON over its file; failures are logged, never thrown.
    static void SaveToFile(SaveFileType type, const SaveStore& data, std::uint8_t index);
    // The store in the file; empty when there is no file, when it is empty (a warning) or when it
    // cannot be read (logged, and kept aside before the next write replaces it).
    static SaveStore LoadFromFile(SaveFileType type, std::uint8_t index);
    // Forgets which files were found unreadable (a new data folder, tests).
    static void ForgetUnreadable();
};

} // namespace Managers
