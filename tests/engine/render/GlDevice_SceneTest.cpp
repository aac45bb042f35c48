// The scene under a real context (xvfb-run): the target's range (8 bits while the exposure leaves
// the picture as it is or brightens it, half floats while it darkens, so a highlight brighter than
// white comes back from a darkening exposure as bright as it should) and vertex colours.

#include "tests/engine/backend/GlTestSupport.h"

#include "engine/backend/sdl/GlDevice.h"

#include <string>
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

// Multisampled or not, blended surfaces are hidden behind opaque ones and add over what lies behind.
TEST_F(GlScene, BlendedSurfacesAreDepthTestedAgainstTheOpaqueOnes) {
    const auto opaque = Quad(-1.0f, -1.0f, 0.0f, 1.0f, 0.0f); // the left half
    const Material red = Unlit({1.0f, 0.0f, 0.0f, 1.0f});
    Material glow("Additive");
    glow.SetColor("_Color", {0.0f, 1.0f, 0.0f, 0.5f});
    for (int samples : {1, 4})
        for (float depth : {0.5f, -0.5f}) {
            const bool inFront = depth < 0.0f;
            SCOPED_TRACE(std::to_string(samples) + " samples, the glow " + (inFront ? "in front" : "behind"));
            const auto veil = Quad(-1.0f, -1.0f, 1.0f, 1.0f, depth);
            RenderFrame frame = ClipSpaceFrame(96, 64);
            frame.msaaSamples = samples;
            frame.opaque.push_back({opaque.get(), 0, &red});
            frame.transparent.push_back({veil.get(), 0, &glow});
            Device().Render(frame);
            const render::Image image = Device().ReadBack();
            const Rgb left = inFront ? Rgb{255, Byte(0.5f), 0} : Red;
            EXPECT_TRUE(Near(Pixel(image, 24, 32), left)) << "over the opaque half";
            EXPECT_TRUE(Near(Pixel(image, 72, 32), {0, Byte(0.5f), 255})) << "over the background";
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
