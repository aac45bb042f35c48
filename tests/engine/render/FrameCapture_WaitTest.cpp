// Waiting for a frame capture from a routine: the capture is held exactly by whoever still holds
// it once the wait has ended or was stopped with the world, with or without a render system, and
// a condition that owns state cannot be handed to a wait as a temporary (see engine/core/Wait.h).

#include "engine/render/RenderSystem.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Wait.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

using engine::render::FrameCapture;
using engine::render::RenderSystem;

// Whether a condition of this kind can be passed to both condition waits.
template <class Condition>
concept Waitable = requires(Condition&& condition) {
    engine::WaitUntil(std::forward<Condition>(condition));
    engine::WaitWhile(std::forward<Condition>(condition));
};

auto OwningCondition() {
    return [text = std::string("owned")] { return text.empty(); };
}
using Owning = decltype(OwningCondition());

// Owning state captured by value is refused only as a temporary; a named one, a wrapped one and
// every lambda that owns nothing pass.
static_assert(!Waitable<Owning>);
static_assert(Waitable<Owning&>);
static_assert(Waitable<const Owning&>);
static_assert(Waitable<std::function<bool()>>);
static_assert(Waitable<decltype([] { return true; })>);
static_assert(Waitable<decltype([n = 3] { return n > 2; })>);
static_assert(Waitable<bool (*)()>);

class CaptureWaiter : public engine::Component {
    ENGINE_TYPE_NAME("Tests.CaptureWaiter")
};

engine::Routine WaitForCapture(std::weak_ptr<const FrameCapture>& seen, bool& resumed) {
    std::shared_ptr<const FrameCapture> capture = RenderSystem::CaptureFrame();
    seen = capture;
    const auto done = [capture] { return capture->Done(); };
    co_await engine::WaitUntil(done);
    resumed = true;
}

TEST(FrameCaptureWaitTest, ACaptureWaitedForIsHeldByItsHoldersOnlyAfterTheWorldEnds) {
    struct Case {
        bool renderSystem;
        bool resumed;
        long heldAfter; // with no render system the pending list keeps it for a later one
    };
    std::weak_ptr<const FrameCapture> leftPending;
    for (const Case c : {Case{false, false, 1}, Case{true, true, 0}}) {
        SCOPED_TRACE(c.renderSystem ? "with a render system" : "without a render system");
        std::weak_ptr<const FrameCapture> seen;
        bool resumed = false;
        {
            engine::render::RenderSettings settings;
            engine::render::Screen screen;
            engine::render::HeadlessRenderDevice device{4};
            std::optional<RenderSystem> system;
            engine::testing::TestWorld world;
            if (c.renderSystem) world->AddSystem(system.emplace(&device, &settings, &screen));
            world.Object("Waiter").Attach<CaptureWaiter>().StartRoutine(WaitForCapture(seen, resumed));
            world.StepFrames(3);
            EXPECT_EQ(resumed, c.resumed);
        }
        EXPECT_EQ(seen.use_count(), c.heldAfter);
        if (!c.renderSystem) leftPending = seen;
    }
    // The one left pending was served by the next world that drew a frame, and let go.
    EXPECT_TRUE(leftPending.expired());
}

} // namespace
