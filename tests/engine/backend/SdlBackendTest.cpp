// The window backend: quitting, the frame's raw events, real frame times, the frame limiter, the
// screen seam, and what happens without a display.

#include "GlTestSupport.h"

#include "engine/backend/sdl/SdlScreen.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace engine::gltest {
namespace {

class SdlWindow : public WindowSuite {};

TEST_F(SdlWindow, KeepsTheFramesRawEventsUntilTheNextPoll) {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.code = 42;
    SDL_PushEvent(&event);
    // Poll moves the waiting SDL events into the frame's list and returns true while the window is
    // open.
    ASSERT_TRUE(Window().Poll());
    const auto& events = Window().Events();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const SDL_Event& e) { return e.type == SDL_USEREVENT && e.user.code == 42; }));
    // This poll starts a new frame, so the user event must be gone from the list and not pile up.
    Window().Poll();
    EXPECT_TRUE(std::none_of(Window().Events().begin(), Window().Events().end(),
                             [](const SDL_Event& e) { return e.type == SDL_USEREVENT; }));
}

TEST_F(SdlWindow, FrameTimesAreRealSeconds) {
    // FrameSeconds measures from its previous call, so this one discards the time spent before the
    // test.
    Window().FrameSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // sleep_for may oversleep but not wake early, so only a lower bound holds on a busy machine.
    EXPECT_GE(Window().FrameSeconds(), 0.030);
}

TEST_F(SdlWindow, TheLimiterHoldsTheTargetRateWithoutVSync) {
    // With VSync off, the limiter alone can slow the frames down.
    Window().SetVSyncCount(0);
    Window().SetTargetFrameRate(50);
    World world(std::make_unique<HeadlessBackend>());
    // The first frame after a pause starts a new schedule.
    Window().Present(world);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i)
        Window().Present(world);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The window is shared by the suite, so the limit is lifted before the check and later tests
    // do not run under it.
    Window().SetTargetFrameRate(-1);
    // At 50 frames a second each frame takes 0.020 s, so five take 0.100 s; 2 ms are allowed for
    // timer error.
    EXPECT_GE(elapsed, 5 * 0.020 - 0.002);
}

TEST_F(SdlWindow, ScreenListsTheDisplaysModesAndResizesTheWindow) {
    SdlScreen screen(Window().Window());
    const auto modes = screen.SupportedResolutions();
    ASSERT_FALSE(modes.empty());
    EXPECT_NE(std::find(modes.begin(), modes.end(), screen.CurrentResolution()), modes.end());

    std::string error;
    ASSERT_TRUE(screen.Apply({120, 80, render::ScreenMode::Windowed, {}}, error)) << error;
    // The window system reports the new size through events, so they are polled before the size is
    // read.
    Window().Poll();
    EXPECT_EQ(screen.PixelWidth(), 120);
    EXPECT_EQ(screen.PixelHeight(), 80);
    EXPECT_FALSE(screen.Apply({0, 80, render::ScreenMode::Windowed, {}}, error));
    EXPECT_NE(error.find("0x80"), std::string::npos) << error;
    // The suite's window goes back to the 96×64 it was opened with.
    ASSERT_TRUE(screen.Apply({96, 64, render::ScreenMode::Windowed, {}}, error)) << error;
    Window().Poll();
}

// A suite of its own: the window stays closed for the rest of the suite.
class SdlClosedWindow : public WindowSuite {};

TEST_F(SdlClosedWindow, ClosingTheWindowEndsTheFrameLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(Window().Poll());
    // The queue no longer holds the quit event, so the backend itself has to remember it.
    EXPECT_FALSE(Window().Poll()) << "a closed window stays closed";
}

// Puts an environment variable back as it was when the guard goes.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name) : _name(name) {
        // The value is copied because a later setenv or unsetenv may invalidate the pointer getenv
        // returned. An empty optional means the variable was unset, which differs from set but
        // empty.
        if (const char* value = std::getenv(name)) _value = value;
    }
    ~EnvironmentGuard() {
        if (_value)
            setenv(_name, _value->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the callers pass literals.
    const char* _name;
    std::optional<std::string> _value;
};

TEST(SdlWithoutDisplay, OpeningAWindowFailsWithOneClearLine) {
    // If video were already running, the last check of this test would say nothing about the
    // failed open.
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO)) << "a window suite left video running";
    // The guards restore all three variables on every way out, including an early return from a
    // failed assertion.
    EnvironmentGuard display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // This variable can select SDL's dummy driver, which opens windows without a display.
    unsetenv("SDL_VIDEODRIVER");
    std::string error;
    EXPECT_EQ(SdlBackend::Open({}, error), nullptr);
    EXPECT_EQ(error.rfind("no display: ", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
}

TEST(SdlWithoutDisplay, HeadlessFramesNeverStartVideo) {
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO)) << "a window suite left video running";
    engine::testing::TestWorld world;
    render::RenderSystem renderer;
    world->AddSystem(renderer);
    world.StepFrames(3);
    // The renderer is declared after the world and so is destroyed first; it is taken out while
    // both still exist.
    world->RemoveSystem(renderer);
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
}

} // namespace
} // namespace engine::gltest
