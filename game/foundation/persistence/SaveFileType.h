#pragma once
// Which store, and which file, a saved key lives in.

#include <cstdint>
#include <string>

namespace Managers {

enum class SaveFileType : std::int32_t {
    System = 0,   // the settings: "settings.data"
    Progress = 1, // coins, purchases, decorations, parts: "progress_{0}.data"
};

// "System" or "Progress"; the number for any other value.
std::string SaveFileTypeName(SaveFileType type);

} // namespace Managers
