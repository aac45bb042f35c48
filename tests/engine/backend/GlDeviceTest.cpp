// The GL device under a real context (xvfb-run): what reaches the read-back, the right way up.

#include "GlTestSupport.h"

#include "engine/backend/sdl/GlDevice.h"
#include "engine/core/Log.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderMath.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <optional>

namespace engine::gltest {
namespace {

using render::Material;
using render::RenderFrame;

// The result is the largest power of two that exceeds neither number: 3 requested of 4 gives 2,
// and 16 requested of 8 gives 8. Zero and negative requests come out as 1, a single sample, and
// never as an invalid count.
TEST(GlSampleClamp, RequestsBecomeSupportedCountsAtMostTheOffer) {
    struct Case {
        int requested, offered, expected;
    };
    for (const Case& c : {Case{0, 4, 1}, Case{1, 4, 1}, Case{2, 4, 2}, Case{3, 4, 2}, Case{8, 4, 4},
                          Case{16, 8, 8}, Case{8, 1, 1}, Case{4, 2, 2}, Case{-3, 8, 1}})
        EXPECT_EQ(gl::GlDevice::ClampSamples(c.requested, c.offered), c.expected)
            << c.requested << " requested, " << c.offered << " offered";
}

struct TargetCase {
    float renderScale;
    int samples;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name the parameter in
// failure messages; without it the struct would be shown as raw bytes.
void PrintTo(const TargetCase& c, std::ostream* out) {
    *out << "scale " << c.renderScale << ", " << c.samples << " samples";
}

class GlReadBack : public WindowSuite, public ::testing::WithParamInterface<TargetCase> {};

// Red in the lower-left quadrant only: a flip in either direction moves it to another corner.
TEST_P(GlReadBack, StartsAtTheLowerLeftCornerAtTheWindowSize) {
    // In clip space -1..0 is half of each axis, so the quad fills 48×32 of the 96×64 pixels,
    // starting at the lower left.
    const auto mesh = Quad(-1.0f, -1.0f, 0.0f, 0.0f);
    const Material red = Unlit(Color::Red);
    RenderFrame frame = ClipSpaceFrame(96, 64);
    frame.renderScale = GetParam().renderScale;
    frame.msaaSamples = GetParam().samples;
    // The entry is given plain pointers, so the mesh and the material have to outlive the call to
    // Render.
    frame.opaque.push_back({mesh.get(), 0, &red});

    Device().Render(frame);
    const render::Image image = Device().ReadBack();

    // These are assertions that stop the test because Pixel indexes the buffer without a bounds
    // check; a picture of the wrong size would make the reads below run past its end.
    ASSERT_EQ(image.width, 96);
    ASSERT_EQ(image.height, 64);
    ASSERT_EQ(image.rgb.size(), 96u * 64u * 3u);
    // The scale applies to the scene target alone: at 0.5 the scene is 48 pixels wide while the
    // read-back above is still 96.
    EXPECT_EQ(Device().SceneWidth(), static_cast<int>(std::lround(96 * GetParam().renderScale)));
    // The samples sit four pixels in from each corner (95 - 4 = 91, 63 - 4 = 59), well away from
    // the quad's edges, where scaling or multisampling may mix the colours.
    EXPECT_TRUE(Near(Pixel(image, 4, 4), Red)) << "bottom left";
    EXPECT_TRUE(Near(Pixel(image, 91, 4), Blue)) << "bottom right";
    EXPECT_TRUE(Near(Pixel(image, 4, 59), Blue)) << "top left";
    EXPECT_TRUE(Near(Pixel(image, 91, 59), Blue)) << "top right";
}

INSTANTIATE_TEST_SUITE_P(ScaleAndSamples, GlReadBack,
                         ::testing::Values(TargetCase{1.0f, 1}, TargetCase{0.5f, 1}, TargetCase{1.0f, 4},
                                           TargetCase{0.5f, 4}),
                         [](const ::testing::TestParamInfo<TargetCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the scale is written as a whole percentage: 0.5 with 4
                             // samples becomes Scale50Samples4.
                             return "Scale" + std::to_string(static_cast<int>(info.param.renderScale * 100)) +
                                    "Samples" + std::to_string(info.param.samples);
                         });

class GlDevice : public WindowSuite {
protected:
    render::Image Draw(const RenderFrame& frame) {
        Device().Render(frame);
        return Device().ReadBack();
    }
};

TEST_F(GlDevice, MultisamplingAboveTheOfferIsClampedAndLoggedOnce) {
    // With 8 or more samples on offer the request below would be granted, and there would be no
    // clamping to log.
    if (Device().MaxSamples() >= 8) GTEST_SKIP() << "this GL offers 8 samples; nothing to clamp";
    auto logs = std::make_shared<CaptureSink>();
    Log::AddSink(logs);
    const auto mesh = Quad(-1.0f, -1.0f, 1.0f, 1.0f);
    const Material red = Unlit(Color::Red);
    RenderFrame frame = ClipSpaceFrame(96, 64);
    frame.msaaSamples = 8;
    frame.opaque.push_back({mesh.get(), 0, &red});
    // The same unmet request is made on three frames, so a message written per frame would be
    // counted three times below.
    for (int i = 0; i < 3; ++i)
        Device().Render(frame);
    // The sink comes off before the checks, so it does not stay registered after the test, even
    // when one of them fails.
    Log::RemoveSink(logs);

    EXPECT_EQ(Device().SamplesInUse(), gl::GlDevice::ClampSamples(8, Device().MaxSamples()));
    std::size_t lines = 0;
    // rfind with position 0 can match only at the very start, so this tests for a prefix and
    // ignores whatever follows it in the line.
    for (const LogEntry& entry : logs->Entries())
        if (entry.text.rfind("Multisampling: 8 samples requested", 0) == 0) ++lines;
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(Near(Pixel(Device().ReadBack(), 48, 32), Red));
}

// White surfaces with ambient 0.2 and a light of 0.5: lit faces show 0.7, faces turned away 0.2,
// and fog that ends before the surface shows only the fog colour.
TEST_F(GlDevice, LitSurfacesTakeTheLightTheAmbientAndTheFog) {
    // lightDirection is the way the light travels. {0, 0, 1} runs straight against the quad's -Z
    // normals and adds its full 0.5 to the ambient 0.2; {0, 0, -1} arrives from behind and adds
    // nothing.
    struct Case {
        const char* name;
        Vector3 lightDirection;
        bool fog;
        Rgb expected;
    };
    const auto mesh = Quad(-1.0f, -1.0f, 1.0f, 1.0f);
    Material white("Lit");
    white.SetColor("_Color", Color::White);
    for (const Case& c : {Case{"facing the light", {0, 0, 1}, false, {Byte(0.7f), Byte(0.7f), Byte(0.7f)}},
                          Case{"turned away", {0, 0, -1}, false, {Byte(0.2f), Byte(0.2f), Byte(0.2f)}},
                          Case{"in fog", {0, 0, 1}, true, {Byte(0.6f), Byte(0.4f), Byte(0.2f)}}}) {
        RenderFrame frame = ClipSpaceFrame(96, 64);
        frame.ambient = {0.2f, 0.2f, 0.2f, 1.0f};
        frame.light = {c.lightDirection, Color::White, 0.5f};
        // The fog runs from 0 to 0.5, while the quad at z = 0 is one unit from the camera position
        // at z = -1. It lies past the fog's end, so none of its lit colour is left.
        frame.fog = {c.fog, {0.6f, 0.4f, 0.2f, 1.0f}, 0.0f, 0.5f};
        frame.opaque.push_back({mesh.get(), 0, &white});
        EXPECT_TRUE(Near(Pixel(Draw(frame), 48, 32), c.expected)) << c.name;
    }
}

// A box seen from the front: its face in the middle, the outline's colour just outside its edge,
// the clear colour further out.
TEST_F(GlDevice, OutlinedBoxesGetARimOfTheOutlineColour) {
    // The box reaches from -1 to 1 on each axis, so its front face lies at z = -1, four units from
    // the eye.
    const auto box = render::Primitives::Box({2.0f, 2.0f, 2.0f});
    Material material("Unlit");
    material.SetColor("_Color", Color::Red);
    material.SetColor("_OutlineColor", Color::Green);
    material.SetFloat("_OutlineWidth", 0.3f);
    RenderFrame frame = ClipSpaceFrame(96, 64);
    const Vector3 eye{0.0f, 0.0f, -5.0f};
    frame.camera.view = render::ViewMatrix(eye, Quaternion::Identity);
    frame.camera.projection = render::PerspectiveMatrix(60.0f, 96.0f / 64.0f, 0.1f, 100.0f);
    frame.camera.position = eye;
    frame.opaque.push_back({box.get(), 0, &material, glm::mat4(1.0f), true});

    const render::Image image = Draw(frame);
    const glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
    // Sends a point at mid-height on the front face's plane through the frame's own matrices,
    // divides by w and maps -1..1 to 0..96. The face's edge at x = 1 falls near column 62 and x =
    // 1.15 lands in column 63, so the probe follows the camera if its values are changed.
    auto screenX = [&](float worldX) {
        const glm::vec4 clip = viewProjection * glm::vec4(worldX, 0.0f, -1.0f, 1.0f);
        return static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * 96.0f);
    };
    EXPECT_TRUE(Near(Pixel(image, 48, 32), Red)) << "the box";
    // 1.15 is the middle of the rim: the face ends at 1 and the outline adds 0.3.
    EXPECT_TRUE(Near(Pixel(image, screenX(1.15f), 32), {0, 255, 0})) << "the rim";
    EXPECT_TRUE(Near(Pixel(image, 93, 32), Blue)) << "outside";
}

TEST_F(GlDevice, PostExposureScalesColoursByPowersOfTwo) {
    const auto mesh = Quad(-1.0f, -1.0f, 1.0f, 1.0f);
    const Material grey = Unlit({0.25f, 0.25f, 0.25f, 1.0f});
    for (float exposure : {-1.0f, 0.0f, 1.0f}) {
        RenderFrame frame = ClipSpaceFrame(96, 64);
        frame.post.postExposure = exposure;
        frame.opaque.push_back({mesh.get(), 0, &grey});
        // The values are 0.125, 0.25 and 0.5, stored as 32, 64 and 128. They all stay below 1, so
        // no step is hidden by clipping at white.
        const int expected = Byte(0.25f * std::exp2(exposure));
        EXPECT_TRUE(Near(Pixel(Draw(frame), 48, 32), {expected, expected, expected}))
            << "exposure " << exposure;
    }
}

TEST_F(GlDevice, DepthOfFieldBlursEdgesAwayFromTheFocus) {
    // The right edge at x = 0 falls between columns 47 and 48, so the pixel sampled below touches
    // it.
    const auto mesh = Quad(-1.0f, -1.0f, 0.0f, 1.0f);
    const Material red = Unlit(Color::Red);
    RenderFrame frame = ClipSpaceFrame(96, 64, Color::Black);
    frame.opaque.push_back({mesh.get(), 0, &red});
    // The same frame is drawn before the effect is switched on, which leaves the blur as the only
    // difference between the two samples.
    const Rgb sharp = Pixel(Draw(frame), 48, 32);
    frame.post.depthOfField = true;
    // The focus lies far beyond the quad, which is one unit from the camera position.
    frame.post.focusDistance = 50.0f;
    frame.post.blurStrength = 1.0f;
    const Rgb blurred = Pixel(Draw(frame), 48, 32);
    // The edge column is all red or all black when sharp; blurred it is a mixture.
    EXPECT_TRUE(sharp[0] == 255 || sharp[0] == 0) << sharp[0];
    // The exact mixture depends on the blur's kernel, so only a clear distance from both pure
    // colours is required.
    EXPECT_GT(blurred[0], 20);
    EXPECT_LT(blurred[0], 235);
}

// A zero-valued glitch material changes nothing; scan lines darken some rows and not others.
TEST_F(GlDevice, GlitchPassesReadTheViewAndTheGlobalMaterial) {
    const auto mesh = Quad(-1.0f, -1.0f, 1.0f, 1.0f);
    const Material white = Unlit(Color::White);
    Material idle("Glitch");
    idle.SetFloat("_GlitchIntensity", 0.0f);
    Material scanLines("Glitch");
    scanLines.SetFloat("_ScanLines", 1.0f); // eight lines over the picture
    // Returns the lowest and highest green value in column 48 over all rows. The surface is white,
    // so whatever is darker comes from the glitch passes.
    auto darkestAndBrightest = [&](const Material* view, const Material* global) {
        RenderFrame frame = ClipSpaceFrame(96, 64);
        frame.opaque.push_back({mesh.get(), 0, &white});
        frame.post.glitchView = view;
        frame.post.glitchGlobal = global;
        const render::Image image = Draw(frame);
        // The range starts inverted so that the first row sets both ends.
        std::pair<int, int> range{255, 0};
        for (int y = 0; y < image.height; ++y) {
            range.first = std::min(range.first, Pixel(image, 48, y)[1]);
            range.second = std::max(range.second, Pixel(image, 48, y)[1]);
        }
        return range;
    };
    EXPECT_EQ(darkestAndBrightest(&idle, &idle), std::make_pair(255, 255));
    // The scan lines go into one slot at a time with the idle material in the other, so a pass
    // that ignored its own material would leave the picture evenly white and fail.
    for (auto [view, global] : {std::pair{&scanLines, &idle}, std::pair{&idle, &scanLines}}) {
        const auto [darkest, brightest] = darkestAndBrightest(view, global);
        EXPECT_LT(darkest, 200);
        EXPECT_GT(brightest, 240);
    }
}

TEST_F(GlDevice, ChangedMeshesAreUploadedAgain) {
    const auto mesh = Quad(-1.0f, -1.0f, 0.0f, 0.0f);
    const Material red = Unlit(Color::Red);
    RenderFrame frame = ClipSpaceFrame(96, 64);
    frame.opaque.push_back({mesh.get(), 0, &red});
    Draw(frame);
    const std::size_t cached = Device().CachedMeshes();
    // The quad moves from the lower left to the upper right inside the same mesh object. Its
    // address does not change, so the device has to notice the edit itself.
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});

