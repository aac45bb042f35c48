// The scene under a real context (xvfb-run): the target's range (8 bits while the exposure leaves
// the picture as it is or brightens it, half floats while it darkens, so a highlight brighter than
// white comes back from a darkening exposure as bright as it should) and vertex colours.

#include "tests/engine/backend/GlTestSupport.h"

#include "engine/backend/sdl/GlDevice.h"

#include <vector>

namespace engine::gltest {
namespace {

using render::Material;
using render::RenderFrame;

class GlScene : public WindowSuite {};

TEST_F(GlScene, OnlyADarkeningExposureKeepsColoursAboveWhite) {
    const auto mesh = Quad(-1.0f, -1.0f, 1.0f, 1.0f);
    // 1.6 times white: clipped to white in 8 bits, 0.8 after one stop down in half floats.
    const Material bright = Unlit({1.6f, 0.4f, 0.2f, 1.0f});
    struct Case {
        float exposure;
        bool highRange;
        Rgb pixel;
    };
    const Case cases[] = {
        {-1.0f, true, {Byte(0.8f), Byte(0.2f), Byte(0.1f)}},
        {0.0f, false, {255, Byte(0.4f), Byte(0.2f)}},
        {1.0f, false, {255, Byte(0.8f), Byte(0.4f)}},
    };
    // Both ways between the ranges, so a target left over from the other range is not reused.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            SCOPED_TRACE("exposure " + std::to_string(c.exposure));
            RenderFrame frame = ClipSpaceFrame(96, 64);
            frame.post.postExposure = c.exposure;
            frame.opaque.push_back({mesh.get(), 0, &bright});
            Device().Render(frame);
            EXPECT_EQ(Device().SceneInHighRange(), c.highRange);
            EXPECT_TRUE(Near(Pixel(Device().ReadBack(), 48, 32), c.pixel));
        }
}

TEST_F(GlScene, VertexColoursTintTheMaterialColour) {
    auto mesh = Quad(-1.0f, -1.0f, 1.0f, 1.0f);
    const Material grey = Unlit({0.5f, 0.5f, 0.5f, 1.0f});
    RenderFrame frame = ClipSpaceFrame(96, 64);
    frame.opaque.push_back({mesh.get(), 0, &grey});
    Device().Render(frame);
    EXPECT_TRUE(Near(Pixel(Device().ReadBack(), 48, 32), {Byte(0.5f), Byte(0.5f), Byte(0.5f)}))
        << "without colours: the material's";
    std::vector<Color> colors(4, Color(1.0f, 0.5f, 0.0f, 1.0f));
    mesh->SwapColors(colors);
    Device().Render(frame);
    EXPECT_TRUE(Near(Pixel(Device().ReadBack(), 48, 32), {Byte(0.5f), Byte(0.25f), 0}));
}

} // namespace
} // namespace engine::gltest
