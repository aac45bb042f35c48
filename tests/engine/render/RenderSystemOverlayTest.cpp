// The UI's overlay reaches the device through the render system: filled last each frame with the
// window's size, empty without a source, and a failing painter costs only the overlay.

#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace engine::render;

class RenderSystemOverlay : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
    RenderSettings settings;
    Screen screen;
    HeadlessRenderDevice device{4};
    RenderSystem system{&device, &settings, &screen};

    RenderSystemOverlay() {
        device.KeepDrawLists(true);
        world->AddSystem(system);
    }
    ~RenderSystemOverlay() override { world->RemoveSystem(system); }

    const OverlayBatch& Overlay() {
        world.StepFrames(1);
        return device.LastFrame().overlay;
    }
    // One triangle, as a painter would leave it.
    static void OneTriangle(OverlayBatch& batch) {
        batch.vertices.resize(3);
        batch.indices.insert(batch.indices.end(), {0, 1, 2});
        OverlayCommand command;
        command.indexCount = 3;
        batch.commands.push_back(command);
    }
};

TEST_F(RenderSystemOverlay, TheSourceFillsAFreshOverlayWithTheWindowSize) {
    int width = 0, height = 0, calls = 0;
    system.SetOverlaySource([&](OverlayBatch& batch, int w, int h) {
        EXPECT_TRUE(batch.vertices.empty() && batch.indices.empty() && batch.commands.empty())
            << "last frame's overlay is cleared first";
        width = w;
        height = h;
        ++calls;
        OneTriangle(batch);
    });
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_EQ(Overlay().indices.size(), 3u);
    EXPECT_EQ(calls, 2);
    EXPECT_GT(width, 0);
    EXPECT_EQ(width, screen.Width());
    EXPECT_EQ(height, screen.Height());

    system.SetOverlaySource(nullptr);
    EXPECT_TRUE(Overlay().Empty());
}

TEST_F(RenderSystemOverlay, AFailingSourceIsLoggedAndLeavesTheOverlayEmpty) {
    system.SetOverlaySource([](OverlayBatch& batch, int, int) {
        OneTriangle(batch);
        throw std::runtime_error("painter broke");
    });
    EXPECT_TRUE(Overlay().Empty());
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Exception, "painter broke"));
    EXPECT_EQ(device.FramesRendered(), 1u) << "the scene is still drawn";
}

} // namespace
