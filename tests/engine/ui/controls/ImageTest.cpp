#include "engine/ui/controls/Image.h"

#include "engine/render/Material.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/StyleCascade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace engine::ui;
using engine::render::OverlayBatch;

struct Drawn {
    float x0, y0, x1, y1, u0, v0, u1, v1;
};

// The picture's drawn box and the part of it sampled: its edge lies half-way across the soft
// fringe, between each solid vertex and the clear one written after it, which samples the corner.
Drawn Extent(const OverlayBatch& batch) {
    const float big = std::numeric_limits<float>::max();
    Drawn d{big, big, -big, -big, big, big, -big, -big};
    for (std::size_t i = 0; i + 1 < batch.vertices.size(); i += 2) {
        const auto& v = batch.vertices[i + 1];
        const float x = (v.x + batch.vertices[i].x) * 0.5f, y = (v.y + batch.vertices[i].y) * 0.5f;
        d.x0 = std::min(d.x0, x), d.y0 = std::min(d.y0, y);
        d.x1 = std::max(d.x1, x), d.y1 = std::max(d.y1, y);
        d.u0 = std::min(d.u0, v.u), d.v0 = std::min(d.v0, v.v);
        d.u1 = std::max(d.u1, v.u), d.v1 = std::max(d.v1, v.v);
    }
    return d;
}

TEST(UiImage, ScaleModesPlaceAndCropThePicture) {
    // A 200x100 picture into a 100x100 box at (10, 20).
    auto texture =
        std::make_shared<engine::render::Texture>(200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255));
    struct Case {
        ImageScaleMode mode;
        Drawn expected;
    };
    const Case cases[] = {
        {ImageScaleMode::ScaleToFit, {10, 45, 110, 95, 0, 0, 1, 1}},
        {ImageScaleMode::ScaleAndCrop, {10, 20, 110, 120, 0.25f, 0, 0.75f, 1}},
        {ImageScaleMode::StretchToFill, {10, 20, 110, 120, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        auto image = Image::Create("icon");
        image->SetTexture(texture);
        image->SetScaleMode(c.mode);
        image->SetTint(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
        OverlayBatch batch;
        DrawList list;
        list.Begin(batch);
        image->PaintContent(list, Rect{10, 20, 100, 100}, 1.0f);
        ASSERT_FALSE(batch.vertices.empty());
        ASSERT_EQ(batch.commands.size(), 1u);
        EXPECT_EQ(batch.commands[0].texture, texture);
        EXPECT_EQ(batch.vertices[0].g, 255);
        EXPECT_EQ(batch.vertices[0].r, 0);
        const Drawn d = Extent(batch);
        const Drawn& e = c.expected;
        const int mode = static_cast<int>(c.mode);
        EXPECT_NEAR(d.x0, e.x0, 1e-3) << mode;
        EXPECT_NEAR(d.y0, e.y0, 1e-3) << mode;
        EXPECT_NEAR(d.x1, e.x1, 1e-3) << mode;
        EXPECT_NEAR(d.y1, e.y1, 1e-3) << mode;
        EXPECT_NEAR(d.u0, e.u0, 1e-3) << mode;
        EXPECT_NEAR(d.v0, e.v0, 1e-3) << mode;
        EXPECT_NEAR(d.u1, e.u1, 1e-3) << mode;
        EXPECT_NEAR(d.v1, e.v1, 1e-3) << mode;
    }

    auto image = Image::Create("icon");
    float w = 0, h = 0;
    EXPECT_FALSE(image->MeasureContent(0, w, h)) << "no picture, no natural size";
    image->SetTexture(texture);
    ASSERT_TRUE(image->MeasureContent(0, w, h));
    EXPECT_FLOAT_EQ(w, 200.0f);
    EXPECT_FLOAT_EQ(h, 100.0f);
}

} // namespace
