#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::render::RefreshRatio;
using engine::render::Screen;
using engine::render::ScreenBackend;
using engine::render::ScreenMode;
using engine::render::ScreenRequest;
using engine::render::ScreenResolution;

// Records what reaches the platform and refuses when told to.
class FakeScreenBackend : public ScreenBackend {
public:
    std::vector<ScreenRequest> requests;
    // Empty lets Apply succeed. Other text makes it fail and is handed back as the error.
    std::string refusal;

    ScreenResolution CurrentResolution() const override { return {1920, 1080, {60, 1}}; }
    std::vector<ScreenResolution> SupportedResolutions() const override {
        return {{1920, 1080, {60, 1}}, {1920, 1080, {144000, 1001}}, {1280, 720, {60, 1}}};
    }
    bool Apply(const ScreenRequest& request, std::string& error) override {
        // Stored before the refusal is looked at, so a refused request is in the list too.
        requests.push_back(request);
        if (refusal.empty()) return true;
        error = refusal;
        return false;
    }
    ScreenMode CurrentMode() const override { return ScreenMode::Windowed; }
    // 800 by 600 matches neither CurrentResolution nor a size the tests request, so a width of 800
    // can have come from nowhere but here.
    int PixelWidth() const override { return 800; }
    int PixelHeight() const override { return 600; }
};

TEST(ScreenTest, EachStoredModeReachesTheBackendWithSizeAndRate) {
    FakeScreenBackend backend;
    Screen screen(&backend);
    const std::pair<int, ScreenMode> cases[] = {{0, ScreenMode::ExclusiveFullScreen},
                                                {1, ScreenMode::FullScreenWindow},
                                                {2, ScreenMode::MaximizedWindow},
                                                {3, ScreenMode::Windowed}};
    for (const auto& [stored, mode] : cases) {
        // Without this the second round would find two requests, and front() would still be the
        // first one.
        backend.requests.clear();
        screen.SetResolution(1280, 720, stored, RefreshRatio{60000, 1001});
        ASSERT_EQ(backend.requests.size(), 1u) << stored;
        const ScreenRequest& request = backend.requests.front();
        EXPECT_EQ(request.mode, mode);
        EXPECT_EQ(request.width, 1280);
        EXPECT_EQ(request.height, 720);
        EXPECT_EQ(request.refreshRate, (RefreshRatio{60000, 1001}));
    }
    EXPECT_EQ(screen.SupportedResolutions().size(), 3u);
    // 144000 / 1001 is about 143.856, so the rate has to survive as a fraction and not as a whole
    // 144.
    EXPECT_NEAR(screen.SupportedResolutions()[1].refreshRate.Value(), 143.856, 1e-3);
    EXPECT_EQ(screen.Width(), 800);
}

TEST(ScreenTest, RequestsThatCannotBeMetFailWithTheReason) {
    FakeScreenBackend backend;
    Screen screen(&backend);
    EXPECT_THROW(screen.SetResolution(0, 720, 3), std::invalid_argument);
    // The stored modes run from 0 to 3, so 4 and -1 are the nearest values outside the range.
    EXPECT_THROW(screen.SetResolution(1280, 720, 4), std::invalid_argument);
    EXPECT_THROW(screen.SetResolution(1280, 720, -1), std::invalid_argument);
    EXPECT_TRUE(backend.requests.empty()); // never asked

    backend.refusal = "no such display mode";
    try {
        screen.SetResolution(640, 480, ScreenMode::ExclusiveFullScreen);
        FAIL() << "the refusal was not reported";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no such display mode");
    }
}

TEST(ScreenTest, WithoutAWindowOneDisplayModeAnswers) {
    Screen screen;
    EXPECT_EQ(screen.CurrentResolution(), (ScreenResolution{540, 960, {60, 1}}));
    ASSERT_EQ(screen.SupportedResolutions().size(), 1u);
    EXPECT_EQ(screen.Width(), 540);
    EXPECT_EQ(screen.Height(), 960);

    screen.SetResolution(1080, 1920, ScreenMode::Windowed);
    EXPECT_EQ(screen.Width(), 1080);
    EXPECT_EQ(screen.Mode(), ScreenMode::Windowed);
    EXPECT_EQ(screen.CurrentResolution().width, 540); // a window leaves the display alone
    screen.SetResolution(720, 1280, ScreenMode::ExclusiveFullScreen, {50, 1});
    EXPECT_EQ(screen.CurrentResolution(), (ScreenResolution{720, 1280, {50, 1}}));

    FakeScreenBackend backend;
    screen.UseBackend(&backend);
    EXPECT_EQ(screen.Width(), 800);
    screen.UseBackend(nullptr);
    // 720 is the width set before the backend was attached, so Screen keeps its own size while a
    // backend answers.
    EXPECT_EQ(screen.Width(), 720);
}

} // namespace
