#include "engine/render/PngWriter.h"

// A private copy of the encoder, so it cannot clash with another module's use of stb.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool WritePng(const render::Image& image, const std::filesystem::path& path, std::string& error) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() < stride * static_cast<std::size_t>(image.height)) {
        error = "the image is empty or smaller than its size";
        return false;
    }
    // Starting at the last row with a negative stride writes the top row first.
    const std::uint8_t* top = image.rgb.data() + stride * static_cast<std::size_t>(image.height - 1);
    if (!stbi_write_png(path.string().c_str(), image.width, image.height, 3, top,
                        -static_cast<int>(stride))) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace engine