    const render::Image image = Draw(frame);
    EXPECT_TRUE(Near(Pixel(image, 4, 4), Blue)) << "where it was";
    EXPECT_TRUE(Near(Pixel(image, 91, 59), Red)) << "where it went";
    // The new upload has to replace the old one; an added entry would make the cache grow with
    // every edit.
    EXPECT_EQ(Device().CachedMeshes(), cached);
}

// The freed mesh and its successor had the same edits; only the position of the quad differs.
TEST_F(GlDevice, AMeshBuiltWhereAFreedOneLivedIsUploadedAfresh) {
    // An optional keeps its value in its own storage, so emplacing after a reset builds the second
    // mesh at the first one's address. A cache that went by address alone would draw the old quad.
    std::optional<render::Mesh> slot;
    const Material red = Unlit(Color::Red);
    RenderFrame frame = ClipSpaceFrame(96, 64);
    slot.emplace(*Quad(-1.0f, -1.0f, 0.0f, 0.0f));
    frame.opaque.push_back({&*slot, 0, &red});
    Draw(frame);
    slot.reset();
    slot.emplace(*Quad(0.0f, 0.0f, 1.0f, 1.0f));

    // The frame is reused as it stands: its pointer into the slot now refers to the second mesh.
    const render::Image image = Draw(frame);
    EXPECT_TRUE(Near(Pixel(image, 4, 4), Blue)) << "the freed mesh is not drawn";
    EXPECT_TRUE(Near(Pixel(image, 91, 59), Red)) << "the new mesh is";
}

