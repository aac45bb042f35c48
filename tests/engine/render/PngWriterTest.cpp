// Screenshots: a read-back image (bottom row first) written as a PNG (top row first).

#include "engine/render/PngWriter.h"

#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <filesystem>

namespace engine {
namespace {

TEST(PngWriter, WritesThePictureTheRightWayUp) {
    // 3×2: a red bottom row, a white top row, and one blue pixel at the bottom right.
    render::Image image{3, 2, {255, 0, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}};
    const testing::TestWorld world; // for its own temporary folder
    const auto path = world.DataFolder() / "picture.png";
    std::string error;
    ASSERT_TRUE(WritePng(image, path, error)) << error;

    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(width, 3);
    ASSERT_EQ(height, 2);
    const std::vector<std::uint8_t> decoded(pixels, pixels + 3 * 2 * 3);
    stbi_image_free(pixels);
    // PNG rows run from the top.
    EXPECT_EQ(decoded, (std::vector<std::uint8_t>{255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255,
                                                  0, 0, 0, 0, 255}));
}

TEST(PngWriter, RefusesImagesWithoutTheirPixels) {
    std::string error;
    EXPECT_FALSE(WritePng(render::Image{}, "unused.png", error));
    EXPECT_FALSE(WritePng(render::Image{2, 2, {1, 2, 3}}, "unused.png", error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(WritePng(render::Image{1, 1, {1, 2, 3}}, "/nonexistent-folder/x.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
}

} // namespace
} // namespace engine
