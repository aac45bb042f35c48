#pragma once
// The photo gallery of the desktop: whether the game may write pictures there, and saving a
// picture into an album. The album is a folder below the player's pictures folder (XDG
// "PICTURES" from user-dirs.dirs, else $HOME/Pictures). A save never replaces a file: a taken
// name gets "-1", "-2", ... before its extension. The environment variable CAVE_PAWS_GALLERY
// switches the permission for trying the other paths: "deny" refuses it, "ask" makes the check
// answer ShouldAsk and a request grant it; unset (or anything else) grants it, as a desktop
// does. Static; main thread only; saving writes the file synchronously and calls back before
// it returns.

#include "engine/core/Task.h"
#include "engine/render/RenderFrame.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

// The answer to a permission check or request.
enum class GalleryPermission { Denied, Granted, ShouldAsk };

class Gallery {
public:
    Gallery() = delete;

    // The environment variable that switches the permission.
    static constexpr const char* SwitchVariable = "CAVE_PAWS_GALLERY";

    // Called once a save ended: whether the file was written, and its path ("" when none).
    using SaveCallback = std::function<void(bool success, const std::string& path)>;

    // Whether pictures may be written now.
    static GalleryPermission CheckWritePermission();
    // Asks for the permission; the answer arrives in the frame loop, never inside the call.
    static Task<GalleryPermission> RequestWritePermission();
    // Writes the picture as a PNG named fileName into the album; album and file name must be
    // plain names (no folder part, not "." or ".."). Failures are logged and reported as false.
    static void SaveImage(const render::Image& image, std::string_view album, std::string_view fileName,
                          const SaveCallback& done);

    // The player's pictures folder; nullopt when neither user-dirs.dirs nor HOME names one.
    static std::optional<std::filesystem::path> PicturesFolder();
    // The "XDG_PICTURES_DIR" value of a user-dirs.dirs text with $HOME expanded; nullopt when the
    // text has no usable one (only "$HOME/..." and absolute paths count; nothing else expands).
    static std::optional<std::filesystem::path> ParsePicturesDir(std::string_view text,
                                                                 std::string_view home);
};

} // namespace engine::platform
