// The UI overlay under a real context (xvfb-run): drawn over the finished picture at the
// window's pixels, blended, clipped, and part of the read-back.

#include "GlTestSupport.h"

#include "engine/backend/sdl/GlDevice.h"
#include "engine/core/Log.h"
#include "engine/ui/DrawList.h"

namespace engine::gltest {
namespace {

using render::RenderFrame;

class GlOverlay : public WindowSuite {
protected:
    // The pixel at x, y counted from the window's top-left corner, as the overlay counts them.
    static Rgb TopDown(const render::Image& image, int x, int y) {
        // The read-back counts rows from the bottom: in a picture 64 high, row 10 from the top is
        // row 64 - 1 - 10 = 53.
        return Pixel(image, x, image.height - 1 - y);
    }

    render::Image Draw(const RenderFrame& frame) {
        Device().Render(frame);
        return Device().ReadBack();
    }
    // GoogleTest builds a new fixture for each test, so no commands or clips carry over from one
    // test to another.
    ui::DrawList list;
};

TEST_F(GlOverlay, ShowsOverTheSceneAtWindowPixels) {
    auto logs = std::make_shared<CaptureSink>();
    Log::AddSink(logs);
    struct Case {
        const char* name;
        bool hasCamera;
        float renderScale;
        Rgb scene;
    };
    // The same overlay goes over a full-size scene, a half-size scene and no scene at all. The
    // expected pixels are the same each time, because the overlay is placed in window pixels, not
    // in those of the scaled scene.
    for (const Case& c : {Case{"scene", true, 1.0f, Blue}, Case{"scene at half scale", true, 0.5f, Blue},
                          Case{"no camera", false, 1.0f, {0, 0, 0}}}) {
        RenderFrame frame = ClipSpaceFrame(96, 64);
        frame.hasCamera = c.hasCamera;
        frame.renderScale = c.renderScale;
        // Begin ties the list to this frame's overlay, so it has to come before the drawing calls
        // and again for each new frame.
        list.Begin(frame.overlay);
        // The numbers are x, y, width and height. The far edges are exclusive: columns 20 to 49
        // and rows 10 to 29 are red, and (50, 30) is the first pixel past the corner.
        list.FillRect({20, 10, 30, 20}, Color::Red);
        list.FillRect({60, 10, 20, 20}, {1.0f, 1.0f, 1.0f, 0.5f});
        // Only the part inside the clip shows: 10..30 × 40..50 of the 0..50 × 36..56 box.
        list.PushClip({10, 40, 20, 10});
        list.FillRect({0, 36, 50, 20}, Color::Green);
        list.PopClip();

        const render::Image image = Draw(frame);
        // White at alpha 0.5 lies halfway between 255 and the scene: over blue it gives (127, 127,
        // 255). Near's slack absorbs the rounding of the halves.
        const Rgb half{(255 + c.scene[0]) / 2, (255 + c.scene[1]) / 2, (255 + c.scene[2]) / 2};
        EXPECT_TRUE(Near(TopDown(image, 35, 20), Red)) << c.name << ": the rectangle's centre";
        EXPECT_TRUE(Near(TopDown(image, 20, 10), Red)) << c.name << ": its first pixel";
        EXPECT_TRUE(Near(TopDown(image, 19, 10), c.scene)) << c.name << ": left of it";
        EXPECT_TRUE(Near(TopDown(image, 49, 29), Red)) << c.name << ": its last pixel";
        EXPECT_TRUE(Near(TopDown(image, 50, 30), c.scene)) << c.name << ": past it";
        EXPECT_TRUE(Near(TopDown(image, 70, 20), half)) << c.name << ": half-transparent white";
        EXPECT_TRUE(Near(TopDown(image, 20, 45), {0, 255, 0})) << c.name << ": inside the clip";
        EXPECT_TRUE(Near(TopDown(image, 5, 45), c.scene)) << c.name << ": left of the clip";
        EXPECT_TRUE(Near(TopDown(image, 40, 45), c.scene)) << c.name << ": right of the clip";
        EXPECT_TRUE(Near(TopDown(image, 20, 38), c.scene)) << c.name << ": above the clip";
    }
    // One sink has listened through all three cases; it is removed before the count is checked.
    Log::RemoveSink(logs);
    EXPECT_EQ(logs->Count(LogLevel::Error), 0u) << "the device met no GL error";
}

// A 2×2 texture stored bottom row first: red, green below; blue, white above.
TEST_F(GlOverlay, ImagesStandUprightAndTakeTheirTint) {
    auto texture = std::make_shared<render::Texture>(
        2, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    RenderFrame frame = ClipSpaceFrame(96, 64, Color::Black);
    list.Begin(frame.overlay);
    list.DrawImage({0, 0, 48, 64}, texture);
    list.DrawImage({48, 0, 48, 64}, texture, {1.0f, 1.0f, 1.0f, 0.5f});

    const render::Image image = Draw(frame);
    // Each texel covers 24×32 pixels here, and the samples lie half a pixel off its centre both
    // ways. Filtering then takes about 9 steps off a channel of 255, hence the slack of 12.
    EXPECT_TRUE(Near(TopDown(image, 12, 16), Blue, 12)) << "top left";
    EXPECT_TRUE(Near(TopDown(image, 36, 16), {255, 255, 255}, 12)) << "top right";
    EXPECT_TRUE(Near(TopDown(image, 12, 48), Red, 12)) << "bottom left";
    EXPECT_TRUE(Near(TopDown(image, 36, 48), {0, 255, 0}, 12)) << "bottom right";
    // Column 60 is 12 pixels into the second image, so this is the red texel again; at alpha 0.5
    // over black, 255 becomes 128.
    EXPECT_TRUE(Near(TopDown(image, 60, 48), {128, 0, 0}, 12)) << "tinted to half alpha over black";
}

} // namespace
} // namespace engine::gltest
