// The scene under a real context (xvfb-run): the target's range (8 bits while the exposure leaves
// the picture as it is or brightens it, half floats while it darkens, so a highlight brighter than
// white comes back from a darkening exposure as bright as it should), vertex colours, additive
// surfaces in fog, and depth of
// field mixing in a blurred copy of the scene by each pixel's distance from the focus.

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

// An additive surface fades out in fog by its distance instead of taking the fog's colour: it adds
// all of itself before the fog starts, half half-way, nothing past the end.
TEST_F(GlScene, AdditiveSurfacesFadeOutInFog) {
    // A sparkle-sized square one unit ahead: the fog is worked out at its corners.
    const auto veil = Quad(-0.05f, -0.05f, 0.05f, 0.05f);
    Material glow("Additive");
    glow.SetColor("_Color", {0.0f, 0.8f, 0.0f, 1.0f});
    struct Case {
        const char* name;
        bool fog;
        float start, end;
        int green;
    };
    for (const Case& c :
         {Case{"no fog", false, 0.0f, 0.5f, Byte(0.8f)}, Case{"before", true, 2.0f, 3.0f, Byte(0.8f)},
          Case{"half-way", true, 0.0f, 2.0f, Byte(0.4f)}, Case{"past the end", true, 0.0f, 0.5f, 0}}) {
        SCOPED_TRACE(c.name);
        RenderFrame frame = ClipSpaceFrame(96, 64, Color::Black);
        frame.fog = {c.fog, {1.0f, 0.0f, 1.0f, 1.0f}, c.start, c.end};
        frame.transparent.push_back({veil.get(), 0, &glow});
        Device().Render(frame);
        EXPECT_TRUE(Near(Pixel(Device().ReadBack(), 48, 32), {0, c.green, 0}));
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

// A red surface in focus on the left half, the far background out of focus on the right: the red
// keeps its exact colour up to its edge, and the background takes red on only near the edge. Both
// at the picture's size and at a smaller scene, where the composite scales the scene up.
TEST_F(GlScene, DepthOfFieldKeepsInFocusPixelsExactAndBlursTheRest) {
    const auto near = Quad(-1.0f, -1.0f, 0.0f, 1.0f, 0.0f);
    const Material red = Unlit(Color::Red);
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE("render scale " + std::to_string(scale));
        RenderFrame frame = ClipSpaceFrame(96, 64, Color::Black);
        frame.renderScale = scale;
        frame.opaque.push_back({near.get(), 0, &red});
        frame.post.depthOfField = true;
        // Where the quad's depth (0 in clip space) lies between the identity camera's planes.
        const float n = frame.camera.nearPlane, f = frame.camera.farPlane;
        frame.post.focusDistance = 2.0f * n * f / (f + n);
        frame.post.blurStrength = 1.0f;
        Device().Render(frame);
        const render::Image image = Device().ReadBack();
        // Scaled up, the last red column of the picture already takes in the black beside it.
        const int lastRed = scale == 1.0f ? 47 : 45;
        for (int x : {2, 30, lastRed})
            EXPECT_EQ(Pixel(image, x, 32), Red) << "in focus at column " << x;
        EXPECT_GT(Pixel(image, 49, 32)[0], 20) << "the background beside the edge";
        EXPECT_EQ(Pixel(image, 90, 32), (Rgb{0, 0, 0})) << "the background far from the edge";
    }
}

} // namespace
} // namespace engine::gltest
