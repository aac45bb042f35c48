#include "engine/render/PictureTexture.h"

#include "engine/assets/Asset.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using engine::TextureAsset;
using engine::render::TextureOfPicture;

// Two rows, red over blue, as picture files hold them (top row first).
std::shared_ptr<const TextureAsset> RedOverBlue() {
    return std::make_shared<TextureAsset>(1, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
}

TEST(RenderPictureTexture, OnePictureGivesOneSharedTextureStandingUpright) {
    EXPECT_EQ(TextureOfPicture(nullptr), nullptr);

    const auto picture = RedOverBlue();
    auto texture = TextureOfPicture(picture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Pixels()[0], 0) << "textures start at the bottom row: blue";
    EXPECT_EQ(texture->Pixels()[4], 255) << "then red";
    EXPECT_EQ(TextureOfPicture(picture), texture) << "the same picture shares its texture";

    const auto other = RedOverBlue();
    EXPECT_NE(TextureOfPicture(other), texture) << "another picture with the same pixels";

    texture.reset(); // nobody shows it any more: it is made again when asked for
    auto again = TextureOfPicture(picture);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Height(), 2);
}

} // namespace
