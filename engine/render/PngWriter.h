#pragma once
// Writing a read-back frame (or any captured picture) as a PNG file; game code saves photos with it.

#include "engine/render/RenderFrame.h"

#include <filesystem>
#include <string>

namespace engine {

// Writes the image as an RGB PNG the right way up (the image's rows start at the bottom, a
// PNG's at the top); false with a reason in `error`.
bool WritePng(const render::Image& image, const std::filesystem::path& path, std::string& error);

} // namespace engine
