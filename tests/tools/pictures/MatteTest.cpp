// Cutting rendered shots out of their background, and the soft outline laid under them.

#include "tools/pictures/Matte.h"

#include <gtest/gtest.h>

namespace pictures {
namespace {

engine::render::Image Column(std::vector<std::uint8_t> grey) {
    engine::render::Image image{1, static_cast<int>(grey.size()), {}};
    for (std::uint8_t g : grey)
        image.rgb.insert(image.rgb.end(), {g, g, g});
    return image;
}

// One pixel per case, as the renders over black and over white show it; rows of the image go
// from the bottom and the picture's from the top.
TEST(Matte, CoverageAndColourComeFromTheTwoBackgrounds) {
    struct Case {
        std::uint8_t overBlack, overWhite;
        float alpha, colour;
    };
    const std::vector<Case> cases{
        {0, 255, 0.0f, 0.0f},           // background
        {200, 200, 1.0f, 200 / 255.0f}, // solid model
        {64, 191, 128 / 255.0f, 0.5f},  // half-covered edge or see-through glass
        {0, 0, 1.0f, 0.0f},             // solid black stays, it is not background
    };
    std::vector<std::uint8_t> black, white;
    for (auto it = cases.rbegin(); it != cases.rend(); ++it) {
        black.push_back(it->overBlack);
        white.push_back(it->overWhite);
    }
    const Canvas picture = Matte(Column(black), Column(white));
    for (int y = 0; y < static_cast<int>(cases.size()); ++y) {
        const Color& p = picture.At(0, y);
        EXPECT_NEAR(p.a, cases[static_cast<std::size_t>(y)].alpha, 0.003f) << "case " << y;
        if (p.a > 0.0f) {
            EXPECT_NEAR(p.r / p.a, cases[static_cast<std::size_t>(y)].colour, 0.01f) << "case " << y;
        }
    }
}

TEST(Matte, SoftOutlineRingsTheSilhouetteAndLeavesItAlone) {
    Canvas picture(21, 21);
    picture.At(10, 10) = {0.8f, 0.4f, 0.2f, 1.0f};
    const Color ink{0.1f, 0.05f, 0.0f, 0.9f};
    SoftOutline(picture, 3.0f, ink);
    EXPECT_EQ(picture.At(10, 10).a, 1.0f);
    EXPECT_FLOAT_EQ(picture.At(10, 10).r, 0.8f) << "the model lies over its outline";
    EXPECT_NEAR(picture.At(13, 10).a, 0.9f, 1e-5f) << "full strength within the width";
    EXPECT_GT(picture.At(15, 10).a, 0.0f);
    EXPECT_LT(picture.At(15, 10).a, 0.9f) << "softening over the next width";
    EXPECT_EQ(picture.At(17, 10).a, 0.0f);
    EXPECT_EQ(picture.At(0, 0).a, 0.0f);
}

} // namespace
} // namespace pictures