// A 2×2 texture, rows bottom first: red, green below; blue, white above.
TEST_F(GlDevice, BaseColorMapsKeepTheirOrientation) {
    auto texture = std::make_shared<render::Texture>(
        2, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    const auto mesh = Quad(-1.0f, -1.0f, 1.0f, 1.0f);
    Material material("Unlit");
    material.SetTexture("_BaseColorMap", texture);
    RenderFrame frame = ClipSpaceFrame(96, 64, Color::Black);
    frame.opaque.push_back({mesh.get(), 0, &material});

    // Filtering blends in a little of the neighbours half a pixel from each texel's centre.
    const render::Image image = Draw(frame);
    // Each texel covers 48×32 pixels, so half a pixel off its centre mixes in about 1% across and
    // 1.6% up. That costs a channel of 255 nearly 7 steps, more than the default slack of 2 but
    // within 12.
    EXPECT_TRUE(Near(Pixel(image, 24, 16), Red, 12));
    EXPECT_TRUE(Near(Pixel(image, 72, 16), {0, 255, 0}, 12));
    EXPECT_TRUE(Near(Pixel(image, 24, 48), Blue, 12));
    EXPECT_TRUE(Near(Pixel(image, 72, 48), {255, 255, 255}, 12));
}

TEST_F(GlDevice, FramesWithoutACameraAreBlack) {
    RenderFrame frame = ClipSpaceFrame(96, 64);
    // The frame's clear colour is still blue, so exact black shows that it is not used without a
    // camera.
    frame.hasCamera = false;
    const render::Image image = Draw(frame);
    ASSERT_EQ(image.width, 96);
    EXPECT_TRUE(Near(Pixel(image, 48, 32), {0, 0, 0}, 0));
}

} // namespace
} // namespace engine::gltest
